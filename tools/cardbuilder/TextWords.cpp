// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextWords.h"

namespace {

bool isApostrophe(QChar c)
{
    // Accepts both the straight apostrophe and the curly right single quotation mark U+2019.
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Strips leading and then trailing straight apostrophes, then a possessive 's: "'kings'" gives
// "kings" and "king's" gives "king". Only straight apostrophes are handled, because wordsOf turns
// curly ones straight first.
QString bareWord(QString word)
{
    while (word.startsWith(QLatin1Char('\'')))
        word.remove(0, 1);
    while (word.endsWith(QLatin1Char('\'')))
        word.chop(1);
    if (word.endsWith(QLatin1String("'s")))
        word.chop(2);
    return word;
}

// Splits the text into runs of the characters the predicate accepts.
template<typename Accept>
QStringList runsOf(const QString &text, Accept accept)
{
    QStringList runs;
    QString current;
    for (const QChar c : text) {
        if (accept(c)) {
            current += c;
        } else if (!current.isEmpty()) {
            runs << current;
            current.clear();
        }
    }
    if (!current.isEmpty())
        runs << current;
    return runs;
}

} // namespace

QStringList wordsOf(const QString &text)
{
    QStringList words;
    const QStringList runs = runsOf(text, [](QChar c) { return c.isLetter() || isApostrophe(c); });
    for (const QString &run : runs) {
        // Runs are case-folded and their curly apostrophes straightened before stripping; a run
        // made only of apostrophes ends up empty and is dropped.
        const QString word = bareWord(run.toCaseFolded().replace(QChar(0x2019), QLatin1Char('\'')));
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

QSet<QString> formsOf(const QString &word)
{
    static const QStringList sibilantEndings{"s", "x", "z", "ch", "sh"};
    const bool sibilant = std::any_of(sibilantEndings.begin(), sibilantEndings.end(),
                                      [&](const QString &ending) { return word.endsWith(ending); });
    // The word always keeps itself and gains a plural: "box" gives "boxes" and "cup" gives "cups".
    QSet<QString> forms{word, word + (sibilant ? QStringLiteral("es") : QStringLiteral("s"))};
    // A word ending in a single s also gives its stem, so "cups" yields "cup" but "glass" stays
    // whole; "bus" gives "buses" and "bu" alike.
    if (word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")))
        forms.insert(word.chopped(1));
    return forms;
}

QStringList numbersIn(const QString &text)
{
    // Returns each run of digits as a string: "10 of 3" gives "10" and "3". QChar::isDigit also
    // accepts digits from other scripts.
    return runsOf(text, [](QChar c) { return c.isDigit(); });
}
