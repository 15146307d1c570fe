// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "ClickableLabel.h"
#include "Theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>

// An empty QRect skips setGeometry, leaving size and position to the caller or a layout.
QLabel *goldLabel(const QString &name, const QString &text, const QRect &place, QWidget *parent, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    if (!place.isEmpty())
        label->setGeometry(place);
    Theme::makeGold(label, bold);
    return label;
}

QLabel *goldText(const QString &name, const QString &text, const QRect &place, QWidget *parent)
{
    // Always non-bold; wrapping lets long text flow down within the given width.
    QLabel *label = goldLabel(name, text, place, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

ClickableLabel *addCaptionedBox(QAbstractButton *box, const QString &boxName, const QString &labelName,
                                const QString &caption, const QRect &labelPlace, const QRect &boxPlace, QWidget *parent)
{
    // The four leading blanks leave room at the label's start for the box, which is placed
    // separately at boxPlace.
    auto *label = new ClickableLabel(QStringLiteral("    ") + caption, parent);
    label->setObjectName(labelName);
    label->setGeometry(labelPlace);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(3); // a little air between the box and the words after the leading blanks
    label->setCursor(Qt::PointingHandCursor);
    Theme::makeGold(label);

    box->setParent(parent);
    box->setObjectName(boxName);
    // The box has no text of its own, so the caption becomes its accessible name.
    box->setAccessibleName(caption);
    box->setGeometry(boxPlace);
    paintBoxForNight(box);
    // Raised last, the box lies above the label where they overlap and takes its own clicks
    // instead of the label.
    box->raise();
    return label;
}

void paintBoxForNight(QAbstractButton *box)
{
    QPalette palette = box->palette();
    // Active and Inactive share colours, so the box looks the same whether or not its window is
    // active.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(246, 238, 214));
        palette.setColor(group, QPalette::Text, QColor(48, 24, 72));
        palette.setColor(group, QPalette::WindowText, QColor(48, 24, 72));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(112, 100, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(40, 30, 50));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(40, 30, 50));
    box->setPalette(palette);
}

void setOptionSelected(QRadioButton *option, bool selected)
{
    // Checking, or clearing an option that is not checked, needs nothing special.
    if (selected || !option->isChecked()) {
        option->setChecked(selected);
        return;
    }
    // An auto-exclusive button refuses to be unchecked while checked, so exclusivity is lifted for
    // this one call and then restored.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}
