// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideSource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A valid guide for the sample deck (see SampleDeck.h): core lines "Core of card 5." and
// "Turned core of card 5.", reversed keywords "r5.1" to "r5.7", each odd card paired with the
// next, every suit, rank and one page described.
namespace SampleGuide {

// The suits are groups 1 to 4, and the ranks are 0 to 13, with an element only from rank 10. The
// 78 cards each get core lines and seven reversed keywords. Cards 1–22 get an astrology line and
// cards 23–78 a title, so each card has exactly one of the two.
inline Guide guide()
{
    Guide guide;
    // Indexed by group - 1, so group 1 is Cups and group 4 is Swords.
    const char *suits[] = {"Cups", "Wands", "Pentacles", "Swords"};
    for (int group = 1; group <= 4; ++group)
        guide.suits.push_back({group, QLatin1String(suits[group - 1]), QStringLiteral("element %1").arg(group),
                               QStringLiteral("area %1").arg(group)});
    // Ranks 0–9 get an empty element, which json() then leaves out.
    for (int rank = 0; rank < 14; ++rank)
        guide.ranks.push_back({rank, QStringLiteral("Rank %1").arg(rank), QStringLiteral("Stands for %1.").arg(rank),
                               rank >= 10 ? QStringLiteral("element %1").arg(rank) : QString()});
    for (int id = 1; id <= 78; ++id) {
        GuideCard card;
        card.core = QStringLiteral("Core of card %1.").arg(id);
        card.coreReversed = QStringLiteral("Turned core of card %1.").arg(id);
        for (int k = 1; k <= 7; ++k)
            card.reversedKeywords << QStringLiteral("r%1.%2").arg(id).arg(k);
        if (id <= 22)
            card.astrology = QStringLiteral("planet %1").arg(id);
        else
            card.title = QStringLiteral("Lord %1").arg(id);
        guide.cards[id] = card;
    }
    // Pairs 1 with 2, 3 with 4, and so on up to 77 with 78: 39 pairs in all.
    for (int id = 1; id < 78; id += 2)
        guide.confusions.push_back({id, id + 1, QStringLiteral("Tell %1 from %2.").arg(id).arg(id + 1)});
    guide.pages.push_back({QStringLiteral("journey"), QStringLiteral("The Journey"),
                           {QStringLiteral("First part."), QStringLiteral("Second part.")}});
    return guide;
}

// Writes the guide as one JSON object with its five sections. Optional fields that are empty (rank
// element, astrology, title) are left out rather than written as empty strings.
inline QByteArray json(const Guide &guide)
{
    QJsonArray suits, ranks, confusions, pages;
    for (const GuideSuit &s : guide.suits)
        suits.append(QJsonObject{{"group", s.group}, {"suit", s.suit}, {"element", s.element}, {"area", s.area}});
    for (const GuideRank &r : guide.ranks) {
        QJsonObject rank{{"rank", r.rank}, {"name", r.name}, {"meaning", r.meaning}};
        if (!r.element.isEmpty())
            rank.insert(QStringLiteral("element"), r.element);
        ranks.append(rank);
    }
    QJsonObject cards;
    for (const auto &[id, c] : guide.cards) {
        QJsonObject card{{"core", c.core}, {"coreReversed", c.coreReversed},
                         {"reversedKeywords", QJsonArray::fromStringList(c.reversedKeywords)}};
        if (!c.astrology.isEmpty())
            card.insert(QStringLiteral("astrology"), c.astrology);
        if (!c.title.isEmpty())
            card.insert(QStringLiteral("title"), c.title);
        // Cards are keyed by their ID as a decimal string, for example "5".
        cards.insert(QString::number(id), card);
    }
    for (const GuideConfusion &p : guide.confusions)
        confusions.append(QJsonObject{{"cards", QJsonArray{p.first, p.second}}, {"difference", p.difference}});
    for (const GuidePage &p : guide.pages)
        pages.append(QJsonObject{{"key", p.key}, {"title", p.title}, {"paragraphs", QJsonArray::fromStringList(p.paragraphs)}});
    return QJsonDocument(QJsonObject{{"suits", suits}, {"ranks", ranks}, {"cards", cards}, {"confusions", confusions},
                                     {"pages", pages}})
        .toJson();
}

} // namespace SampleGuide
