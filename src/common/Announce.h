// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// The texts of the labels a sighted user sees, in the order given, joined into one sentence for
// a screen reader; labels that are hidden or empty are left out.
QString shownTexts(const QList<const QLabel *> &labels);

// Tells a screen reader what changed on a panel when a new card or question appears. The news
// becomes the accessible description of the control that has (or takes) the focus, so the
// reader speaks it with the control's name; a description changed under the focus is
// announced at once. The control told before loses its news, so none speaks out of date.
class Announcer
{
public:
    void tell(QWidget *control, const QString &news, bool takeFocus);

private:
    QPointer<QWidget> told_;
};
