// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestOptionsPanel.h"

#include "TestChoices.h"
#include "TestQuery.h"
#include "TestState.h"
#include "common/Controls.h"
#include "common/ClickableLabel.h"
#include "common/FrontStack.h"
#include "common/MessageService.h"
#include "common/Navigation.h"
#include "common/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace {

// Shown by refuse whenever a click would leave neither Description nor Keyword ticked.
const QString noTestKindMessage = QStringLiteral("You Have To Select Either Description Or Keyword For Test");
const QString noArcanaMessage =
    QStringLiteral("You have to Choose between Major Arcana and Minor Aracana to begin the Test!");
const QString noSuitMessage =
    QStringLiteral("You have to Select at least one suit of the Minor Aracana to begin the Test!");
const QString kindFollowsTypeMessage =
    QStringLiteral("You have to Choose between Keywords and Descriptions to begin the Test!");

// The suit boxes' captions, which are also the keys their choices are stored under.
const char *const suitKeys[] = {"Cups", "Wands", "Pentacles", "Swords"};

// Colour of the page-2 labels that do not belong to the chosen test type; paintTypeLabels uses it
// against Theme::gold.
const QColor inactiveLabel = Theme::silver;

// Lets a row's label in lblTestOptions_Click act like a click on its box by flipping the tick;
// which stored choice follows depends on how the box's own handler is wired.
void toggle(QCheckBox *box)
{
    box->setChecked(!box->isChecked());
}

} // namespace

// Maps page 1, 2 or 3 to its panel, so page 2 brings picTestOptions2 forward; any other number is
// ignored and the front page stays.
void TestOptionsPanel::showPage(int page)
{
    Panel *pages[] = {picTestOptions1, picTestOptions2, picTestOptions3};
    if (page >= 1 && page <= 3)
        pages_->bringToFront(pages[page - 1]);
}

// Reads the stored choices in a fixed order: the meaning options, Meaning, Keyword, Major, Minor,
// the four suits, Type, Level. It returns at the first value that does not parse, so every control
// after it keeps its current state.
void TestOptionsPanel::Test_Options()
{
    const SettingsStore &settings = settings_;
    const auto stored = [&settings](const char *key) { return settings.Get(Sections::Test, QString::fromLatin1(key)); };

    const std::pair<QRadioButton *, const char *> meaningOptions[] = {
        {opt11, "General"}, {opt22, "Reverse"}, {opt33, "Both"}};
    for (const auto &[option, key] : meaningOptions) {
        // Each meaning option needs its own stored flag; a single missing or unreadable flag stops
        // the whole load here.
        const auto selected = storedBool(stored(key));
        if (!selected)
            return;
        setOptionSelected(option, *selected);
    }

    const auto meaning = storedNumber(stored("Meaning"));
    if (!meaning)
        return;
    // Any non-zero Meaning ticks the box and enables the three meaning options; only 0 unticks and
    // disables them.
    chkMeaning1->setChecked(*meaning != 0);
    setMeaningOptionsEnabled(*meaning != 0);

    const auto keyword = storedNumber(stored("Keyword"));
    if (!keyword)
        return;
    // Only exactly 1 ticks Keyword, so a stored 2 unticks it.
    chkKeyword1->setChecked(*keyword == 1);

    const auto major = storedNumber(stored("Major"));
    if (!major)
        return;
    chkMajor1->setChecked(*major == 1);

    const auto minor = storedNumber(stored("Minor"));
    if (!minor)
        return;
    // A Minor value other than 0 or 1 leaves the Minor box and the suit boxes untouched, but
    // loading goes on.
    if (*minor == 1 || *minor == 0) {
        chkMinor1->setChecked(*minor == 1);
        for (QCheckBox *suit : chkGroup1)
            suit->setEnabled(*minor == 1);
    }

    // Suit i is read under suitKeys[i], so chkGroup1 is ordered Cups, Wands, Pentacles, Swords.
    // Unlike Minor, a suit value outside 0 and 1 stops the load.
    for (int i = 0; i < 4; ++i) {
        const auto state = storedNumber(stored(suitKeys[i]));
        if (!state || (*state != 0 && *state != 1))
            return;
        chkGroup1[i]->setChecked(*state == 1);
    }

    const auto type = storedNumber(stored("Type"));
    if (!type)
        return;
    // Type indexes optTestType1 directly: 0 is the description type and 1 the keyword type.
    // Out-of-range values are skipped.
    if (*type == 0 || *type == 1)
        optTestType1[*type]->setChecked(true);

    const auto level = storedNumber(stored("Level"));
    // Level 0 to 2 picks optDifficulty1[level]; a missing or out-of-range Level leaves the
    // difficulty as it was.
    if (level && *level >= 0 && *level <= 2)
        optDifficulty1[*level]->setChecked(true);
}

void TestOptionsPanel::resetLabelColours()
{
    // Paints as if the description type were chosen: labels 0 to 3 gold and label 4 silver.
    paintTypeLabels(true);
}

QString TestOptionsPanel::testQuery() const
{
    std::array<bool, 4> suits{};
    // A suit counts only if its box is ticked and enabled up to page 2. Suits left ticked while
    // Minor is unticked, and so disabled, drop out of the query.
    for (int i = 0; i < 4; ++i)
        suits[i] = chkGroup1[i]->isChecked() && chkGroup1[i]->isEnabledTo(picTestOptions2);
    // The Major Arcana comes from the stored "Major" choice, not from chkMajor1.
    return BuildTestQuery(testChoiceIsOne(settings_, QStringLiteral("Major")), suits);
}

void TestOptionsPanel::cmdTestNext1_Click()
{
    showPage(2);
    // Description type: Meaning is forced on with the General option and Keyword is forced off and
    // locked. Keyword type: the reverse, and the meaning options are locked.
    if (optTestType1[0]->isChecked()) {
        chkMeaning1->setEnabled(true);
        setMeaningOptionsEnabled(true);
        chkMeaning1->setChecked(true);
        chkKeyword1->setChecked(false);
        opt11->setChecked(true);
        chkKeyword1->setEnabled(false);
    } else {
        // The meaning option stays as it was, and so do the meaning flags.
        chkKeyword1->setEnabled(true);
        chkKeyword1->setChecked(true);
        chkMeaning1->setChecked(false);
        chkMeaning1->setEnabled(false);
        setMeaningOptionsEnabled(false);
    }
    // The page came forward before its controls were set up for the type; its first usable one may differ now.
    focusFirstControl(picTestOptions2);
}

void TestOptionsPanel::cmdTestNext2_Click()
{
    showPage(3);
}

void TestOptionsPanel::cmdTestBack2_Click()
{
    showPage(1);
}

void TestOptionsPanel::cmdTestBack3_Click()
{
    showPage(2);
}

void TestOptionsPanel::cmdTestNext3_Click()
{
    // The second type button is the keyword test, passed on as keywordTypeSelected.
    navigation_.startTest(testQuery(), optTestType1[1]->isChecked());
}

void TestOptionsPanel::optTestType1_Click(int index)
{
    // Stored as the index of the type button, which Test_Options reads back into optTestType1.
    store("Type", QString::number(index));
}

void TestOptionsPanel::opt11_Click()
{
    // After any of the three meaning handlers, exactly one of General, Reverse and Both is stored
    // as 1. For General, both TestState flags are cleared.
    store("General", QStringLiteral("1"));
    store("Reverse", QStringLiteral("0"));
    store("Both", QStringLiteral("0"));
    test_.ReverseOnly = false;
    test_.NormalAndReverse = false;
}

void TestOptionsPanel::opt22_Click()
{
    store("Reverse", QStringLiteral("1"));
    store("General", QStringLiteral("0"));
    store("Both", QStringLiteral("0"));
    // Reverse only: ReverseOnly is set and NormalAndReverse is cleared.
    test_.ReverseOnly = true;
    test_.NormalAndReverse = false;
}

void TestOptionsPanel::opt33_Click()
{
    store("Both", QStringLiteral("1"));
    store("General", QStringLiteral("0"));
    store("Reverse", QStringLiteral("0"));
    // Both meanings: NormalAndReverse is set and ReverseOnly is cleared.
    test_.NormalAndReverse = true;
    test_.ReverseOnly = false;
}

void TestOptionsPanel::chkMeaning1_Click()
{
    // At least one test kind must stay ticked. The box just unticked is ticked again and nothing
    // is stored.
    if (!chkMeaning1->isChecked() && !chkKeyword1->isChecked()) {
        refuse(noTestKindMessage);
        chkMeaning1->setChecked(true);
        return;
    }
    store("Meaning", checkText(chkMeaning1->isChecked()));
    // The three meaning options follow the Meaning box's tick.
    setMeaningOptionsEnabled(chkMeaning1->isChecked());
}

void TestOptionsPanel::chkKeyword1_Click()
{
    if (!chkMeaning1->isChecked() && !chkKeyword1->isChecked()) {
        refuse(noTestKindMessage);
        chkKeyword1->setChecked(true);
        return;
    }
    store("Keyword", checkText(chkKeyword1->isChecked()));
}

void TestOptionsPanel::chkMajor1_Click()
{
    // At least one arcana must stay ticked. Unticking the last one re-ticks it without storing.
    if (!chkMajor1->isChecked() && !chkMinor1->isChecked()) {
        refuse(noArcanaMessage);
        chkMajor1->setChecked(true);
        return;
    }
    store("Major", checkText(chkMajor1->isChecked()));
}

void TestOptionsPanel::chkMinor1_Click()
{
    if (!chkMajor1->isChecked() && !chkMinor1->isChecked()) {
        refuse(noArcanaMessage);
        chkMinor1->setChecked(true);
        return;
    }
    const bool ticked = chkMinor1->isChecked();
    store("Minor", checkText(ticked));
    // Choosing the Minor Arcana always brings the Cups into the choice, ticked or not.
    if (ticked)
        store(suitKeys[0], QStringLiteral("1"));
    // The suit boxes follow Minor's tick but keep their own ticks; testQuery skips them while they
    // are disabled.
    for (QCheckBox *suit : chkGroup1)
        suit->setEnabled(ticked);
}

void TestOptionsPanel::chkGroup1_Click(int index)
{
    // The click is stored first, then checked. Example: only Swords was ticked and is unticked, so
    // Swords is stored 0, then Cups is ticked and stored 1, and the stored set never ends without
    // a suit.
    store(suitKeys[index], checkText(chkGroup1[index]->isChecked()));
    for (QCheckBox *suit : chkGroup1)
        if (suit->isChecked())
            return;
    refuse(noSuitMessage);
    chkGroup1[0]->setChecked(true);
    store(suitKeys[0], QStringLiteral("1"));
}

void TestOptionsPanel::optDifficulty1_Click(int index)
{
    store("Level", QString::number(index));
}

void TestOptionsPanel::lblTestType_Click(int index)
{
    optTestType1[index]->setChecked(true);
    // Label 0 is the description type, so only index 0 paints the meaning labels gold.
    paintTypeLabels(index == 0);
}

void TestOptionsPanel::lblTestOptions_Click(int index)
{
    // Label index maps to: 0 the Meaning caption, 1 to 3 the meaning options, 4 Keyword, 5 Major,
    // 6 Minor, 7 to 10 the suits. For 0 and 4, the kind follows the test type, so clicking the
    // label of a ticked kind only refuses.
    switch (index) {
    case 0:
        if (chkMeaning1->isChecked())
            refuse(kindFollowsTypeMessage);
        break;
    case 1:
        opt11->setChecked(true);
        break;
    case 2:
        opt22->setChecked(true);
        break;
    case 3:
        opt33->setChecked(true);
        break;
    case 4:
        if (chkKeyword1->isChecked())
            refuse(kindFollowsTypeMessage);
        break;
    case 5:
        toggle(chkMajor1);
        break;
    case 6:
        toggle(chkMinor1);
        break;
    case 7:
    case 8:
    case 9:
    case 10:
        // Index 7 to 10 maps to chkGroup1[0] to [3]; for example, 9 toggles Pentacles.
        toggle(chkGroup1[index - 7]);
        break;
    default:
        break;
    }
}

void TestOptionsPanel::lblTestLevel_Click(int index)
{
    optDifficulty1[index]->setChecked(true);
}

void TestOptionsPanel::store(const char *key, const QString &value)
{
    // Every choice goes under the Test section, with its key read as Latin-1.
    settings_.Save(Sections::Test, QString::fromLatin1(key), value);
}

void TestOptionsPanel::refuse(const QString &message)
{
    // Each refusal is a critical message with a single OK button.
    messages_.show(message, MessageIcon::Critical, MessageButtons::Ok);
}

void TestOptionsPanel::setMeaningOptionsEnabled(bool enabled)
{
    for (QRadioButton *option : {opt11, opt22, opt33})
        option->setEnabled(enabled);
}

void TestOptionsPanel::paintTypeLabels(bool descriptionActive)
{
    // Labels 0 to 3 (the meaning caption and its options) are gold for the description type, and
    // label 4 (Keyword) is gold otherwise. Labels 5 to 10 are never repainted here.
    for (int i = 0; i < 4; ++i)
        Theme::setTextColour(lblTestOptions[i], descriptionActive ? Theme::gold : inactiveLabel);
    Theme::setTextColour(lblTestOptions[4], descriptionActive ? inactiveLabel : Theme::gold);
}
