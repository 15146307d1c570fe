// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class LibraryContent;

// Finds the cards whose texts hold every word the learner typed, each as the start of a word:
// names, keywords upright and reversed, meanings and core lines, correspondences (element,
// suit, area of life, number, astrology, title) and the symbols of the picture. The index is
// built once, in memory, with SQLite's full-text search; where SQLite lacks it, a word list
// per card answers the same questions.
class CardSearch
{
public:
    explicit CardSearch(const LibraryContent &content);
    ~CardSearch();
    CardSearch(const CardSearch &) = delete;
    CardSearch &operator=(const CardSearch &) = delete;

    // The IDs of the matching cards in deck order; every card for an empty text.
    std::vector<int> matching(const QString &typed) const;

    bool usesFullTextIndex() const { return fullText_; }

    // The words of a typed text as the search reads them: letters and digits, lower-case.
    static QStringList wordsOf(const QString &text);

private:
    bool buildIndex(const std::map<int, QStringList> &columns);

    QString connectionName_;
    bool fullText_ = false;
    std::vector<int> allCards_;
    std::map<int, QStringList> words_; // the word lists, used without the full-text index
};
