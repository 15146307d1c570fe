// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTexts.h"

#include <QLocale>
#include <QStringList>

namespace {
QString plural(qint64 count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
} // namespace

QString dayText(const QDate &day)
{
    return QLocale::c().toString(day, QStringLiteral("dddd d MMMM"));
}

QString boxText(const ReviewState &state)
{
    return state.isNew() ? QStringLiteral("new") : QStringLiteral("box %1 of %2").arg(state.box).arg(TopBox);
}

QString cardBoxesText(const CardReview *review)
{
    if (!review)
        return QStringLiteral("not studied yet");
    QStringList sides;
    for (const CardSide side : AllSides)
        sides << sideName(side) + QLatin1Char(' ') + boxText(review->side(side));
    return sides.join(QStringLiteral(", "));
}

QString cardDueText(const CardReview *review, const QDate &today)
{
    if (!review)
        return QString();
    std::optional<QDate> next;
    for (const ReviewState &side : review->sides)
        if (const std::optional<QDate> day = dueDay(side); day && (!next || *day < *next))
            next = day;
    if (!next)
        return QString();
    if (*next <= today)
        return QStringLiteral("due today");
    if (*next == today.addDays(1))
        return QStringLiteral("due tomorrow");
    return QStringLiteral("due on %1").arg(dayText(*next));
}

QString cardStateText(const QString &name, const CardReview *review, const QDate &today)
{
    QString text = name + QStringLiteral(": ") + cardBoxesText(review);
    const QString due = cardDueText(review, today);
    if (!due.isEmpty())
        text += QStringLiteral("; ") + due;
    return text;
}

QString historyLine(const CardHistoryEntry &entry)
{
    const StudiedCard &card = entry.card;
    QString result = QStringLiteral("looked at");
    if (card.right) {
        result = *card.right ? QStringLiteral("right") : QStringLiteral("wrong");
        if (card.side == CardSide::Keywords && card.ticksAsked > 0)
            result += QStringLiteral(" (%1 of %2)").arg(card.ticks).arg(card.ticksAsked);
    }
    return QStringLiteral("%1: %2, %3").arg(QLocale::c().toString(entry.when.date(), QStringLiteral("d MMM")),
                                            sideName(card.side), result);
}

QString totalsText(const StudyTotals &totals)
{
    return QStringLiteral("%1, %2\n%3 answered\n%4 studied, a streak of %5")
        .arg(plural(totals.tests, QStringLiteral("test"), QStringLiteral("tests")),
             plural(totals.flashCardRuns, QStringLiteral("flash-card run"), QStringLiteral("flash-card runs")),
             plural(totals.questionsAnswered, QStringLiteral("question"), QStringLiteral("questions")),
             plural(totals.daysStudied, QStringLiteral("day"), QStringLiteral("days")),
             plural(totals.streakDays, QStringLiteral("day"), QStringLiteral("days")));
}

QString dueTodayText(const PracticeSelection &practice)
{
    if (practice.dueCount == 0)
        return QStringLiteral("No card is due today.");
    QString text = plural(practice.dueCount, QStringLiteral("card is"), QStringLiteral("cards are")) +
                   QStringLiteral(" due today.");
    if (practice.dueCount > static_cast<int>(practice.cardIds.size()))
        text += QStringLiteral(" A practice takes the %1 weakest.").arg(practice.cardIds.size());
    return text;
}

QString mostMissedText(const std::vector<MissedCard> &missed, const std::function<QString(int)> &name)
{
    if (missed.empty())
        return QStringLiteral("No card missed yet.");
    QStringList lines;
    for (const MissedCard &card : missed)
        lines << QStringLiteral("%1: %2").arg(name(card.cardId),
                                              plural(card.misses, QStringLiteral("miss"), QStringLiteral("misses")));
    return lines.join(QLatin1Char('\n'));
}

QString nothingDueText(const PracticeSelection &selection, const QDate &today)
{
    if (!selection.nextDueDay)
        return QStringLiteral("No card is due for review yet. Finish a test, and every card you answer "
                              "comes back here when it is time to practise it again.");
    const QDate day = *selection.nextDueDay;
    if (day <= today)
        return QStringLiteral("Cards are due for review today.");
    if (day == today.addDays(1))
        return QStringLiteral("No card is due today. The next one falls due tomorrow.");
    return QStringLiteral("No card is due today. The next one falls due on %1.")
        .arg(dayText(day));
}
