// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/StoredSections.h"
#include "shell/MainWindow.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"

#include <QtTest>

// Drives the test options wizard as a user does: opened from the toolbar, clicked by name.
namespace WizardDriver {

// The wizard is opened through toolbar command 2, as a user's click would; the panel is returned
// even if it did not come to the front.
inline TestOptionsPanel *open(TestEnvironment &env)
{
    MainWindow *main = env.app().frmNextToMain();
    main->cmd_Click(2);
    return main->picTestOptions;
}

inline QWidget *control(TestOptionsPanel *wizard, const QString &name)
{
    // findChild searches all descendants of the wizard by object name, across every page.
    auto *widget = wizard->findChild<QWidget *>(name);
    // qFatal stops the whole run, so a renamed control shows up at once instead of as a null
    // pointer later.
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

inline void click(TestOptionsPanel *wizard, const QString &name)
{
    QTest::mouseClick(control(wizard, name), Qt::LeftButton);
}

inline void clickAll(TestOptionsPanel *wizard, const QStringList &names)
{
    for (const QString &name : names)
        click(wizard, name);
}

// Reads a choice as the text stored under the Test section, such as "1" or "0".
inline QString stored(TestEnvironment &env, const char *key)
{
    return env.app().settings().Get(Sections::Test, QString::fromLatin1(key));
}

} // namespace WizardDriver
