// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// A valid 78-card deck with plain texts (name "Card 5", keyword "k5.3", descriptions
// "Upright meaning." and "Reversed meaning.", free of digits and name words so that they
// keep the writing rules), and its JSON source, so the builder's tests do not depend on
// the shipped card texts.
namespace SampleDeck {

inline Deck cards()
{
    Deck deck;
    for (int id = 1; id <= 78; ++id) {
        CardEntry card;
        card.id = id;
        card.name = QStringLiteral("Card %1").arg(id);
        card.group = id <= 22 ? 0 : 1 + (id - 23) / 14;
        card.numeral = id <= 22 ? QString::number(id - 1) : QString();
        card.upright = QStringLiteral("Upright meaning.");
        card.reversed = QStringLiteral("Reversed meaning.");
        for (int k = 1; k <= 7; ++k)
            card.keywords << QStringLiteral("k%1.%2").arg(id).arg(k);
        deck.push_back(card);
    }
    return deck;
}

inline QByteArray json(const Deck &deck)
{
    QJsonArray entries;
    for (const CardEntry &card : deck) {
        entries.append(QJsonObject{{QStringLiteral("id"), card.id},
                                   {QStringLiteral("name"), card.name},
                                   {QStringLiteral("group"), card.group},
                                   {QStringLiteral("numeral"), card.numeral},
                                   {QStringLiteral("upright"), card.upright},
                                   {QStringLiteral("reversed"), card.reversed},
                                   {QStringLiteral("keywords"), QJsonArray::fromStringList(card.keywords)}});
    }
    return QJsonDocument(entries).toJson();
}

inline bool writeJson(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace SampleDeck
