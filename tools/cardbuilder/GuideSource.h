// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The card guide: what the library shows beyond the deck's own texts. Kept in a file of its
// own (data/guide.json) beside the card texts, keyed by card ID.
struct GuideCard
{
    QString core;         // the upright meaning in one line
    QString coreReversed; // the reversed meaning in one line
    QStringList reversedKeywords;
    QString astrology; // Major Arcana: the traditional astrological attribution
    QString title;     // numbered cards: the traditional title, where there is one
};

struct GuideSuit
{
    int group = 0;
    QString suit;
    QString element;
    QString area; // the area of life the suit speaks of
};

// A rank within a suit: Ace 0 to Ten 9, Page 10 to King 13.
struct GuideRank
{
    int rank = 0;
    QString name;
    QString meaning;
    QString element; // courts only: the element the rank pairs with its suit's
};

struct GuideConfusion
{
    int first = 0;
    int second = 0;
    QString difference; // one line on how to tell the two apart
};

struct GuidePage
{
    QString key;
    QString title;
    QStringList paragraphs;
};

struct Guide
{
    std::vector<GuideSuit> suits;
    std::vector<GuideRank> ranks;
    std::map<int, GuideCard> cards;
    std::vector<GuideConfusion> confusions;
    std::vector<GuidePage> pages;
};

struct GuideSource
{
    Guide guide;
    QString error; // empty when the file was read

    bool ok() const { return error.isEmpty(); }
};

GuideSource readGuideSource(const QString &path);
GuideSource parseGuideSource(const QByteArray &json, const QString &sourceName);
