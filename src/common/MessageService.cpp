// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>

MessageAnswer DialogMessages::show(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    const QMessageBox::Icon qtIcon = icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Warning;
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    QMessageBox box(qtIcon, QStringLiteral("Vestral"), text, qtButtons, QApplication::activeWindow());
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
