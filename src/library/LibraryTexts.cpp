// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryTexts.h"

#include "LibraryContent.h"

namespace LibraryTexts {

namespace {

// `cardLink` and `linkedCard` share this prefix, so the links written and the links read match.
const QString linkPrefix = QStringLiteral("card:");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString heading(const QString &text)
{
    return QStringLiteral("<h3>%1</h3>").arg(escaped(text));
}

QString paragraph(const QString &text)
{
    // Empty text gives no paragraph, though callers still write the heading above it.
    return text.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(escaped(text));
}

QString lines(const QStringList &texts)
{
    QStringList escapedLines;
    for (const QString &text : texts)
        escapedLines << escaped(text);
    // Each line is escaped before joining with `<br>`, so markup in the data is shown as text.
    return QStringLiteral("<p>%1</p>").arg(escapedLines.join(QStringLiteral("<br>")));
}

QString coreLines(const LibraryCard &card)
{
    // If only one core text is empty, its label still appears with nothing after it.
    if (card.core.isEmpty() && card.coreReversed.isEmpty())
        return QString();
    return QStringLiteral("<p><b>Upright:</b> %1<br><b>Reversed:</b> %2</p>").arg(escaped(card.core), escaped(card.coreReversed));
}

// The sections the screen and the paper share.
QString commonSections(const LibraryCard &card, const LibraryContent &content)
{
    QString html = coreLines(card);
    html += heading(QStringLiteral("Upright meaning")) + paragraph(card.upright);
    html += heading(QStringLiteral("Reversed meaning")) + paragraph(card.reversed);
    // The Keywords heading is always written; the reversed keywords appear only when there are
    // any.
    html += heading(QStringLiteral("Keywords")) + paragraph(card.keywords.join(QStringLiteral(", ")));
    if (!card.reversedKeywords.isEmpty())
        html += heading(QStringLiteral("Reversed keywords")) + paragraph(card.reversedKeywords.join(QStringLiteral(", ")));
    const QStringList correspondences = content.correspondences(card);
    if (!correspondences.isEmpty())
        html += heading(QStringLiteral("Correspondences")) + lines(correspondences);
    return html;
}

} // namespace

QString cardLink(int cardId)
{
    return linkPrefix + QString::number(cardId);
}

int linkedCard(const QString &link)
{
    // "card:12" gives 12. Any other link, or a non-number after the prefix, gives 0, since `toInt`
    // returns 0 on failure.
    return link.startsWith(linkPrefix) ? link.mid(linkPrefix.size()).toInt() : 0;
}

QString cardPage(const LibraryCard &card, const LibraryContent &content, const QStringList &recordLines)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(card.name)) + commonSections(card, content);
    if (!card.confusables.empty()) {
        html += heading(QStringLiteral("Often confused with"));
        for (const ConfusableCard &other : card.confusables) {
            // A confused card missing from the content shows its ID in place of its name.
            const LibraryCard *named = content.card(other.cardId);
            html += QStringLiteral("<p><a href=\"%1\">%2</a>: %3</p>")
                        .arg(cardLink(other.cardId), escaped(named ? named->name : QString::number(other.cardId)),
                             escaped(other.difference));
        }
    }
    html += heading(QStringLiteral("Your record"));
    // An empty record reads "Not studied yet."
    html += recordLines.isEmpty() ? paragraph(QStringLiteral("Not studied yet.")) : lines(recordLines);
    return html;
}

QString printedCard(const LibraryCard &card, const LibraryContent &content, const QString &note)
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(escaped(card.name)) + commonSections(card, content);
    // A note of only whitespace is left out; each line of the note becomes its own line.
    if (!note.trimmed().isEmpty())
        html += heading(QStringLiteral("My notes")) + lines(note.split(QLatin1Char('\n')));
    return html;
}

QString overviewPage(const OverviewPage &page, const LibraryContent &content)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(page.title));
    for (const QString &text : page.paragraphs)
        html += paragraph(text);
    QStringList table;
    // The numbers page lists ranks below 10 and the courts page ranks from 10 up, each court with
    // its element.
    if (page.key == QLatin1String("numbers") || page.key == QLatin1String("courts")) {
        const bool courts = page.key == QLatin1String("courts");
        for (const RankEntry &rank : content.ranks())
            if ((rank.rank >= 10) == courts)
                table << (courts ? QStringLiteral("%1 (%2): %3").arg(rank.name, rank.element, rank.meaning)
                                 : QStringLiteral("%1: %2").arg(rank.name, rank.meaning));
    }
    // A suit's page is the one whose key equals the suit's name in lower case, for groups 1 to 4.
    for (int group = 1; group <= 4; ++group)
        if (const SuitEntry *suit = content.suit(group); suit && page.key == suit->suit.toLower())
            table << QStringLiteral("Element: %1").arg(suit->element) << QStringLiteral("Area of life: %1").arg(suit->area);
    if (!table.isEmpty())
        html += lines(table);
    return html;
}

QString countText(int shown, int total)
{
    // Equal counts read "All N cards", so 0 of 0 gives "All 0 cards".
    if (shown == total)
        return QStringLiteral("All %1 cards").arg(total);
    return shown == 1 ? QStringLiteral("1 card found") : QStringLiteral("%1 cards found").arg(shown);
}

QString symbolLine(const QString &symbol, const QString &meaning)
{
    return QStringLiteral("%1: %2").arg(symbol, meaning);
}

} // namespace LibraryTexts
