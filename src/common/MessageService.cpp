// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

std::unique_ptr<QMessageBox> DialogMessages::makeBox(const QString &text, MessageIcon icon, MessageButtons buttons,
                                                     QWidget *parent)
{
    const QMessageBox::Icon qtIcon = icon == MessageIcon::Critical      ? QMessageBox::Critical
                                     : icon == MessageIcon::Information ? QMessageBox::Information
                                                                        : QMessageBox::Warning;
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No);
    auto box = std::make_unique<QMessageBox>(qtIcon, QStringLiteral("Vestral"), text, qtButtons, parent);
    if (buttons == MessageButtons::YesNoSafeNo)
        box->setDefaultButton(QMessageBox::No);
    // Esc answers No, or closes a message.
    box->setEscapeButton(buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::No);
    return box;
}

MessageAnswer DialogMessages::show(const QString &text, MessageIcon icon, MessageButtons buttons)
{
    // The box takes the focus; when it closes, the control the user was on gets it back, also
    // when no window manager hands the activation back to the window.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const std::unique_ptr<QMessageBox> box = makeBox(text, icon, buttons, QApplication::activeWindow());
    const int answer = box->exec();
    if (focus && focus->isVisible() && focus->isEnabled()) {
        focus->activateWindow();
        focus->setFocus(Qt::PopupFocusReason);
    }
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
