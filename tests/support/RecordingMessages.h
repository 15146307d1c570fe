// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/MessageService.h"

#include <QList>
#include <QString>

// Records every message box and answers as told, so no test blocks on a dialog.
class RecordingMessages final : public MessageService
{
public:
    struct Shown
    {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageAnswer show(const QString &text, MessageIcon icon, MessageButtons buttons) override
    {
        shown.append({text, icon, buttons});
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return answerYes ? MessageAnswer::Yes : MessageAnswer::No;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Shown &message : shown)
            result << message.text;
        return result;
    }

    QList<Shown> shown;
    bool answerYes = true;
    QList<MessageAnswer> answers; // the answers to the next questions, in turn; then answerYes
};
