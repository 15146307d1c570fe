// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

MessageAnswer DialogMessages::show(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    const QMessageBox::Icon qtIcon = icon == MessageIcon::Critical      ? QMessageBox::Critical
                                     : icon == MessageIcon::Information ? QMessageBox::Information
                                                                        : QMessageBox::Warning;
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    // The box takes the focus; when it closes, the control the user was on gets it back, also
    // when no window manager hands the activation back to the window.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(qtIcon, QStringLiteral("Vestral"), text, qtButtons, QApplication::activeWindow());
    const int answer = box.exec();
    if (focus && focus->isVisible() && focus->isEnabled()) {
        focus->activateWindow();
        focus->setFocus(Qt::PopupFocusReason);
    }
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
