// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "descriptiontest/TestWindow.h"
#include "settings/StoredSections.h"
#include "shell/TestStart.h"
#include "support/TestEnvironment.h"

// Starting a description test as "Next >>" on the wizard's last page does.
namespace DescriptionTestStart {

inline const QString cupsQuery = QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=1) ORDER BY ID");

enum class Meaning { Upright, Reversed, Both };

// A description test over the cards of the query (for the run over both meanings: the Cups),
// at the stored level; the test window, or nullptr when the test ended at once.
inline TestWindow *startDescriptionTest(TestEnvironment &env, const QString &query, const QString &level,
                                        Meaning meaning = Meaning::Upright)
{
    Vestral &app = env.app();
    app.frmNextToMain();
    SettingsStore &store = app.settings();
    store.Save(Sections::Test, QStringLiteral("Type"), QStringLiteral("0"));
    store.Save(Sections::Test, QStringLiteral("Level"), level);
    store.Save(Sections::Test, QStringLiteral("Major"), QStringLiteral("0"));
    store.Save(Sections::Test, QStringLiteral("Minor"), QStringLiteral("1"));
    store.Save(Sections::Test, QStringLiteral("Cups"), QStringLiteral("1"));
    app.test().ReverseOnly = meaning == Meaning::Reversed;
    app.test().NormalAndReverse = meaning == Meaning::Both;
    startTest(app, query, false);
    TestEnvironment::flushDeletes();
    return app.loadedTest();
}

} // namespace DescriptionTestStart
