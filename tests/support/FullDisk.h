// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

// A folder whose disk can be made full while a test runs. Files are put in place first;
// fill() then makes every further write fail, and ~FullDisk() undoes it all.
// Run as root, the folder is a small file system of its own (tmpfs), filled to the last
// byte: the failure is the real "No space left on device". Otherwise the process's largest
// file size is lowered to a few bytes, so a write past it fails as the full disk would.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path(const QString &name) const { return folder_.filePath(name); }
    QString folder() const { return folder_.path(); }
    // Which kind of full disk this is, for the test's log.
    QString kind() const;

    void fill();
    void release();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit oldLimit_{};
};
