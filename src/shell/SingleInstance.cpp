// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "common/LeftoverLock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The lock file is only named here; nothing is locked until acquire() runs.
SingleInstance::SingleInstance(const QString &lockPath)
    : path_(lockPath), lock_(std::make_unique<QLockFile>(lockPath))
{
    // Never stale by age: a long-running first copy keeps its lock.
    lock_->setStaleLockTime(0);
}

SingleInstance::Outcome SingleInstance::acquire()
{
    // Clearing first means reason() only ever explains the latest call.
    reason_.clear();
    // A process that already holds the lock gets Acquired again, so calling acquire() twice does
    // no harm.
    if (lock_->isLocked())
        return Outcome::Acquired;
    // A second try after clearing a leftover; another copy starting at the same moment may win it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A timeout of 0 means one attempt without waiting.
        if (lock_->tryLock(0))
            return Outcome::Acquired;
        // LockFailedError means a lock file is already in place. Any other error means no file
        // could be written, and the folder is then checked to say why.
        if (lock_->error() != QLockFile::LockFailedError)
            return unguarded(cannotCreateReason());
        if (lockHeldByRunningProcess(path_))
            return Outcome::HeldByRunningCopy;
        // After a leftover is removed, the loop tries again. If the second attempt also finds a
        // lock and removes it, the loop ends and the start runs unguarded.
        if (const QString problem = removeLeftoverLock(path_); !problem.isEmpty())
            return unguarded(problem);
    }
    return unguarded(QStringLiteral("the lock file %1 keeps coming back").arg(QDir::toNativeSeparators(path_)));
}

// Stores the reason for reason() and returns Unguarded, so every failure path can return in one
// statement.
SingleInstance::Outcome SingleInstance::unguarded(const QString &reason)
{
    reason_ = reason;
    return Outcome::Unguarded;
}

// The checks run from the folder down: a missing folder comes before a file standing in its place,
// and that comes before a permission error. Anything else is put down to a full disk, and the
// final text names the path in native form.
QString SingleInstance::cannotCreateReason() const
{
    const QFileInfo folder(QFileInfo(path_).absolutePath());
    QString cause;
    if (!folder.exists())
        cause = QStringLiteral("its folder does not exist");
    else if (!folder.isDir())
        cause = QStringLiteral("a file stands where its folder should be");
    else if (lock_->error() == QLockFile::PermissionError)
        cause = QStringLiteral("its folder is not writable");
    else
        cause = QStringLiteral("the disk may be full");
    return QStringLiteral("the lock file %1 cannot be created (%2)").arg(QDir::toNativeSeparators(path_), cause);
}

QString SingleInstance::defaultLockPath()
{
    // On platforms without a runtime folder, the system temp folder holds the lock.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("vestral.lock"));
}

QString SingleInstance::callPath() const
{
    // Uses the lock file's own folder, so both files move together when a different lockPath is
    // given.
    return QFileInfo(path_).absoluteDir().filePath(QStringLiteral("vestral.front"));
}
