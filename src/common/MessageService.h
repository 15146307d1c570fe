// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

enum class MessageIcon { Critical, Exclamation, Warning, Information };
enum class MessageButtons { Ok, YesNo };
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
};

// No box at all: every question is answered Yes. For tools that drive the program unattended
// (the screenshots, the benchmarks).
class SilentMessages final : public MessageService
{
public:
    MessageAnswer show(const QString &, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};
