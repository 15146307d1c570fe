// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnterKey.h"

#include "FrontStack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Filter on a scope widget that turns a fresh Enter or Return press into a click on one button.
class EnterPresses : public QObject
{
public:
    EnterPresses(QWidget *scope, const QList<QAbstractButton *> &buttons) : QObject(scope)
    {
        // Held as QPointer, so a button deleted later reads as null and is skipped rather than
        // clicked.
        for (QAbstractButton *button : buttons)
            buttons_.append(button);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat is ignored, so holding Enter down clicks only once.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat())
            return false;
        // A focused push button wins; otherwise the first listed button the user can reach, so a
        // hidden or disabled one is passed over for the next.
        QAbstractButton *target = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (!target || !userCanReach(target)) {
            target = nullptr;
            for (const QPointer<QAbstractButton> &button : buttons_)
                if (button && userCanReach(button)) {
                    target = button;
                    break;
                }
        }
        if (!target)
            return false;
        target->click();
        // Consuming the press keeps it from being handled again by the scope itself.
        return true;
    }

private:
    QList<QPointer<QAbstractButton>> buttons_;
};

} // namespace

void pressOnEnter(QWidget *scope, const QList<QAbstractButton *> &buttons)
{
    scope->installEventFilter(new EnterPresses(scope, buttons));
}
