// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "common/LeftoverLock.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <unistd.h>

namespace {

// The file as QSettings writes it: a line per group header, a line per key, each ended by a line
// break (a value's own line breaks are escaped). A file cut short misses a line or its end.
bool holdsEveryKey(const QByteArray &bytes, qsizetype keyCount)
{
    if (keyCount == 0)
        return true;
    if (!bytes.endsWith('\n'))
        return false;
    qsizetype keyLines = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('[') && !trimmed.startsWith(';') && trimmed.contains('='))
            ++keyLines;
    }
    return keyLines >= keyCount;
}

} // namespace

SettingsStore::SettingsStore(const QString &iniPath) : path_(iniPath)
{
    // A run that ended during a write left the file from before it beside the file; it is
    // needed only when the write did not finish.
    if (QFileInfo::exists(lastGoodPath())) {
        QFile written(path_);
        if (written.open(QIODevice::ReadOnly) && holdsEveryKey(written.readAll(), 1))
            QFile::remove(lastGoodPath());
        else
            putBackLastGood();
    }
    settings_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    const QString lockPath = iniPath + QStringLiteral(".lock");
    if (lockHeldByRunningProcess(lockPath))
        return; // someone is writing the file just now and lets go in a moment
    const QString problem = removeLeftoverLock(lockPath);
    if (problem.isEmpty())
        return;
    // Reading the file takes no lock, so the stored choices still count for this run.
    keepInMemory(problem);
}

void SettingsStore::keepInMemory(const QString &reason)
{
    memoryOnlyReason_ = reason;
    for (const QString &key : settings_->allKeys())
        memory_.insert(key, settings_->value(key).toString());
    settings_.reset();
}

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/vestral/vestral.ini");
}

QString SettingsStore::Get(const QString &section, const QString &key) const
{
    const QString path = section + QLatin1Char('/') + key;
    return settings_ ? settings_->value(path).toString() : memory_.value(path);
}

void SettingsStore::Save(const QString &section, const QString &key, const QString &value)
{
    const QString path = section + QLatin1Char('/') + key;
    if (!settings_) {
        memory_.insert(path, value);
        return;
    }
    // Storing what is already there would rewrite the file for nothing.
    if (settings_->contains(path) && settings_->value(path).toString() == value)
        return;
    settings_->setValue(path, value);
    if (batchDepth_ == 0)
        writeFile();
}

void SettingsStore::writeFile()
{
    if (!settings_)
        return;
    // A second name for the file as it is now costs no room on the disk and keeps it whole
    // whatever the write does; if the system refuses one, its bytes are kept instead.
    QFile::remove(lastGoodPath());
    const bool existed = QFileInfo::exists(path_);
    const bool linked = existed
                        && ::link(QFile::encodeName(path_).constData(), QFile::encodeName(lastGoodPath()).constData()) == 0;
    QByteArray before;
    if (existed && !linked) {
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly))
            before = file.readAll();
    }

    settings_->sync();
    const QString problem = writtenFileProblem();
    if (problem.isEmpty()) {
        QFile::remove(lastGoodPath());
        return;
    }
    if (linked)
        putBackLastGood();
    else if (existed)
        writeFileWhole(path_, before);
    else
        QFile::remove(path_); // there was no file, and a damaged one would pass for one
    keepInMemory(problem);
    if (writeFailed_)
        writeFailed_(problem);
}

void SettingsStore::putBackLastGood()
{
    ::rename(QFile::encodeName(lastGoodPath()).constData(), QFile::encodeName(path_).constData());
    // When the write never replaced the file, both names are one file and renaming does nothing.
    QFile::remove(lastGoodPath());
}

QString SettingsStore::writtenFileProblem() const
{
    QFile file(path_);
    const bool whole = settings_->status() == QSettings::NoError && file.open(QIODevice::ReadOnly)
                       && holdsEveryKey(file.readAll(), settings_->allKeys().size());
    if (whole)
        return QString();
    const QString folder = QFileInfo(path_).absolutePath();
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return QStringLiteral("the disk can only be read, not written");
    if (disk.isValid() && disk.bytesAvailable() < 4096)
        return QStringLiteral("the disk is full");
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("you have no permission to write in %1").arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("the file could not be written whole");
}

std::optional<int> storedNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return -1;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> storedBool(const QString &text)
{
    const auto number = storedNumber(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}
