// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTexts.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {
// Only a count of exactly 1 takes the singular noun, so 0 gives "0 days" and 2 gives "2 days".
QString plural(qint64 count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// Takes a share from 0 to 1 and rounds it to a whole percent, with halves rounded away from zero.
// For example, 0.875 gives "88 %" and 0.874 gives "87 %".
QString percentText(double share)
{
    return QStringLiteral("%1 %").arg(std::lround(share * 100));
}
} // namespace

// A new item gets its own band and predictedRecall is never called for it; every other item is
// placed by its predicted recall at now.
RecallBand recallBand(const ItemState &state, const QDateTime &now)
{
    if (state.isNew())
        return RecallBand::New;
    const double recall = predictedRecall(state, now);
    // Below 0.70 is Low, 0.70 up to and including 0.90 is Middle, and only above 0.90 is High. So
    // 0.90 gives Middle and 0.9001 gives High. These limits must stay in step with the wording in
    // recallBandText.
    return recall < 0.70 ? RecallBand::Low : recall <= 0.90 ? RecallBand::Middle : RecallBand::High;
}

QString recallBandText(RecallBand band)
{
    switch (band) {
    case RecallBand::New:
        return QStringLiteral("new");
    case RecallBand::Low:
        return QStringLiteral("below 70 %");
    case RecallBand::Middle:
        return QStringLiteral("70 to 90 %");
    case RecallBand::High:
        return QStringLiteral("above 90 %");
    }
    // Reached only when band holds a value outside the four enumerators; the caller then gets an
    // empty string.
    return QString();
}

QString shortDateText(const QDate &day, const QDate &today)
{
    // The C locale keeps the month names in English whatever the system language is. The year is
    // added only when day falls in a different calendar year from today.
    return QLocale::c().toString(day, day.year() == today.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy"));
}

QString dayText(const QDate &day, const QDate &today)
{
    // Same rule as shortDateText, with the full weekday and month names.
    return QLocale::c().toString(day, day.year() == today.year() ? QStringLiteral("dddd d MMMM")
                                                                 : QStringLiteral("dddd d MMMM yyyy"));
}

QString whenDueText(const QDateTime &due, const QDateTime &now)
{
    // Both instants are turned into local time before their dates are taken, so "today" and
    // "tomorrow" follow the learner's own calendar day.
    const QDate today = now.toLocalTime().date();
    const QDate day = due.toLocalTime().date();
    // Anything already past, and anything due later on the current local day, reads "today", never
    // a past date.
    if (due <= now || day <= today)
        return QStringLiteral("today");
    if (day == today.addDays(1))
        return QStringLiteral("tomorrow");
    // Two or more days ahead is written out in full by dayText, with the year shown only when it
    // differs from this year.
    return QStringLiteral("on %1").arg(dayText(day, today));
}

// Every side in AllSides is listed, new sides included, but only once at least one side has been
// answered. A card whose every side is new collapses to the single phrase.
QString cardRecallText(const ScheduleBook &book, int cardId, const QDateTime &now)
{
    QStringList sides;
    bool any = false;
    for (const CardSide side : AllSides) {
        const ItemState state = book.state({cardId, side});
        any = any || !state.isNew();
        sides << sideName(side) + QLatin1Char(' ') + recallBandText(recallBand(state, now));
    }
    return any ? sides.join(QStringLiteral(", ")) : QStringLiteral("not studied yet");
}

QString cardDueText(const ScheduleBook &book, int cardId, const QDateTime &now)
{
    // Holds the earliest due time among the card's studied sides, and stays empty when every side
    // is new.
    std::optional<QDateTime> next;
    for (const CardSide side : AllSides) {
        const ItemState state = book.state({cardId, side});
        if (state.isNew())
            continue;
        // A side that is already due counts as due at now, so whenDueText reads it as "today"
        // however long it is overdue.
        const QDateTime due = isDue(state, now) ? now : state.due;
        if (!next || due < *next)
            next = due;
    }
    // Returns an empty string for a card never answered; cardStateText relies on this to leave out
    // the due part.
    return next ? QStringLiteral("due ") + whenDueText(*next, now) : QString();
}

QString cardStateText(const QString &name, const ScheduleBook &book, int cardId, const QDateTime &now)
{
    QString text = name + QStringLiteral(": ") + cardRecallText(book, cardId, now);
    const QString due = cardDueText(book, cardId, now);
    // Gives "name: recall" alone, or "name: recall; due …" when some side is scheduled.
    if (!due.isEmpty())
        text += QStringLiteral("; ") + due;
    return text;
}

QString historyLine(const CardHistoryEntry &entry, const QDate &today, const CardName &name)
{
    const StudiedCard &card = entry.card;
    // An entry whose result is unset was only looked at, so no pick and no grade are shown for it.
    QString result = QStringLiteral("looked at");
    if (card.right) {
        // A keywords answer that asked for keywords shows the count found: ticks 2 and ticksAsked
        // 3 give "2 of 3 keywords". Any other answer shows right or wrong.
        if (card.side == CardSide::Keywords && card.ticksAsked > 0)
            result = QStringLiteral("%1 of %2 keywords").arg(card.ticks).arg(card.ticksAsked);
        else
            result = *card.right ? QStringLiteral("right") : QStringLiteral("wrong");
        // The picked card is named only when a name function is set, the id is positive and the
        // name it returns is not empty; name is called a second time to fill in the text.
        if (card.pickedCardId > 0 && name && !name(card.pickedCardId).isEmpty())
            result += QStringLiteral(" (took %1)").arg(name(card.pickedCardId));
        if (entry.grade)
            result += QStringLiteral(", ") + gradeName(*entry.grade);
    }
    return QStringLiteral("%1: %2, %3").arg(shortDateText(entry.when.date(), today), sideName(card.side), result);
}

QString totalsText(const StudyTotals &totals)
{
    // Five counts spread over three lines separated by '\n', each noun chosen by plural.
    return QStringLiteral("%1, %2\n%3 answered\n%4 studied, a streak of %5")
        .arg(plural(totals.tests, QStringLiteral("test or review"), QStringLiteral("tests and reviews")),
             plural(totals.flashCardRuns, QStringLiteral("flash-card run"), QStringLiteral("flash-card runs")),
             plural(totals.questionsAnswered, QStringLiteral("question"), QStringLiteral("questions")),
             plural(totals.daysStudied, QStringLiteral("day"), QStringLiteral("days")),
             plural(totals.streakDays, QStringLiteral("day"), QStringLiteral("days")));
}

QString dueTodayText(const ReviewSelection &due)
{
    if (due.dueCount == 0)
        return QStringLiteral("Nothing is due today.");
    // A dueCount of 3 gives "3 meanings are due for review today."; a dueCount of 1 gives "1
    // meaning is …".
    return plural(due.dueCount, QStringLiteral("meaning is"), QStringLiteral("meanings are"))
           + QStringLiteral(" due for review today.");
}

QString nothingDueText(const ReviewSelection &due, const QDateTime &now)
{
    // When anything is due, the sentence is the same one the review shows.
    if (due.dueCount > 0)
        return dueTodayText(due);
    // No next due time means nothing has been scheduled yet, so the learner is told how to begin
    // instead.
    if (!due.nextDue)
        return QStringLiteral("Nothing is due for review yet. Finish a test or a review, and every meaning you "
                              "answer comes back here when you are about to forget it.");
    return QStringLiteral("Nothing is due today. The next meaning falls due %1.").arg(whenDueText(*due.nextDue, now));
}

QString mostMissedText(const std::vector<MissedCard> &missed, const CardName &name)
{
    // An empty list still gets a sentence naming the MissedDays window. Otherwise each card gets
    // one line, such as "name: 3 misses". Here name is called without first checking that it is
    // set.
    if (missed.empty())
        return QStringLiteral("No card missed in the last %1 days.").arg(MissedDays);
    QStringList lines;
    for (const MissedCard &card : missed)
        lines << QStringLiteral("%1: %2").arg(name(card.cardId),
                                              plural(card.misses, QStringLiteral("miss"), QStringLiteral("misses")));
    return lines.join(QLatin1Char('\n'));
}

QString confusionsText(const std::vector<Confusion> &confusions, const CardName &name)
{
    // Each pair gives one line, with both cards named and the count of times they were mistaken
    // for each other.
    if (confusions.empty())
        return QStringLiteral("No cards mistaken for each other in the last %1 days.").arg(ConfusionDays);
    QStringList lines;
    for (const Confusion &pair : confusions)
        lines << QStringLiteral("%1 and %2: %3")
                     .arg(name(pair.firstCardId), name(pair.secondCardId),
                          plural(pair.count, QStringLiteral("time"), QStringLiteral("times")));
    return lines.join(QLatin1Char('\n'));
}

QString retentionText(const ProgressSummary &summary)
{
    const QString desired = QStringLiteral("desired %1").arg(percentText(summary.desiredRetention));
    if (!summary.measuredRetention)
        return QStringLiteral("Measured: no due answers in the last %1 days; %2.").arg(RetentionDays).arg(desired);
    // The two-argument arg fills %1 and %2 at once; the later calls fill %3 and then %4. For
    // example, 0.87 over 31 answers in 30 days, with 0.9 desired, gives "Measured 87 % (31 due
    // answers, last 30 days); desired 90 %."
    return QStringLiteral("Measured %1 (%2, last %3 days); %4.")
        .arg(percentText(*summary.measuredRetention),
             plural(summary.dueAnswersMeasured, QStringLiteral("due answer"), QStringLiteral("due answers")))
        .arg(RetentionDays)
        .arg(desired);
}

QString itemName(const ItemKey &key, const CardName &name)
{
    // Without a name function the decimal card id stands in its place, followed by the side name.
    return QStringLiteral("%1 %2").arg(name ? name(key.cardId) : QString::number(key.cardId), sideName(key.side));
}
