// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's pages and controls, and how each control reaches its handler.
#include "TestOptionsPanel.h"

#include "WizardLook.h"
#include "common/Controls.h"
#include "common/ClickableLabel.h"
#include "common/EnterKey.h"
#include "common/FrontStack.h"
#include "common/Theme.h"
#include "common/Twips.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// Both sizes are in the units twRect takes; the box is a square this wide, and the caption label
// is rowLabelWidth wide.
constexpr int squareSize = 195;
constexpr int rowLabelWidth = 4800;

const QString chooseAndClickNext =
    QStringLiteral("Select the options below for which you would like to take the test and Click on Next.");

// Every page covers the same rectangle at the panel's origin, so the pages lie on top of one
// another and the stack decides which shows.
Panel *makePage(QWidget *wizard, const QString &name)
{
    auto *page = new Panel(name, wizard);
    page->setGeometry(twRect(0, 0, 8500, 6150));
    return page;
}

// For example, ("optTestType1", 1) gives "optTestType1_1".
QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Code that ticks a box runs its handler, exactly as a click does.
void onToggle(QCheckBox *box, QObject *context, std::function<void()> handler)
{
    // toggled fires on both ticking and unticking, but only when the state really changes, so
    // setChecked with the current state runs nothing. The handler is not given the new state.
    QObject::connect(box, &QCheckBox::toggled, context, [handler] { handler(); });
}

// An option's handler runs when it becomes selected, by a click or by code.
void onSelect(QRadioButton *option, QObject *context, std::function<void()> handler)
{
    // toggled fires for the option being left as well as the one being selected; keeping only the
    // selected one runs exactly one handler per change.
    QObject::connect(option, &QRadioButton::toggled, context, [handler](bool selected) {
        if (selected)
            handler();
    });
}

} // namespace

TestOptionsPanel::TestOptionsPanel(SettingsStore &settings, TestState &test, MessageService &messages,
                                   Navigation &navigation, QWidget *parent)
    : Panel(QStringLiteral("picTestOptions"), parent),
      settings_(settings),
      test_(test),
      messages_(messages),
      navigation_(navigation)
{
    // The pages are built first so that the stack created afterwards can be given them, in the
    // order they are added.
    buildTypePage();
    buildOptionsPage();
    buildLevelPage();
    pages_ = new FrontStack(this);
    for (Panel *page : {picTestOptions1, picTestOptions2, picTestOptions3})
        pages_->add(page);
    showPage(1);
}

ClickableLabel *TestOptionsPanel::addRow(QWidget *page, QAbstractButton *box, const QString &boxName,
                                         const QString &labelName, const QString &caption, int left, int top)
{
    // The box's square and the caption label share the same left and top, so the box sits at the
    // start of its caption's row.
    return addCaptionedBox(box, boxName, labelName, caption, twRect(left, top, rowLabelWidth, squareSize),
                        twRect(left, top, squareSize, squareSize), page);
}

void TestOptionsPanel::buildTypePage()
{
    picTestOptions1 = makePage(this, QStringLiteral("picTestOptions1"));
    Label3 = WizardLook::heading(picTestOptions1, QStringLiteral("Label3"), QStringLiteral("Select Test Type"), 120, 120);
    Label12 = WizardLook::guidance(picTestOptions1, QStringLiteral("Label12"), chooseAndClickNext, 120, 600, 720);

    const QString captions[] = {QStringLiteral("Description"), QStringLiteral("Keyword")};
    const int tops[] = {2130, 2490};
    for (int i = 0; i < 2; ++i) {
        optTestType1[i] = new QRadioButton(picTestOptions1);
        lblTestType[i] = addRow(picTestOptions1, optTestType1[i], indexedName("optTestType1", i),
                                indexedName("lblTestType", i), captions[i], 150, tops[i]);
        // The default is set before the handler is connected, so selecting Description here runs
        // no handler; the same order holds for the other defaults below.
        optTestType1[i]->setChecked(i == 0);
        onSelect(optTestType1[i], this, [this, i] { optTestType1_Click(i); });
        // A click on the caption runs the caption's own handler, which is separate from the
        // option's.
        connect(lblTestType[i], &ClickableLabel::clicked, this, [this, i] { lblTestType_Click(i); });
    }

    cmdTestNext1 = WizardLook::button(picTestOptions1, QStringLiteral("cmdTestNext1"), QStringLiteral("Next >>"), 6720, 5625);
    connect(cmdTestNext1, &QPushButton::clicked, this, [this] { cmdTestNext1_Click(); });
    // Pressing Enter on this page presses Next.
    pressOnEnter(picTestOptions1, {cmdTestNext1});
}

void TestOptionsPanel::buildOptionsPage()
{
    picTestOptions2 = makePage(this, QStringLiteral("picTestOptions2"));
    Label6 = WizardLook::heading(picTestOptions2, QStringLiteral("Label6"), QStringLiteral("Select Test Options"), 120, 120);
    Label13 = WizardLook::guidance(picTestOptions2, QStringLiteral("Label13"), chooseAndClickNext, 120, 600, 720);

    chkMeaning1 = new QCheckBox(picTestOptions2);
    // The three meaning options are the only radio buttons on this page, so Qt's auto-exclusivity
    // makes them one group; none is selected at start.
    opt11 = new QRadioButton(picTestOptions2);
    opt22 = new QRadioButton(picTestOptions2);
    opt33 = new QRadioButton(picTestOptions2);
    chkKeyword1 = new QCheckBox(picTestOptions2);
    chkMajor1 = new QCheckBox(picTestOptions2);
    chkMinor1 = new QCheckBox(picTestOptions2);
    for (int i = 0; i < 4; ++i)
        chkGroup1[i] = new QCheckBox(picTestOptions2);

    struct Row
    {
        QAbstractButton *box;
        QString name;
        const char *caption;
        int left;
        int top;
    };
    // The row order fixes the index that lblTestOptions_Click receives: 0 Show Description, 1 to 3
    // the meaning options, 4 Show Keyword, 5 Major, 6 Minor, 7 to 10 Cups, Wands, Pentacles and
    // Swords.
    const Row rows[] = {
        {chkMeaning1, QStringLiteral("chkMeaning1"), "Show Description", 120, 1560},
        {opt11, QStringLiteral("opt11"), "General Meaning Only", 570, 1800},
        {opt22, QStringLiteral("opt22"), "Reverse Meaning Only", 570, 2040},
        {opt33, QStringLiteral("opt33"), "Both General And Reverse Meaning", 570, 2280},
        {chkKeyword1, QStringLiteral("chkKeyword1"), "Show Keyword", 120, 2640},
        {chkMajor1, QStringLiteral("chkMajor1"), "Major Arcana", 120, 3015},
        {chkMinor1, QStringLiteral("chkMinor1"), "Minor Arcana", 120, 3405},
        {chkGroup1[0], indexedName("chkGroup1", 0), "Cups", 570, 3720},
        {chkGroup1[1], indexedName("chkGroup1", 1), "Wands", 570, 3990},
        {chkGroup1[2], indexedName("chkGroup1", 2), "Pentacles", 570, 4275},
        {chkGroup1[3], indexedName("chkGroup1", 3), "Swords", 570, 4545},
    };
    // The bound matches the eleven rows above, so lblTestOptions needs at least eleven slots.
    for (int i = 0; i < 11; ++i) {
        const Row &row = rows[i];
        lblTestOptions[i] = addRow(picTestOptions2, row.box, row.name, indexedName("lblTestOptions", i),
                                   QString::fromLatin1(row.caption), row.left, row.top);
        connect(lblTestOptions[i], &ClickableLabel::clicked, this, [this, i] { lblTestOptions_Click(i); });
    }


    // Major, Minor and every suit start ticked before onToggle connects their handlers, so these
    // defaults run no handler.
    chkMajor1->setChecked(true);
    chkMinor1->setChecked(true);
    for (QCheckBox *suit : chkGroup1)
        suit->setChecked(true);

    onToggle(chkMeaning1, this, [this] { chkMeaning1_Click(); });
    onSelect(opt11, this, [this] { opt11_Click(); });
    onSelect(opt22, this, [this] { opt22_Click(); });
    onSelect(opt33, this, [this] { opt33_Click(); });
    onToggle(chkKeyword1, this, [this] { chkKeyword1_Click(); });
    onToggle(chkMajor1, this, [this] { chkMajor1_Click(); });
    onToggle(chkMinor1, this, [this] { chkMinor1_Click(); });
    // Each suit's handler is given its index, 0 Cups through 3 Swords, as in the rows above.
    for (int i = 0; i < 4; ++i)
        onToggle(chkGroup1[i], this, [this, i] { chkGroup1_Click(i); });

    // Back and Next sit on the same row as Next on the first page, with Back to its left.
    cmdTestBack2 = WizardLook::button(picTestOptions2, QStringLiteral("cmdTestBack2"), QStringLiteral("<< Back"), 4920, 5625);
    cmdTestNext2 = WizardLook::button(picTestOptions2, QStringLiteral("cmdTestNext2"), QStringLiteral("Next >>"), 6720, 5625);
    connect(cmdTestBack2, &QPushButton::clicked, this, [this] { cmdTestBack2_Click(); });
    connect(cmdTestNext2, &QPushButton::clicked, this, [this] { cmdTestNext2_Click(); });
    pressOnEnter(picTestOptions2, {cmdTestNext2});
}

void TestOptionsPanel::buildLevelPage()
{
    picTestOptions3 = makePage(this, QStringLiteral("picTestOptions3"));
    Label4 = WizardLook::heading(picTestOptions3, QStringLiteral("Label4"), QStringLiteral("Select Test Level"), 120, 120);
    Label19 = WizardLook::guidance(
        picTestOptions3, QStringLiteral("Label19"),
        QStringLiteral("Now that you have memorized the tarot cards, it's time to test yourself."), 120, 600);
    Label11 = WizardLook::guidance(picTestOptions3, QStringLiteral("Label11"), chooseAndClickNext, 120, 960);
    Label14 = WizardLook::guidance(picTestOptions3, QStringLiteral("Label14"), QStringLiteral("Best of Luck!"), 120, 1320);

    const QString captions[] = {QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Advanced")};
    const int tops[] = {2355, 2670, 2985};
    for (int i = 0; i < 3; ++i) {
        optDifficulty1[i] = new QRadioButton(picTestOptions3);
        lblTestLevel[i] = addRow(picTestOptions3, optDifficulty1[i], indexedName("optDifficulty1", i),
                                 indexedName("lblTestLevel", i), captions[i], 120, tops[i]);
        // Beginner starts selected before its handler is connected, so no handler runs for it.
        optDifficulty1[i]->setChecked(i == 0);
        onSelect(optDifficulty1[i], this, [this, i] { optDifficulty1_Click(i); });
        connect(lblTestLevel[i], &ClickableLabel::clicked, this, [this, i] { lblTestLevel_Click(i); });
    }

    cmdTestBack3 = WizardLook::button(picTestOptions3, QStringLiteral("cmdTestBack3"), QStringLiteral("<< Back"), 4920, 5625);
    cmdTestNext3 = WizardLook::button(picTestOptions3, QStringLiteral("cmdTestNext3"), QStringLiteral("Next >>"), 6720, 5625);
    connect(cmdTestBack3, &QPushButton::clicked, this, [this] { cmdTestBack3_Click(); });
    connect(cmdTestNext3, &QPushButton::clicked, this, [this] { cmdTestNext3_Click(); });
    // As on the other pages, Enter presses this page's Next.
    pressOnEnter(picTestOptions3, {cmdTestNext3});
}
