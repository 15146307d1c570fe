// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordQuestion.h"

#include "carddata/CardDatabase.h"
#include "common/RandomSource.h"
#include "settings/SettingsStore.h"

#include <QSet>
#include <algorithm>

KeywordLevel keywordLevel(const QString &storedLevel)
{
    // A text with no number counts as 0. Each pair holds last indices, not counts: {11, 4} gives
    // boxesInUse() 12 and keywordsToPick() 5.
    switch (storedNumber(storedLevel).value_or(0)) {
    case 0:
        return {6, 2};
    case 1:
        return {11, 4};
    default:
        return {19, 6};
    }
}

std::vector<qint32> PlaceCardKeywords(const KeywordLevel &level, RandomSource &random)
{
    // Every slot starts at -1, which no drawn box equals, so the search below only meets boxes
    // already placed. The draws end only while keywordsToPick() is at most boxesInUse(), as with 3
    // of 7, 5 of 12 and 7 of 20.
    std::vector<qint32> boxes(static_cast<std::size_t>(level.keywordsToPick()), -1);
    for (qint32 &slot : boxes) {
        qint32 box = 0;
        do
            box = random.below(level.boxesInUse());
        while (std::find(boxes.begin(), boxes.end(), box) != boxes.end());
        slot = box;
    }
    return boxes;
}

QStringList readCardKeywords(const ConnectionPtr &connection, qint32 cardId)
{
    QStringList keywords;
    for (int k = 1; k <= KeywordsPerCard; ++k) {
        RecordsetPtr row;
        // Each card owns KeywordsPerCard consecutive keyword IDs, so card 3 reads IDs 15 to 21.
        // The product is taken in qint64.
        const qint64 keywordId = qint64(cardId - 1) * KeywordsPerCard + k;
        OpenRecordset(row, connection, CardQueries::withNumber(CardQueries::KeywordById, keywordId));
        keywords << row->text(QStringLiteral("Keyword")).value_or(QString());
    }
    return keywords;
}

QStringList readOtherCardsKeywords(const ConnectionPtr &connection, qint32 cardId)
{
    RecordsetPtr rows;
    OpenRecordset(rows, connection, CardQueries::withNumber(CardQueries::KeywordsOfOtherCards, cardId));
    QStringList keywords;
    // A count that cannot be read gives no rows and an empty list.
    const int count = rows->RecordCount().value_or(0);
    rows->MoveFirst();
    for (int i = 0; i < count; ++i) {
        keywords << rows->text(QStringLiteral("Keyword")).value_or(QString());
        rows->MoveNext();
    }
    return keywords;
}

std::array<QString, KeywordBoxCount> drawWrongKeywords(const QStringList &ownKeywords,
                                                       const QStringList &otherKeywords, RandomSource &random)
{
    std::array<QString, KeywordBoxCount> wrong;
    QSet<QString> taken(ownKeywords.cbegin(), ownKeywords.cend());
    // Choosing uniformly among the rows still allowed gives each of them the same chance as
    // drawing any row and drawing again until an allowed one comes up, but it always ends.
    std::vector<int> allowed;
    for (QString &keyword : wrong) {
        allowed.clear();
        // The allowed rows are rebuilt after each draw so that the text just taken drops out. A
        // text found in several rows is that many times as likely to be drawn.
        for (int row = 0; row < otherKeywords.size(); ++row)
            if (!otherKeywords[row].isEmpty() && !taken.contains(otherKeywords[row]))
                allowed.push_back(row);
        // When no row is left, the remaining captions stay empty.
        if (allowed.empty())
            break;
        keyword = otherKeywords[allowed[static_cast<std::size_t>(random.below(static_cast<int>(allowed.size())))]];
        taken.insert(keyword);
    }
    return wrong;
}

KeywordQuestion composeKeywordQuestion(const ConnectionPtr &connection, qint32 cardId, const KeywordLevel &level,
                                       RandomSource &random)
{
    KeywordQuestion question;
    // The boxes are placed first and every caption gets a wrong keyword. The loop then overwrites
    // the placed boxes with the card's own keywords, and no wrong keyword repeats an own one.
    // Boxes past boxesInUse() still hold wrong keywords.
    question.correctSlots = PlaceCardKeywords(level, random);
    const QStringList own = readCardKeywords(connection, cardId);
    question.captions = drawWrongKeywords(own, readOtherCardsKeywords(connection, cardId), random);
    for (int i = 0; i < level.keywordsToPick(); ++i) {
        qint32 &box = question.correctSlots[static_cast<std::size_t>(i)];
        // With slots {4, 0, 6} at Beginner, own keywords 1, 2 and 3 land in boxes 4, 0 and 6.
        question.captions[static_cast<std::size_t>(box)] = own.value(i);
        // A box whose keyword could not be read stays empty and scores nothing when ticked.
        if (own.value(i).isEmpty())
            box = -1;
    }
    return question;
}
