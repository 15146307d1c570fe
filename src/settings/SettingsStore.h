// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

// The per-user key-value store of the program's choices, as sections of an INI file.
// Values are plain strings; a key never written reads as the empty string.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &iniPath);

    // ~/.config/vestral/vestral.ini for the real program.
    static QString defaultPath();

    QString Get(const QString &section, const QString &key) const;
    // Writes at once, so a program that is killed loses nothing.
    void Save(const QString &section, const QString &key, const QString &value);

    QString path() const { return settings_->fileName(); }

    // Values saved while a batch lives reach the file together when it ends, in one write:
    // a group of keys that always goes together costs one write instead of one per key.
    class Batch
    {
    public:
        explicit Batch(SettingsStore &store) : store_(store) { ++store_.batchDepth_; }
        ~Batch()
        {
            if (--store_.batchDepth_ == 0)
                store_.settings_->sync();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        SettingsStore &store_;
    };

private:
    std::unique_ptr<QSettings> settings_;
    int batchDepth_ = 0;
};

// Conversions of stored texts. An empty or foreign text gives no value; the caller
// then leaves its control or variable as it was.
std::optional<int> storedNumber(const QString &text);
std::optional<bool> storedBool(const QString &text);

// The text forms the store holds: "0"/"1" for a check state, "True"/"False" for an option.
inline QString checkText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString optionText(bool selected) { return selected ? QStringLiteral("True") : QStringLiteral("False"); }
