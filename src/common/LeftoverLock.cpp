// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeftoverLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// On a file system without flock only the file's own account is left: the process it names.
bool namedProcessRuns(const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    // Lock info that cannot be read, or a pid of zero or less, counts as no running process.
    if (!QLockFile(path).getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // Signal 0 only tests that the process exists; EPERM means it exists but belongs to another
    // user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

bool lockHeldByRunningProcess(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = false;
    // Getting the exclusive hold proves nobody holds it, so it is let go at once; EWOULDBLOCK
    // means a live holder, and any other failure falls back to the pid in the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::flock(fd, LOCK_UN);
    else
        held = errno == EWOULDBLOCK || namedProcessRuns(path);
    ::close(fd);
    return held;
}

QString removeLeftoverLock(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    // A real folder is removed only when empty; a symbolic link, even to a folder, is removed as a
    // link below.
    if (info.isDir() && !info.isSymLink()) {
        if (QDir().rmdir(path))
            return {};
        return QStringLiteral("%1 is a folder that is not empty, not a lock file").arg(shown);
    }
    QFile leftover(path);
    if (leftover.remove())
        return {};
    return QStringLiteral("the leftover lock file %1 cannot be removed (%2)").arg(shown, leftover.errorString());
}
