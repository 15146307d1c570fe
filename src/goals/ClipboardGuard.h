// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPlainTextEdit;

// Keeps a text box's text off the clipboard: every change of its text and every mouse
// press, movement or release over it empties the system clipboard, so nothing can be
// pasted into it or carried away from it once the mouse comes back over it.
class ClipboardGuard : public QObject
{
    Q_OBJECT
public:
    // The guard lives as long as the box.
    static void install(QPlainTextEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ClipboardGuard(QPlainTextEdit *box);

    QPlainTextEdit *box_;
};
