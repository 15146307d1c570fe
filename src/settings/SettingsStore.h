// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The per-user key-value store of the program's choices, as sections of an INI file.
// Values are plain strings; a key never written reads as the empty string.
// Every write is checked: when the file on disk does not hold all the values afterwards (a
// full disk), the file from before the write is put back, the reason is passed to the failure
// handler once, and the store keeps every change in memory for the rest of the run.
// Writing the file takes the lock file beside it. A leftover lock that nobody holds is
// cleared first; when something that cannot be cleared stands in its place, the store
// starts from the file's values and keeps every change in memory for this run, since
// waiting for that lock would hang the program.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &iniPath);

    // Why changes are kept in memory only; empty when they reach the file.
    const QString &memoryOnlyReason() const { return memoryOnlyReason_; }

    // Called once, with the reason in plain words, when a write fails and changes are kept in
    // memory from then on.
    void setWriteFailureHandler(std::function<void(const QString &reason)> handler)
    {
        writeFailed_ = std::move(handler);
    }

    // ~/.config/vestral/vestral.ini for the real program.
    static QString defaultPath();

    QString Get(const QString &section, const QString &key) const;
    // Writes at once, so a program that is killed loses nothing.
    void Save(const QString &section, const QString &key, const QString &value);

    const QString &path() const { return path_; }

    // Values saved while a batch lives reach the file together when it ends, in one write:
    // a group of keys that always goes together costs one write instead of one per key.
    class Batch
    {
    public:
        explicit Batch(SettingsStore &store) : store_(store) { ++store_.batchDepth_; }
        ~Batch()
        {
            if (--store_.batchDepth_ == 0)
                store_.writeFile();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        SettingsStore &store_;
    };

private:
    void writeFile();
    void keepInMemory(const QString &reason);
    QString lastGoodPath() const { return path_ + QStringLiteral(".last-good"); }
    void putBackLastGood();
    QString writtenFileProblem() const;

    QString path_;
    QString memoryOnlyReason_;
    std::unique_ptr<QSettings> settings_; // none while changes are kept in memory
    QHash<QString, QString> memory_;
    int batchDepth_ = 0;
    std::function<void(const QString &)> writeFailed_;
};

// Conversions of stored texts. An empty or foreign text gives no value; the caller
// then leaves its control or variable as it was.
std::optional<int> storedNumber(const QString &text);
std::optional<bool> storedBool(const QString &text);

// The text forms the store holds: "0"/"1" for a check state, "True"/"False" for an option.
inline QString checkText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString optionText(bool selected) { return selected ? QStringLiteral("True") : QStringLiteral("False"); }
