// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoalPanel.h"

#include "ClipboardGuard.h"
#include "GoalFile.h"
#include "GoalPicture.h"
#include "common/Controls.h"
#include "common/MessageService.h"
#include "common/Theme.h"
#include "common/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

// The boxes start empty and disabled; loadGoals fills them in a separate step. Each goal's
// controls come from buildGoal and are copied into the public pointers. After that, the goal's
// check is wired to its Check slot and its Save button to its cmdSave slot.
GoalPanel::GoalPanel(const QString &goalFolder, MessageService &messages, QWidget *parent)
    : Panel(QStringLiteral("picGoal"), parent), goalFolder_(goalFolder), messages_(messages)
{
    Label9 = goldLabel(QStringLiteral("Label9"),
                       QStringLiteral("Goals and Targets help you measure your achievements. This task of setting "
                                      "yourself goals will always help you in the long run. This helps you have a "
                                      "clear and focused dedication in pursuing your aims."),
                       twRect(120, 120, 7935, 615), this);
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10 = goldLabel(QStringLiteral("Label10"),
                        QStringLiteral("Set Your Goals Below. Tick the checkbox to enter your Goal."),
                        twRect(120, 1200, 7935, 255), this);

    // The second argument is the card's left edge, and everything else about the two cards is the
    // same. Goal 1's card spans 165 to 4165, so goal 2's card, starting at 4290, stands 125 to the
    // right of it.
    const GoalControls first = buildGoal({1, "Label27", "Label2"}, 165);
    picGoal1 = first.picture;
    Label27 = first.title;
    Check1 = first.check;
    Label2 = first.caption;
    txtGoal1 = first.box;
    cmdSave1 = first.save;
    // toggled fires whether the tick comes from the user or from code, so any change of the check
    // enables or disables the box.
    connect(Check1, &QCheckBox::toggled, this, &GoalPanel::Check1_Click);
    connect(cmdSave1, &QPushButton::clicked, this, &GoalPanel::cmdSave1_Click);

    const GoalControls second = buildGoal({2, "Label28", "Label1"}, 4290);
    picGoal2 = second.picture;
    Label28 = second.title;
    Check2 = second.check;
    Label1 = second.caption;
    txtGoal2 = second.box;
    cmdSave2 = second.save;
    connect(Check2, &QCheckBox::toggled, this, &GoalPanel::Check2_Click);
    connect(cmdSave2, &QPushButton::clicked, this, &GoalPanel::cmdSave2_Click);
}

// Only the card is placed on the panel; every other control is a child of the card, so its
// rectangle is measured from the card's corner. Each object name gets the goal number appended:
// goal 2 gives "picGoal2", "Check2", "txtGoal2" and "cmdSave2".
GoalPanel::GoalControls GoalPanel::buildGoal(const GoalNames &names, int left)
{
    const QString number = QString::number(names.goal);
    GoalControls controls{};

    controls.picture = new GoalPicture(QStringLiteral("picGoal") + number, this);
    controls.picture->setGeometry(twRect(left, 2280, 4000, 3135));
    controls.picture->setAccessibleDescription(QStringLiteral("Goal ") + number);
    QWidget *picture = controls.picture;

    // The title sits at the card's top (y 0). setTitle hands the label to the card, which centres
    // its frame's top edge on it and leaves a gap in the frame behind its text.
    controls.title = goldLabel(QString::fromLatin1(names.title), QStringLiteral("Goal ") + number,
                               twRect(120, 0, 615, 195), picture);
    controls.picture->setTitle(controls.title);

    controls.check = new QCheckBox(picture);
    controls.check->setObjectName(QStringLiteral("Check") + number);
    controls.check->setGeometry(twRect(120, 360, 200, 200));
    // Both goals have a box of this caption: the name says whose it is.
    controls.check->setAccessibleName(QStringLiteral("Goal ") + number + QStringLiteral(" Description"));
    // A light square, like the other panels' boxes, so the tick shows on the dark card.
    paintBoxForNight(controls.check);

    controls.caption = goldLabel(QString::fromLatin1(names.caption), QStringLiteral("Goal Description"),
                                 twRect(480, 363, 1410, 195), picture);

    // The box is wider than it is tall. It wraps and scrolls only vertically, which is why
    // hasUnbreakableRun decides the wrap mode when a goal is loaded.
    controls.box = new QPlainTextEdit(picture);
    controls.box->setObjectName(QStringLiteral("txtGoal") + number);
    controls.box->setGeometry(twRect(120, 600, 3375, 2000));
    controls.box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    controls.box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    controls.box->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { color: black; background-color: white; border: 1px solid rgb(150,115,20); }"
        "QPlainTextEdit:disabled { color: rgb(60,54,68); background-color: rgb(164,158,172); }"));
    controls.box->setAccessibleName(QStringLiteral("Goal ") + number);
    // A disabled box takes no typing; enableBox unlocks it only while the goal's check is ticked.
    controls.box->setEnabled(false);
    // Tab leaves the goal for the next control, so the keyboard is never caught in the box.
    controls.box->setTabChangesFocus(true);
    ClipboardGuard::install(controls.box);

    // Each Save has a letter of its own; Alt+S belongs to the toolbar's Settings.
    controls.save = new QPushButton(names.goal == 1 ? QStringLiteral("Sa&ve") : QStringLiteral("Sav&e"), picture);
    controls.save->setAccessibleName(QStringLiteral("Save Goal ") + number);
    controls.save->setObjectName(QStringLiteral("cmdSave") + number);
    controls.save->setGeometry(twRect(2640, 2640, 855, 375));
    return controls;
}

// For example, a folder "goals" and goal 2 give "goals/goal2.txt", with filePath supplying the
// separator. Any number is formatted, though only 1 and 2 are passed here.
QString GoalPanel::goalPath(int goal) const
{
    return QDir(goalFolder_).filePath(QStringLiteral("goal%1.txt").arg(goal));
}

void GoalPanel::loadGoals()
{
    loadGoal(1, txtGoal1);
    loadGoal(2, txtGoal2);
}

// The wrap mode is set before setPlainText, so the text is laid out once in the chosen mode rather
// than first in the box's previous one. A goal's tail beyond maxShownGoalLength is kept in
// heldBack_ at index goal − 1 (goal 1 → 0), ready for saveGoal.
void GoalPanel::loadGoal(int goal, QPlainTextEdit *box)
{
    const std::optional<QString> text = GoalFile(goalPath(goal)).load();
    // A file without text leaves the box as it is.
    if (!text || text->isEmpty())
        return;
    const ShownGoal parts = splitForShowing(*text);
    heldBack_[static_cast<std::size_t>(goal - 1)] = parts.heldBack;
    box->setWordWrapMode(hasUnbreakableRun(parts.shown) ? QTextOption::WrapAnywhere
                                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setPlainText(parts.shown);
    // An empty held-back part clears the tooltip, so a note left by an earlier, longer goal does
    // not linger.
    box->setToolTip(parts.heldBack.isEmpty() ? QString()
                                             : tr("Only the beginning of this goal is shown. The rest stays in "
                                                  "its file and is saved after what the box holds."));
}

void GoalPanel::Check1_Click()
{
    enableBox(Check1, txtGoal1);
}

void GoalPanel::Check2_Click()
{
    enableBox(Check2, txtGoal2);
}

// The check's current state is read rather than the toggled value. Focus moves into the box only
// when it is enabled; unticking leaves focus where it was.
void GoalPanel::enableBox(const QCheckBox *check, QPlainTextEdit *box)
{
    box->setEnabled(check->isChecked());
    if (check->isChecked())
        box->setFocus();
}

void GoalPanel::cmdSave1_Click()
{
    saveGoal(1, txtGoal1);
}

void GoalPanel::cmdSave2_Click()
{
    saveGoal(2, txtGoal2);
}

// The held-back tail is appended after the box's text, so a goal cut for showing is written whole.
// For example, 200000 shown characters plus a 50-character tail save as 200050 characters before
// GoalFile::save trims and converts them. Success shows nothing; on failure, the path in native
// separators and GoalFile's reason are shown, and the box keeps its text.
void GoalPanel::saveGoal(int goal, const QPlainTextEdit *box)
{
    const GoalFile file(goalPath(goal));
    QString reason;
    if (!file.save(box->toPlainText() + heldBack_[static_cast<std::size_t>(goal - 1)], reason))
        messages_.show(QStringLiteral("Goal %1 could not be saved to %2: %3.\n\nYour text is still in the box. "
                                      "Free some space or make the folder writable, then press Save again.")
                                 .arg(goal)
                                 .arg(QDir::toNativeSeparators(file.path()), reason),
                             MessageIcon::Critical, MessageButtons::Ok);
}
