// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Words as the writing rules count them: runs of letters and apostrophes, so a hyphen, a
// space or a digit ends a word ("self-doubt" is "self" and "doubt"). Each word is lower-case,
// with the quotes around it and a possessive ending dropped ("Star's" is "star"), because a
// possessive or a quoted word names the same thing as the bare word.
QStringList wordsOf(const QString &text);

// A word with its regular plural and, for a word that ends in a single "s", its singular:
// "star" gives "stars"; "lovers" gives "lover". Both point the reader to the same thing.
QSet<QString> formsOf(const QString &word);

// The runs of digits in a text, in order ("VII, 7 or 10" gives "7" and "10").
QStringList numbersIn(const QString &text);
