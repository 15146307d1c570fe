// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

WholeFileWriter::WholeFileWriter(const QString &path) : file_(path) {}

WholeFileWriter::~WholeFileWriter()
{
    // A writer dropped after open() but before a successful commit() discards its temporary file,
    // so the target stays as it was.
    if (file_.isOpen())
        cancel();
}

bool WholeFileWriter::fail()
{
    // errno first: building the text below may make calls of its own.
    const int error = errno;
    // Only the first problem is kept, so a later failure during clean-up cannot hide the one that
    // caused it.
    if (problem_.isEmpty())
        problem_ = plainFileProblem(error, file_.errorString());
    if (file_.isOpen())
        cancel();
    return false;
}

bool WholeFileWriter::open()
{
    // An earlier problem is cleared so that a reused writer reports only this attempt.
    problem_.clear();
    const QString folder = QFileInfo(file_.fileName()).absolutePath();
    // mkpath also succeeds when the folder already exists; its failure sets no errno worth
    // reading, so the folder is named instead.
    if (!QDir().mkpath(folder)) {
        problem_ = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // errno is zeroed so that a stale value from earlier calls is not read as the reason; if it
    // stays 0, plainFileProblem falls back to Qt's error text.
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly))
        return fail();
    return true;
}

bool WholeFileWriter::write(const QByteArray &bytes)
{
    if (!file_.isOpen())
        return false;
    errno = 0;
    // A short write counts as a failure as well as a set error state.
    if (file_.write(bytes) != bytes.size() || file_.error() != QFileDevice::NoError)
        return fail();
    return true;
}

bool WholeFileWriter::commit()
{
    if (!file_.isOpen())
        return false;
    errno = 0;
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        return fail();
    // A disk that defers its allocation reports a lack of space only here.
    if (::fsync(file_.handle()) != 0)
        return fail();
    // Only this step touches the target, replacing it with the written file in one step.
    if (!file_.commit())
        return fail();
    return true;
}

void WholeFileWriter::cancel()
{
    file_.cancelWriting();
    file_.commit(); // after cancelWriting() this removes the file beside the target and returns false
}

QString writeFileWhole(const QString &path, const QByteArray &bytes)
{
    WholeFileWriter writer(path);
    // Each step runs only if the one before it succeeded, and the failing step sets problem();
    // empty bytes still replace the target with an empty file.
    if (writer.open() && writer.write(bytes) && writer.commit())
        return QString();
    return writer.problem();
}

QString plainFileProblem(int errorNumber, const QString &fallback)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EFBIG:
        return QStringLiteral("the file would be larger than this system allows");
    case EROFS:
        return QStringLiteral("the disk can only be read, not written");
    case EACCES:
    case EPERM:
        return QStringLiteral("you have no permission to write there");
    case ENOTDIR:
    case ENOENT:
        return QStringLiteral("the folder does not exist and cannot be made");
    case EIO:
        return QStringLiteral("the disk reported an error");
    default:
        // An errno of 0 or one not listed gives the system's own text, or a fixed phrase when that
        // is empty too.
        return fallback.isEmpty() ? QStringLiteral("the system gave no reason") : fallback;
    }
}
