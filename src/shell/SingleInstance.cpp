// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    // Never stale by age: a long-running first copy keeps its lock. A lock whose
    // owning process is gone is still recognised as stale and taken over.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    if (lock_->isLocked())
        return true;
    return lock_->tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("vestral.lock"));
}
