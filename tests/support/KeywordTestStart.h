// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardUser.h"
#include "TestEnvironment.h"
#include "keywordtest/KeywordPanel.h"
#include "shell/MainWindow.h"

// Opens the wizard with Alt+T, chooses the keyword test with the arrow key and the level on
// page 3, and starts it with Enter on each page; none when the test did not start.
inline KeywordPanel *startKeywordTestByKeyboard(TestEnvironment &env, int level)
{
    using namespace KeyboardUser;
    MainWindow *main = env.app().frmNextToMain();
    if (!activate(main))
        return nullptr;
    pressAccessKey(Qt::Key_T);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    for (int i = 0; i < level; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    return main->frontPanel() == main->picKeywords ? main->picKeywords.get() : nullptr;
}
