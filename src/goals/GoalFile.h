// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes a goal box's text is saved as: the text without the spaces at its two ends,
// line breaks written as CR LF, and one CR LF after it, in UTF-8. The box separates
// its lines with '\n'.
QByteArray goalFileBytes(const QString &boxText);

// A goal file's text: UTF-8 as the program writes it; bytes that are not valid UTF-8 come
// from an older program on another system and are read as Windows-1252, so saving them
// again as UTF-8 keeps every letter.
QString decodeGoalText(const QByteArray &fileBytes);

// The box text of a goal file: its lines (ended by CR LF, CR or LF) joined with '\n',
// with no line break after the last one, so that saving it again gives the same bytes.
QString goalBoxText(const QByteArray &fileBytes);

// A goal longer than this is shown cut after this many characters: a text box lays out a
// line at a cost that grows with its length, and a goal that long is no longer read in a
// small box anyway.
inline constexpr qsizetype maxShownGoalLength = 200000;

// The part of a goal a box shows, and the rest, which it holds back and saves after its text.
struct ShownGoal
{
    QString shown;
    QString heldBack;
};
ShownGoal splitForShowing(const QString &goalText);

// True when the text has a run of characters without a blank so long that wrapping it at
// word boundaries would take time growing with the square of its length; such a text is
// better wrapped anywhere.
bool hasUnbreakableRun(const QString &text);

// One of the two goal files.
class GoalFile
{
public:
    explicit GoalFile(const QString &path) : path_(path) {}

    const QString &path() const { return path_; }

    // The goal's text. A missing file is created empty (with its folder) and gives
    // nothing, as does a file that cannot be read or is no regular file.
    std::optional<QString> load() const;

    // Replaces the file with the box's text in one step, creating the folder if needed.
    // On failure the file is left as it was and the reason is given back.
    bool save(const QString &boxText, QString &reason) const;

private:
    QString path_;
};
