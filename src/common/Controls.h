// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class ClickableLabel;
class QAbstractButton;
class QLabel;
class QRadioButton;
class QWidget;

// Building blocks the panels share.

// A gold label at the place (in pixels; an empty place leaves the geometry to the caller).
QLabel *goldLabel(const QString &name, const QString &text, const QRect &place, QWidget *parent, bool bold = false);

// A gold text that wraps inside its place, from the top-left corner.
QLabel *goldText(const QString &name, const QString &text, const QRect &place, QWidget *parent);

// A bare box with the gold label of its row: the label shows the caption after four
// blanks and acts on the box, also while the box is disabled; the box stays above the
// label so it takes its own clicks. Returns the label.
ClickableLabel *addCaptionedBox(QAbstractButton *box, const QString &boxName, const QString &labelName,
                                const QString &caption, const QRect &labelPlace, const QRect &boxPlace, QWidget *parent);

// Light boxes with dark marks stand out on the night background; disabled ones fade into it.
void paintBoxForNight(QAbstractButton *box);

// Selects or clears an option button; clearing works too, which an exclusive button refuses by itself.
void setOptionSelected(QRadioButton *option, bool selected);
