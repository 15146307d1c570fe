// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes a file whole or leaves it as it was. The bytes go to a file beside the target that
// replaces it in one step at commit(); every write, the flush and the sync to the disk are
// checked first, because QSaveFile alone can report a commit as done after a buffered write
// failed on a full disk, and would then put an empty file in place of the old one.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Makes the folder when needed.
    bool open();
    bool write(const QByteArray &bytes);
    // Replaces the target with what was written; false, with problem() set, when anything
    // failed on the way, and the target is then as it was.
    bool commit();
    // Gives up: the target stays as it was and nothing is left beside it.
    void cancel();

    // Why the write failed, in plain words; empty while nothing failed.
    const QString &problem() const { return problem_; }

private:
    bool fail();

    QSaveFile file_;
    QString problem_;
};

// Replaces the file with the bytes; the empty text when done, otherwise why not, in plain words.
QString writeFileWhole(const QString &path, const QByteArray &bytes);

// Plain words for a failed file operation whose errno is given (0 when unknown); `fallback`
// is what the system said and is used when the number says nothing better.
QString plainFileProblem(int errorNumber, const QString &fallback);
