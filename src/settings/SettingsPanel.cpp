// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPanel.h"

#include "PanelChoices.h"
#include "SettingsStore.h"
#include "StoredSections.h"
#include "common/Controls.h"
#include "common/ClickableLabel.h"
#include "common/MessageService.h"
#include "common/Navigation.h"
#include "common/Theme.h"
#include "common/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Shown by the handlers when a change would break a rule; the handler then ticks the cleared box
// again.
const QString descriptionOrKeyword = QStringLiteral("You Have To Select Between Description And Keyword");
const QString majorOrMinor = QStringLiteral("You Have To Select Either Major Arcana Or Minor Arcana");
const QString atLeastOneSuit = QStringLiteral("You Have To Select At Least One Minor Arcana");

// One row of choices: its bare box and the caption label drawn over the row.
struct ChoiceRow
{
    // name becomes the box's object name, caption the label text, and option picks a radio button
    // instead of a check box; left and top go to twRect.
    const char *name;
    const char *caption;
    bool option;
    int left;
    int top;
};

// In the order of the caption labels, which is also the order of the stored keys.
const ChoiceRow choiceRows[] = {
    {"chkMeaning", "Show Description", false, 330, 1440},
    {"opt1", "General Meaning Only", true, 780, 1740},
    {"opt2", "Reverse Meaning Only", true, 780, 2040},
    {"opt3", "Both General And Reverse Meaning", true, 780, 2340},
    {"chkKeyword", "Show Keyword", false, 330, 2625},
    {"chkMajor", "Major Arcana", false, 330, 2925},
    {"chkMinor", "Minor Arcana", false, 330, 3225},
    {"chkGroup_0", "Cups", false, 780, 3525},
    {"chkGroup_1", "Wands", false, 780, 3825},
    {"chkGroup_2", "Pentacles", false, 780, 4125},
    {"chkGroup_3", "Swords", false, 780, 4425},
};

// The box is square, and each caption label is as high as its box.
constexpr int boxSize = 195;
// The caption labels end at the same right edge, whichever column they start in.
constexpr int captionRight = 330 + 7335;

} // namespace

SettingsPanel::SettingsPanel(SettingsStore &settings, MessageService &messages, Navigation &navigation,
                             QWidget *parent)
    : Panel(QStringLiteral("picSettings"), parent), settings_(settings), messages_(messages), navigation_(navigation)
{
    // Handlers are connected last. buildChoices ticks boxes while later members are still null,
    // and a handler run then would read them.
    buildTexts();
    buildChoices();
    buildButtons();
    connectHandlers();
}

void SettingsPanel::buildTexts()
{
    Label16 = goldText(QStringLiteral("Label16"),
                       QStringLiteral("Here you can select the cards you want to practice / memorize. You can change "
                                      "these whenever you want or when you have cleared one objective."),
                       twRect(240, 120, 7785, 465), this);
    Label18 = goldText(QStringLiteral("Label18"),
                       QStringLiteral("In the Keywords Only Test, since the keywords for both upright and reversed "
                                      "cards are common, the position of cards will not be considered."),
                       twRect(240, 720, 7665, 465), this);
    Label21 = goldText(QStringLiteral("Label21"),
                       QStringLiteral("Also, in the memorizing process - the upright and reversed meanings and "
                                      "keywords for each tarot card - are shown on different screens."),
                       twRect(240, 4920, 7665, 495), this);
}

void SettingsPanel::buildChoices()
{
    // boxes_ and choiceRows both have eleven entries. Each caption label spans from its row's left
    // edge to captionRight, and its box is drawn at that same left edge.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const ChoiceRow &row = choiceRows[i];
        const QString caption = QString::fromLatin1(row.caption);

        QAbstractButton *box = row.option ? static_cast<QAbstractButton *>(new QRadioButton(this))
                                          : static_cast<QAbstractButton *>(new QCheckBox(this));
        lblCaptions[i] = addCaptionedBox(box, QString::fromLatin1(row.name), QStringLiteral("lblCaptions_%1").arg(i),
                                      caption, twRect(row.left, row.top, captionRight - row.left, boxSize),
                                      twRect(row.left, row.top, boxSize, boxSize), this);
        // Check boxes start ticked and options start cleared; selecting opt3 below then gives the
        // state firstStartChoices describes.
        box->setChecked(!row.option);
        boxes_[i] = box;
    }
    // These casts are right only while choiceRows keeps a check box at index 0, options at 1 to 3
    // and check boxes after them. Reordering the rows breaks them.
    chkMeaning = static_cast<QCheckBox *>(boxes_[0]);
    opt1 = static_cast<QRadioButton *>(boxes_[1]);
    opt2 = static_cast<QRadioButton *>(boxes_[2]);
    opt3 = static_cast<QRadioButton *>(boxes_[3]);
    chkKeyword = static_cast<QCheckBox *>(boxes_[4]);
    chkMajor = static_cast<QCheckBox *>(boxes_[5]);
    chkMinor = static_cast<QCheckBox *>(boxes_[6]);
    for (int i = 0; i < 4; ++i)
        chkGroup[i] = static_cast<QCheckBox *>(boxes_[7 + i]);
    opt3->setChecked(true);
}

void SettingsPanel::buildButtons()
{
    cmdMemorize = new QPushButton(QStringLiteral("Memorize Meaning / Keywords"), this);
    cmdMemorize->setObjectName(QStringLiteral("cmdMemorize"));
    cmdMemorize->setGeometry(twRect(220, 5520, 3960, 435));

    cmdSaveSettings = new QPushButton(QStringLiteral("Save Current Settings As Default"), this);
    cmdSaveSettings->setObjectName(QStringLiteral("cmdSaveSettings"));
    cmdSaveSettings->setGeometry(twRect(4305, 5520, 3960, 435));
}

void SettingsPanel::connectHandlers()
{
    // toggled, not clicked: a value set in code must run the handler as a click does.
    connect(chkMeaning, &QCheckBox::toggled, this, [this] { chkMeaning_Click(); });
    connect(chkKeyword, &QCheckBox::toggled, this, [this] { chkKeyword_Click(); });
    connect(chkMajor, &QCheckBox::toggled, this, [this] { chkMajor_Click(); });
    connect(chkMinor, &QCheckBox::toggled, this, [this] { chkMinor_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(chkGroup[i], &QCheckBox::toggled, this, [this, i] { chkGroup_Click(i); });
    for (int i = 0; i < static_cast<int>(lblCaptions.size()); ++i)
        connect(lblCaptions[i], &ClickableLabel::clicked, this, [this, i] { lblCaptions_Click(i); });
    // Starts the memorize run with whatever the panel shows now; nothing is saved first.
    connect(cmdMemorize, &QPushButton::clicked, this, [this] { navigation_.startMemorizeRun(); });
    connect(cmdSaveSettings, &QPushButton::clicked, this, [this] { cmdSaveSettings_Click(); });
}

void SettingsPanel::showError(const QString &text)
{
    messages_.show(text, MessageIcon::Critical, MessageButtons::Ok);
}

// Ticking the box again runs this handler once more through toggled, this time finding a box
// ticked. The outer call then goes on and enables the meaning options, which follow "Show
// Description".
void SettingsPanel::chkMeaning_Click()
{
    if (!chkMeaning->isChecked() && !chkKeyword->isChecked()) {
        showError(descriptionOrKeyword);
        chkMeaning->setChecked(true);
    }
    const bool showDescription = chkMeaning->isChecked();
    for (QRadioButton *option : {opt1, opt2, opt3})
        option->setEnabled(showDescription);
}

void SettingsPanel::chkKeyword_Click()
{
    if (!chkMeaning->isChecked() && !chkKeyword->isChecked()) {
        showError(descriptionOrKeyword);
        chkKeyword->setChecked(true);
    }
}

// Major and Minor are checked the same way from either handler; here Major is the box ticked
// again.
void SettingsPanel::chkMajor_Click()
{
    if (!chkMajor->isChecked() && !chkMinor->isChecked()) {
        showError(majorOrMinor);
        chkMajor->setChecked(true);
    }
}

void SettingsPanel::chkMinor_Click()
{
    if (!chkMinor->isChecked() && !chkMajor->isChecked()) {
        showError(majorOrMinor);
        // Ticking it again runs this handler once more, which enables the suits.
        chkMinor->setChecked(true);
        return;
    }
    for (QCheckBox *suit : chkGroup)
        suit->setEnabled(chkMinor->isChecked());
}

// The index is not used: any suit ticked is enough. Ticking Cups reruns this handler, which then
// returns early. The panel is then stored as the defaults at once.
void SettingsPanel::chkGroup_Click(int)
{
    for (QCheckBox *suit : chkGroup)
        if (suit->isChecked())
            return;
    showError(atLeastOneSuit);
    chkGroup[0]->setChecked(true);
    cmdSaveSettings_Click();
}

void SettingsPanel::lblCaptions_Click(int index)
{
    // An index outside the eleven boxes is ignored.
    if (index < 0 || index >= static_cast<int>(boxes_.size()))
        return;
    QAbstractButton *box = boxes_[static_cast<std::size_t>(index)];
    // A caption of an option only selects it, so clicking the selected one changes nothing. A
    // caption of a check box flips the box, which runs the box's handler through toggled.
    if (auto *option = qobject_cast<QRadioButton *>(box))
        option->setChecked(true);
    else
        box->setChecked(!box->isChecked());
}

void SettingsPanel::storePanelState(const char *section)
{
    SettingsStore &store = settings_;
    // Inside the batch each Save only updates the stored value: SettingsStore::Save writes the
    // file only at batch depth zero.
    SettingsStore::Batch batch(store);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QAbstractButton *box = boxes_[i];
        // Options and check boxes are written in their own text forms. PanelKeys[i] must name the
        // value of boxes_[i].
        const QString value = qobject_cast<const QRadioButton *>(box) ? optionText(box->isChecked())
                                                                       : checkText(box->isChecked());
        store.Save(section, PanelKeys[i], value);
    }
}

void SettingsPanel::cmdSaveSettings_Click()
{
    storePanelState(Sections::Settings);
}

void SettingsPanel::restoreDefaults()
{
    const SettingsStore &store = settings_;
    std::array<QString, 11> stored;
    PanelChoices current;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        stored[i] = store.Get(Sections::Settings, PanelKeys[i]);
        current[i] = boxes_[i]->isChecked();
    }
    // restoredChoices decides the whole result before any box is touched, so no handler sees a
    // half-restored panel.
    const RestoredChoices restored = restoredChoices(current, stored);
    // Ticks before clears: with every box the restore ticks already ticked, no clear on the way
    // breaks a rule, so each box's handler runs without a message the user did not cause.
    for (const bool tick : {true, false}) {
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            // Each pass sets only the boxes whose restored value matches that pass. With Cups the
            // only suit ticked, and Wands 1 and Cups 0 stored, Wands is ticked before Cups is
            // cleared. The other order would leave no suit ticked and bring up the message.
            if (restored.choices[i] != tick)
                continue;
            if (auto *option = qobject_cast<QRadioButton *>(boxes_[i]))
                setOptionSelected(option, tick);
            else
                boxes_[i]->setChecked(tick);
        }
    }
    // Storing the mended state means the next restore reads values that break no rule.
    if (restored.mended)
        cmdSaveSettings_Click();
}
