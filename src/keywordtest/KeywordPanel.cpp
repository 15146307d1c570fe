// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordPanel.h"

#include "KeywordGrid.h"
#include "KeywordReport.h"
#include "carddata/CardDatabase.h"
#include "carddata/CardPictureBox.h"
#include "carddata/CardPictures.h"
#include "common/Announce.h"
#include "common/Controls.h"
#include "common/ClickableLabel.h"
#include "common/EnterKey.h"
#include "common/MessageService.h"
#include "common/Navigation.h"
#include "common/RandomSource.h"
#include "common/Theme.h"
#include "common/Twips.h"
#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"
#include "testsetup/CardDraw.h"
#include "testsetup/ReportLayout.h"
#include "testsetup/TestState.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// Keyword rows stand in two columns of ten, 345 twips apart.
QRect keywordBoxPlace(int index)
{
    // For example, index 13 is row 3 of the second column: y = 1710 + 345 × 3 = 2745. The second
    // column starts 30 higher than the first.
    const int row = index % 10;
    return index < 10 ? twRect(2400, 1740 + 345 * row, 195, 195) : twRect(5460, 1710 + 345 * row, 195, 195);
}

// Each caption sits 225 to the right of its box and 15 above it, in both columns.
QRect keywordTextPlace(int index)
{
    const int row = index % 10;
    return index < 10 ? twRect(2625, 1725 + 345 * row, 2685, 225) : twRect(5685, 1695 + 345 * row, 2685, 225);
}

// The instruction's run of blanks is measured in the font it is drawn with, so the number
// stands inside the gap whatever the font's widths are.
void centreOverTheGap(QLabel *number, const QLabel *instruction)
{
    // The gap is the first run of six blanks in the instruction. start is the width of the text
    // before that run. The centre adds the label's x, its margin and half the run's width, and the
    // number is moved so its own centre lands there, keeping its y.
    const QString text = instruction->text();
    const QString blanks(6, QLatin1Char(' '));
    const QFontMetricsF metrics(instruction->font());
    const qreal start = metrics.horizontalAdvance(text.left(text.indexOf(blanks)));
    const qreal centre = instruction->x() + instruction->margin() + start + metrics.horizontalAdvance(blanks) / 2;
    number->move(qRound(centre - number->width() / 2.0), number->y());
}

// Gold squares that stay readable on the night-sky background.
const char *const keywordBoxLook =
    "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid rgb(255,199,6);"
    " background-color: rgb(20,14,28); }"
    "QCheckBox::indicator:hover { border-color: rgb(255,230,140); }"
    "QCheckBox::indicator:checked { background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5,"
    " fy:0.5, stop:0 rgb(255,199,6), stop:0.55 rgb(255,199,6), stop:0.65 rgb(20,14,28)); }";

} // namespace

// All controls are built once, in createControls. The references are held for the panel's
// lifetime.
KeywordPanel::KeywordPanel(const SettingsStore &settings, CardData &cards, TestState &test, RandomSource &random,
                           MessageService &messages, Navigation &navigation, QWidget *parent)
    : Panel(QStringLiteral("picKeywords"), parent),
      settings_(settings),
      cards_(cards),
      test_(test),
      random_(random),
      messages_(messages),
      navigation_(navigation)
{
    createControls();
}

void KeywordPanel::createControls()
{
    // A style sheet set on the panel reaches every QCheckBox child, including the boxes created
    // later in this method.
    setStyleSheet(QString::fromLatin1(keywordBoxLook));

    // The run of blanks after "Select" leaves room for lblCountQuestions.
    Label15 = goldLabel(QStringLiteral("Label15"),
                        QStringLiteral("Look at the image and the keywords. Select      keywords which you feel are "
                                       "appropriate. Then Click on Next Keyword. "),
                        twRect(120, 120, 8175, 495), this);
    Label15->setWordWrap(true);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblCountQuestions = goldLabel(QStringLiteral("lblCountQuestions"), QStringLiteral("7"),
                                  twRect(3950, 80, 255, 255), this);
    lblCountQuestions->setFont(Theme::textFont(12, true));
    lblCountQuestions->setAlignment(Qt::AlignCenter);
    // This must come after Label15 has its final text, font and position, since the gap is
    // measured from them.
    centreOverTheGap(lblCountQuestions, Label15);

    lblNameOfCard = goldLabel(QStringLiteral("lblNameOfCard"), QStringLiteral("knight of pentacles"),
                              twRect(120, 1080, 1890, 195), this);
    lblNameOfCard->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    picShow = new CardPictureBox(QStringLiteral("picShow"), this);
    picShow->setGeometry(twRect(240, 1440, 1605, 2820));

    lblMaxKeyword = goldLabel(QStringLiteral("lblMaxKeyword"), QStringLiteral("You must choose 3 keywords"),
                              twRect(2430, 1080, 4395, 255), this);

    // Each lambda captures its own index i, so a box or a caption reports which row it is. The
    // event filter gives every box the arrow-key movement handled in eventFilter.
    for (int i = 0; i < KeywordBoxCount; ++i) {
        chkKeywords[i] = new QCheckBox(this);
        chkKeywords[i]->setObjectName(QStringLiteral("chkKeywords_%1").arg(i));
        chkKeywords[i]->setGeometry(keywordBoxPlace(i));
        connect(chkKeywords[i], &QCheckBox::toggled, this, [this, i] { chkKeywords_Click(i); });
        chkKeywords[i]->installEventFilter(this);

        lblKeywords[i] = new ClickableLabel(QStringLiteral("Label8"), this);
        lblKeywords[i]->setObjectName(QStringLiteral("lblKeywords_%1").arg(i));
        lblKeywords[i]->setGeometry(keywordTextPlace(i));
        Theme::makeGold(lblKeywords[i]);
        connect(lblKeywords[i], &ClickableLabel::clicked, this, [this, i] { lblKeywords_Click(i); });
    }

    lblQCount = goldLabel(QStringLiteral("lblQCount"), QStringLiteral("Question 78 of 78"),
                          twRect(210, 4830, 1710, 195), this);
    lblQCount->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Command1 = new QPushButton(QStringLiteral("Next Keyword"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twRect(6450, 5400, 1710, 375));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    pressOnEnter(this, {Command1});
}

// The box's index is its position in chkKeywords. Anything other than an arrow key pressed on a
// keyword box goes to Panel. An arrow press is always consumed, even when neighbourKeywordBox
// finds no box that way.
bool KeywordPanel::eventFilter(QObject *watched, QEvent *event)
{
    const auto box = std::find(chkKeywords.begin(), chkKeywords.end(), watched);
    if (event->type() != QEvent::KeyPress || box == chkKeywords.end())
        return Panel::eventFilter(watched, event);
    const auto key = static_cast<Qt::Key>(static_cast<QKeyEvent *>(event)->key());
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return Panel::eventFilter(watched, event);
    // At the edge of the boxes the focus stays where it is rather than leaving the question.
    const int next = neighbourKeywordBox(static_cast<int>(box - chkKeywords.begin()), key, test_.LastKeywordBox);
    if (next >= 0)
        chkKeywords[next]->setFocus(Qt::TabFocusReason);
    return true;
}

// No recordset, or one whose count is unknown, counts as an empty set. recordAndAskNext treats
// that as the end of the test.
int KeywordPanel::cardSetSize() const
{
    const RecordsetPtr &cards = cards_.rsCards;
    return cards ? cards->RecordCount().value_or(0) : 0;
}

// recordAndAskNext lets window events run while a card is drawn, and a second click arriving then
// returns here at once. showProgress is called only after pressing_ is cleared, because on the
// last question it presses Command1 again in code, and that press must not be refused.
void KeywordPanel::Command1_Click()
{
    if (pressing_)
        return;
    pressing_ = true;
    const bool asked = recordAndAskNext();
    pressing_ = false;
    if (asked)
        showProgress();
}

// Command1 is disabled first and comes back only when chkKeywords_Click sees the right number of
// ticks. With 78 cards, the press that makes QuestionNumber 79 records answer 78 and builds one
// more question. showProgress then presses in code, making it 80, and since 80 − 1 > 78, the test
// ends.
bool KeywordPanel::recordAndAskNext()
{
    TestState &test = test_;
    Command1->setEnabled(false);
    ++test.QuestionNumber;

    const int questions = cardSetSize();
    const bool lastAnswerRecorded = !test.FirstQuestion && test.QuestionNumber - 1 > questions
                                    && LongArrayIsDimensioned(test.AskedCardIDs);
    // A card set that cannot be read has no question to ask: the test ends at once.
    if (questions == 0 || lastAnswerRecorded) {
        endTest();
        return false;
    }

    // recordAnswer runs before the draw, so drawNextCard receives AskedCardIDs with the answered
    // card already in it. markAnswer runs after the draw but before BuildKeywordQuestion resets
    // the boxes. On the first press, FirstQuestion skips both, since nothing has been answered
    // yet.
    if (!test.FirstQuestion)
        recordAnswer();
    // Held here, so a task that replaces the shared card set while events run cannot pull it away.
    const RecordsetPtr cards = cards_.rsCards;
    test.CurrentCardID = drawNextCard(*cards, test.CurrentCardID, test.AskedCardIDs, random_,
                                      [] { QCoreApplication::processEvents(); });
    if (!test.FirstQuestion)
        markAnswer();
    BuildKeywordQuestion();
    // FirstQuestion is cleared only after the question is built, so markAnswer above was skipped
    // on the first press.
    test.FirstQuestion = false;
    // A new question starts at its first keyword, where the user picks from.
    chkKeywords[0]->setFocus(Qt::OtherFocusReason);
    return true;
}

// All three arrays grow by one together, so index k names the same question in each. The new card
// ID is CurrentCardID, which still holds the card just answered.
void KeywordPanel::recordAnswer()
{
    TestState &test = test_;
    test.AskedCardIDs.grow();
    test.AnswerResults.grow();
    test.ReversedFlags.grow();
    test.AskedCardIDs.last() = test.CurrentCardID;
}

// The boxes still hold the question just answered.
void KeywordPanel::markAnswer()
{
    TestState &test = test_;
    // QuestionReversed still belongs to the answered question; BuildKeywordQuestion resets it only
    // later. One is counted for each correct slot whose box is ticked. For example, correct slots
    // {2, 5, 11} with ticks on 2 and 11 add 2.
    test.ReversedFlags.set(test.ReversedFlags.upperBound(), test.QuestionReversed);
    for (const qint32 slot : test.CorrectKeywordSlots)
        if (slot >= 0 && slot < KeywordBoxCount && chkKeywords[slot]->isChecked())
            ++test.AnswerResults.last();
}

// This runs after every press that asked a question. It shows the progress, relabels the button on
// the last question and announces the new question from the first box.
void KeywordPanel::showProgress()
{
    const TestState &test = test_;
    const int questions = cardSetSize();
    if (test.QuestionNumber > questions) {
        // The press that recorded the last answer: a press in code ends the test.
        lblQCount->setText(QString());
        for (int i = 0; i < 3; ++i)
            chkKeywords[i]->setChecked(true);
        Command1_Click();
        return;
    }
    // For example, "5 of 78". At 78 of 78 the button reads "Display Result", and the next press
    // records the last answer.
    lblQCount->setText(QStringLiteral("%1 of %2").arg(test.QuestionNumber).arg(questions));
    if (test.QuestionNumber == questions)
        Command1->setText(QStringLiteral("Display Result"));
    // The card name, progress and pick count are passed together with the first box, which already
    // holds focus.
    announcer_.tell(chkKeywords[0], shownTexts({lblNameOfCard, lblQCount, lblMaxKeyword}), true);
}

// The report is written into its panel before navigation_ ends the test.
void KeywordPanel::endTest()
{
    WriteKeywordReport();
    navigation_.endTest();
}

// Only boxes 0 to LastKeywordBox are counted. The number to pick is LastCorrectSlot + 1, so
// LastCorrectSlot 2 means 3. Undoing an extra tick fires toggled again; this call re-enters with
// the count back at the limit and re-enables Command1 before the message is shown.
void KeywordPanel::chkKeywords_Click(int index)
{
    if (index < 0 || index >= KeywordBoxCount)
        return;
    const TestState &test = test_;
    int ticked = 0;
    for (int i = 0; i <= test.LastKeywordBox && i < KeywordBoxCount; ++i)
        if (chkKeywords[i]->isChecked())
            ++ticked;
    const int toPick = test.LastCorrectSlot + 1;

    if (ticked == toPick) {
        // During a press the button stays disabled until the press is over.
        if (!pressing_) {
            Command1->setEnabled(true);
            Command1->setFocus();
        }
    } else if (ticked > toPick) {
        chkKeywords[index]->setChecked(false);
        messages_.show(QStringLiteral("You can select only %1 keywords.\r\n"
                                            "Please unselect one before selecting another keyword")
                                 .arg(toPick),
                             MessageIcon::Exclamation, MessageButtons::Ok);
        // The user goes on from the box the refused tick was made on.
        chkKeywords[index]->setFocus(Qt::OtherFocusReason);
    } else {
        Command1->setEnabled(false);
    }
}

// The box's toggled signal calls chkKeywords_Click, so a click on a caption obeys the same tick
// limit as a click on the box.
void KeywordPanel::lblKeywords_Click(int index)
{
    if (index < 0 || index >= KeywordBoxCount)
        return;
    chkKeywords[index]->setChecked(!chkKeywords[index]->isChecked());
}

// The Level setting fixes how many boxes are in use and how many keywords are to be picked. Both
// values are stored in the test state, where chkKeywords_Click, eventFilter and markAnswer read
// them.
void KeywordPanel::BuildKeywordQuestion()
{
    TestState &test = test_;
    test.QuestionReversed = false;

    const KeywordLevel level = keywordLevel(settings_.Get(Sections::Test, QStringLiteral("Level")));
    test.LastKeywordBox = level.LastKeywordBox;
    test.LastCorrectSlot = level.LastCorrectSlot;
    const QString toPick = QString::number(level.keywordsToPick());
    lblMaxKeyword->setText(QStringLiteral("You must choose %1 keywords").arg(toPick));
    lblCountQuestions->setText(toPick);

    for (int i = 0; i < KeywordBoxCount; ++i) {
        const bool inUse = i <= level.LastKeywordBox;
        // Every box is unticked before boxes past LastKeywordBox are hidden and disabled, so no
        // tick left from the previous question survives in a hidden box.
        chkKeywords[i]->setChecked(false);
        chkKeywords[i]->setEnabled(inUse);
        chkKeywords[i]->setVisible(inUse);
        lblKeywords[i]->setVisible(inUse);
    }

    // The filter on CurrentCardID makes the name and the picture read the drawn card's row. It is
    // cleared at the end, so later reads see the whole set again.
    const RecordsetPtr cards = cards_.rsCards;
    if (cards) {
        cards->MoveFirst();
        cards->setFilterId(test.CurrentCardID);
        if (const auto name = cards->text(QStringLiteral("Name")))
            lblNameOfCard->setText(*name);
    }
    ShowKeywordPicture();

    // The correct slots are stored for markAnswer, which scores them on the next press. Every
    // caption also becomes its box's accessible name.
    const KeywordQuestion question =
        composeKeywordQuestion(cards_.cnCards, test.CurrentCardID, level, random_);
    test.CorrectKeywordSlots = question.correctSlots;
    for (int i = 0; i < KeywordBoxCount; ++i) {
        lblKeywords[i]->setText(question.captions[i]);
        chkKeywords[i]->setAccessibleName(question.captions[i]);
    }

    if (cards)
        cards->clearFilter();
}

// With no card set, a static empty Recordset stands in, so LoadFieldPicture always has a recordset
// to read.
void KeywordPanel::ShowKeywordPicture()
{
    static const Recordset noCards;
    const RecordsetPtr cards = cards_.rsCards;
    LoadFieldPicture(picShow, cards ? *cards : noCards, QStringLiteral("PictureData"));
    // Only the picture shows the reversed choice; keywords and report stay those of an upright card.
    if (test_.ReverseOnly)
        TurnPicture180(picShow);
    picShow->describeCard(lblNameOfCard->text(), test_.ReverseOnly);
}

// The k-th answer pairs the k-th asked card's name with the k-th reversed flag and result.
// keywordReport also takes the set size, the picks per question and the running CorrectCount, and
// the count it returns is stored back before the report is shown.
void KeywordPanel::WriteKeywordReport()
{
    TestState &test = test_;
    const QStringList names = ReportLayout::askedCardNames(cards_.cnCards, test.AskedCardIDs);
    std::vector<KeywordAnswer> answers;
    for (int k = 0; k < names.size(); ++k)
        answers.push_back({names[k], test.ReversedFlags.value(k), test.AnswerResults.value(k)});
    const KeywordReport report = keywordReport(answers, cardSetSize(), test.LastCorrectSlot + 1, test.CorrectCount);
    test.CorrectCount = report.correctCount;

    navigation_.showReport({ReportView::Test::Keyword, report.text, report.scoreLine, {}});
}
