// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

enum class MessageIcon { Critical, Exclamation, Warning, Information };
// YesNoSafeNo asks a question whose Yes cannot be undone: Enter answers No.
enum class MessageButtons { Ok, YesNo, YesNoSafeNo };
enum class MessageAnswer { Ok, Yes, No };

// Every message box of the program goes through this seam, so tests can answer them.
class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const QString &text, MessageIcon icon, MessageButtons buttons) = 0;
};

// Modal message boxes captioned with the program's title.
class DialogMessages final : public MessageService
{
public:
    MessageAnswer show(const QString &text, MessageIcon icon, MessageButtons buttons) override;

    // The box show() opens, with its buttons and the one Enter presses.
    static std::unique_ptr<QMessageBox> makeBox(const QString &text, MessageIcon icon, MessageButtons buttons,
                                                QWidget *parent);
};

// No box at all: every question is answered Yes. For tools that drive the program unattended
// (the screenshots, the benchmarks).
class SilentMessages final : public MessageService
{
public:
    MessageAnswer show(const QString &, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};
