// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Holds the lock that tells a second start of the program that one is running.
// Only a lock that a running program holds keeps a start out: a lock left behind by a
// crash, an empty or garbled lock file, or an empty folder in its place is taken over.
// When no lock can be had at all, the program runs without one rather than not at all.
class SingleInstance
{
public:
    enum class Outcome {
        Acquired,          // this process holds the lock
        HeldByRunningCopy, // another running copy holds it: this start is refused
        Unguarded,         // no lock could be taken; reason() says why
    };

    explicit SingleInstance(const QString &lockPath = defaultLockPath());

    Outcome acquire();
    // Why the last acquire() ended Unguarded, as a sentence for the user.
    const QString &reason() const { return reason_; }

    static QString defaultLockPath();
    // Where the running copy listens for a second start (see FrontCall): beside the lock.
    QString callPath() const;

private:
    Outcome unguarded(const QString &reason);
    QString cannotCreateReason() const;

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QString reason_;
};
