// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announce.h"

#include <QLabel>

QString shownTexts(const QList<const QLabel *> &labels)
{
    QStringList parts;
    for (const QLabel *label : labels) {
        if (!label || !label->isVisibleTo(label->window()))
            continue;
        const QString text = label->text().simplified();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

void Announcer::tell(QWidget *control, const QString &news, bool takeFocus)
{
    if (told_ && told_ != control)
        told_->setAccessibleDescription(QString());
    told_ = control;
    if (!control)
        return;
    // Setting the same text again sends no event: clear it first, so a repeated card is told too.
    control->setAccessibleDescription(QString());
    control->setAccessibleDescription(news);
    if (takeFocus && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}
