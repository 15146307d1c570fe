// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardGuard.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

void emptyClipboard()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace

void ClipboardGuard::install(QPlainTextEdit *box)
{
    new ClipboardGuard(box);
}

ClipboardGuard::ClipboardGuard(QPlainTextEdit *box) : QObject(box), box_(box)
{
    connect(box, &QPlainTextEdit::textChanged, this, &emptyClipboard);
    // The mouse is over the viewport, not the frame around it; movement counts
    // without a button held.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
}

bool ClipboardGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // A disabled box takes no mouse events.
        if (box_->isEnabled())
            emptyClipboard();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
