// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QStandardPaths>

SettingsStore::SettingsStore(const QString &iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/vestral/vestral.ini");
}

QString SettingsStore::Get(const QString &section, const QString &key) const
{
    return settings_->value(section + QLatin1Char('/') + key).toString();
}

void SettingsStore::Save(const QString &section, const QString &key, const QString &value)
{
    const QString path = section + QLatin1Char('/') + key;
    // Storing what is already there would rewrite the file for nothing.
    if (settings_->contains(path) && settings_->value(path).toString() == value)
        return;
    settings_->setValue(path, value);
    if (batchDepth_ == 0)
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
