// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes a goal box's text is saved as: the text without the spaces at its two ends,
// line breaks written as CR LF, and one CR LF after it, in UTF-8. The box separates
// its lines with '\n'.
QByteArray goalFileBytes(const QString &boxText);

// The box text of a goal file: its lines (ended by CR LF, CR or LF) joined with '\n',
// with no line break after the last one, so that saving it again gives the same bytes.
QString goalBoxText(const QByteArray &fileBytes);

// One of the two goal files.
class GoalFile
{
public:
    explicit GoalFile(const QString &path) : path_(path) {}

    const QString &path() const { return path_; }

    // The goal's text. A missing file is created empty (with its folder) and gives
    // nothing, as does a file that cannot be read.
    std::optional<QString> load() const;

    // Replaces the file with the box's text in one step, creating the folder if needed.
    // On failure the file is left as it was and the reason is given back.
    bool save(const QString &boxText, QString &reason) const;

private:
    QString path_;
};
