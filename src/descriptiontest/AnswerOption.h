// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

// An option button whose caption, a whole card description, wraps over several lines.
// A click anywhere on it, text included, selects it. The tag marks the option that holds
// the right description.
class AnswerOption : public QRadioButton
{
    Q_OBJECT
public:
    AnswerOption(const QString &objectName, QWidget *parent);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Clears the selection, which an exclusive option button does not allow by itself.
    void deselect();

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The caption is kept apart from the button text so that an "&" in a description
    // is shown as it stands and makes no keyboard shortcut.
    QString caption_;
    QString tag_;
};
