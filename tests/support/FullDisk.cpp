// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"

#include <QFile>
#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// Name of the file that fill() grows on the tmpfs until it is full; release() deletes it to give
// the space back.
const QString filler = QStringLiteral(".filler");
}

FullDisk::FullDisk()
{
    // Without a valid folder or root rights no mount is tried, so mounted_ stays false and fill()
    // falls back to lowering the file size limit.
    if (!folder_.isValid() || ::geteuid() != 0)
        return;
    const QByteArray where = QFile::encodeName(folder_.path());
    // A tmpfs of 256 KiB is mounted over the temporary folder itself; mount() returns 0 only on
    // success.
    mounted_ = ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k") == 0;
}

FullDisk::~FullDisk()
{
    // The limit is restored and the filler removed before the unmount.
    release();
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

QString FullDisk::kind() const
{
    return mounted_ ? QStringLiteral("a small tmpfs filled up") : QStringLiteral("a lowered file size limit");
}

void FullDisk::fill()
{
    if (mounted_) {
        QFile file(path(filler));
        if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        // Whole 4096-byte blocks go first until one is refused, then single bytes use up the space
        // left below a block, so the disk is full to the last byte.
        while (file.write(block) > 0) {
        }
        const QByteArray byte(1, 'x');
        while (file.write(byte) > 0) {
        }
        return;
    }
    // A second fill() would otherwise save the tiny limit into oldLimit_, and release() could no
    // longer put back the old one.
    if (limited_)
        return;
    // A write past the limit then fails (EFBIG) instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &oldLimit_);
    rlimit tiny = oldLimit_;
    // Only the soft limit is lowered; the hard limit is kept, so release() is allowed to raise the
    // soft limit again.
    tiny.rlim_cur = 8;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
}

void FullDisk::release()
{
    if (limited_) {
        ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
        limited_ = false;
    }
    // Removing the filler frees the tmpfs space; the mount itself stays until the destructor.
    if (mounted_)
        QFile::remove(path(filler));
}
