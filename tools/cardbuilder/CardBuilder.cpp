// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardBuilder.h"

#include "CardArt.h"
#include "CardDatabaseWriter.h"
#include "CardSource.h"
#include "DeckValidation.h"
#include "GuideRules.h"
#include "UserPictures.h"
#include "WritingRules.h"

#include <map>
#include <optional>

// Counts the cards of each group in deck order: the map starts each group at 0 and the
// post-increment hands out 0, 1, 2, …. Groups [0, 0, 1, 0, 1] give ranks [0, 1, 0, 2, 1], so a
// card's rank depends on its place in the source.
std::vector<int> ranksInGroups(const Deck &deck)
{
    std::map<int, int> seen;
    std::vector<int> ranks;
    ranks.reserve(deck.size());
    for (const CardEntry &card : deck)
        ranks.push_back(seen[card.group]++);
    return ranks;
}

// Draws every card, with no user pictures and no symbol key.
std::vector<QByteArray> drawnPictures(const Deck &deck)
{
    const std::vector<int> ranks = ranksInGroups(deck);
    std::vector<QByteArray> pictures;
    pictures.reserve(deck.size());
    for (std::size_t i = 0; i < deck.size(); ++i)
        pictures.push_back(CardArt::pngBytes(CardArt::drawCard(deck[i], ranks[i])));
    return pictures;
}

DrawnCard drawCardWithKey(const CardEntry &card, int rankInGroup, QStringList &problems)
{
    SymbolRecorder recorder(CardArt::pictureSize);
    QImage image;
    {
        // listen lives only for this one drawCard call. Whatever it hooks covers just this card's
        // drawing and ends before the key is joined.
        const RecordingSymbols listen(recorder);
        image = CardArt::drawCard(card, rankInGroup);
    }
    return {CardArt::pngBytes(image), joinSymbolKey(card, symbolKey(card.group, rankInGroup), recorder, problems)};
}

namespace {

// Takes the picture of every card that has a file in the folder.
void takeUserPictures(const Deck &deck, const QString &folder, std::vector<QByteArray> &pictures, BuildReport &report)
{
    // A folder that cannot be read stops the whole step. Files it does not match are only passed
    // on in the report.
    const PictureFolder found = scanPictureFolder(folder, DeckShape::cardCount);
    if (!found.ok()) {
        report.errors << found.error;
        return;
    }
    report.ignoredFiles = found.ignored;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // value() gives an empty path for a card without a file. That card keeps an empty picture
        // and is drawn later.
        const QString path = found.files.value(deck[i].id);
        if (path.isEmpty())
            continue;
        QString error;
        const QImage image = readUserPicture(path, &error);
        if (image.isNull()) {
            report.errors << QStringLiteral("%1: %2").arg(cardLabel(deck[i]), error);
            // A bad file is recorded under the card's label and the loop goes on, so every bad
            // file shows up in one run.
            continue;
        }
        // Re-encoded as PNG, whatever format the file was in.
        pictures[i] = CardArt::pngBytes(image);
        report.cardsWithOwnPicture << deck[i].id;
    }
}

} // namespace

BuildReport buildCardDatabase(const BuildRequest &request)
{
    BuildReport report;
    const CardSource source = readCardSource(request.cardsPath);
    if (!source.ok()) {
        report.errors << source.error;
        return report;
    }
    // Assigning rather than appending is enough here, because errors is still empty at this point.
    report.errors = validateDeck(source.cards) + writingRuleProblems(source.cards);
    if (!report.ok())
        return report;
    std::optional<Guide> guide;
    if (!request.guidePath.isEmpty()) {
        const GuideSource guideSource = readGuideSource(request.guidePath);
        // Either the guide's checks against the cards or its read error replaces errors. The list
        // is still empty at this point.
        report.errors = guideSource.ok() ? guideProblems(source.cards, guideSource.guide) : QStringList{guideSource.error};
        if (!report.ok())
            return report;
        guide = guideSource.guide;
    }

    // The user's pictures are read first, so a bad file stops the run before any drawing.
    const Deck &deck = source.cards;
    // An empty entry marks a card still to be drawn.
    std::vector<QByteArray> pictures(deck.size());
    if (!request.pictureFolder.isEmpty())
        takeUserPictures(deck, request.pictureFolder, pictures, report);
    if (!report.ok())
        return report;
    // A card shown in the user's own picture gets no symbol key: the key tells what the
    // drawn picture shows.
    const std::vector<int> ranks = ranksInGroups(deck);
    std::vector<std::vector<KeyedSymbol>> symbols(deck.size());
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (!pictures[i].isEmpty())
            continue;
        // Key problems for all cards collect in report.errors and are checked together after the
        // loop.
        DrawnCard drawn = drawCardWithKey(deck[i], ranks[i], report.errors);
        pictures[i] = std::move(drawn.picture);
        symbols[i] = std::move(drawn.symbols);
    }
    if (!report.ok())
        return report;

    // nullptr tells the writer that no guide was given.
    const QString error = writeCardDatabase(request.outputPath, deck, pictures, symbols, guide ? &*guide : nullptr);
    if (!error.isEmpty())
        report.errors << error;
    return report;
}
