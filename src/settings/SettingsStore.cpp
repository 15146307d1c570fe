// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "common/LeftoverLock.h"

#include <QStandardPaths>

SettingsStore::SettingsStore(const QString &iniPath)
    : path_(iniPath), settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    const QString lockPath = iniPath + QStringLiteral(".lock");
    if (lockHeldByRunningProcess(lockPath))
        return; // someone is writing the file just now and lets go in a moment
    const QString problem = removeLeftoverLock(lockPath);
    if (problem.isEmpty())
        return;
    memoryOnlyReason_ = problem;
    // Reading the file takes no lock, so the stored choices still count for this run.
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
    if (settings_)
        settings_->sync();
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
