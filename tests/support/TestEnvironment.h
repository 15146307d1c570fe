// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardFixture.h"
#include "RecordingMessages.h"
#include "shell/Vestral.h"

#include <QTemporaryDir>
#include <memory>

// A temporary folder with a settings file, a card database written from the fixture
// and a goal folder, and the application object over them. Every test gets a clean one.
class TestEnvironment
{
public:
    // Writes the standard deck unless told to leave the database out.
    explicit TestEnvironment(bool withDatabase = true);
    explicit TestEnvironment(const std::vector<FixtureCard> &cards);
    ~TestEnvironment();

    Vestral &app();
    Vestral::Paths paths() const;
    QString path(const QString &name) const { return folder.filePath(name); }

    // Destroys the application object (its windows and state) so the next app() starts afresh,
    // as a restart of the program would; the files stay.
    void restart();

    // Lets windows closed with deleteLater go away.
    static void flushDeletes();

    QTemporaryDir folder;
    RecordingMessages messages;

private:
    std::unique_ptr<Vestral> app_;
};
