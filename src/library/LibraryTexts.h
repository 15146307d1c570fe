// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class LibraryContent;
struct LibraryCard;
struct OverviewPage;

// The texts of the library, as rich text for its pages and for the printed guide; one wording
// for the screen, the screen reader and the paper.
namespace LibraryTexts {

// A link to a card's page in the page's text: "card:12".
QString cardLink(int cardId);
// The card ID of such a link, or 0.
int linkedCard(const QString &link);

// What a card's page says: core lines, meanings, keywords, correspondences, the cards it is
// confused with (as links) and the learner's record, one line each.
QString cardPage(const LibraryCard &card, const LibraryContent &content, const QStringList &recordLines);

// A card as the printed guide gives it: the page's texts without links or record, and the
// learner's note.
QString printedCard(const LibraryCard &card, const LibraryContent &content, const QString &note);

// An overview page, with the table it speaks of (the numbers, the court ranks, the suits).
QString overviewPage(const OverviewPage &page, const LibraryContent &content);

// "5 cards" as the list's count says it; the whole sentence a screen reader hears.
QString countText(int shown, int total);

// A symbol's line in the symbol key.
QString symbolLine(const QString &symbol, const QString &meaning);

} // namespace LibraryTexts
