// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include "AnswerOption.h"
#include "BothMeaningsQuestion.h"
#include "DescriptionReports.h"
#include "OptionFrame.h"
#include "QuestionCycle.h"
#include "carddata/CardDatabase.h"
#include "carddata/CardPictureBox.h"
#include "carddata/CardPictures.h"
#include "common/AboutPanel.h"
#include "common/CardList.h"
#include "common/Controls.h"
#include "common/EnterKey.h"
#include "common/FrontStack.h"
#include "common/Navigation.h"
#include "common/RandomSource.h"
#include "common/Theme.h"
#include "common/Twips.h"
#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"
#include "testsetup/CardDraw.h"
#include "testsetup/ReportLayout.h"
#include "testsetup/TestState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

const QString programTitle = QStringLiteral("Vestral");
const QString rightTag = QStringLiteral("True");
const QString pictureField = QStringLiteral("PictureData");

// Twips from the top of the option container. Option i lies inside frame i, which starts at 2220 *
// i: option 2 spans 4515 to 6415 inside frame 2, which spans 4440 to 6440.
constexpr int optionTops[OptionSlots] = {60, 2300, 4515, 6735, 8940, 11160, 13365};
// Also sets the scroll area's bottom, so the options reach the window's lower edge.
constexpr int windowHeight = 8100;
constexpr int optionsTop = 840;
constexpr int optionsWidth = 9500;

const QString questionButtonStyle = QStringLiteral(
    "QPushButton { background-color: rgb(255,199,6); color: black; font-weight: bold;"
    " border: 1px solid rgb(150,115,20); border-radius: 3px; padding: 0px; }"
    "QPushButton:hover { background-color: rgb(255,215,70); }"
    "QPushButton:pressed { background-color: rgb(220,170,0); }"
    "QPushButton:disabled { background-color: rgb(120,96,30); color: rgb(40,32,10); }"
    "QPushButton:focus { border: 1px solid white; }");

QString progressText(int number, int total)
{
    return QStringLiteral("%1 of %2").arg(number).arg(total);
}

// Position in a text box after the text, where each CR LF is one line break.
int caretPositionAfter(const QString &text)
{
    // For "ab\r\ncd", 6 characters less 1 pair gives 5.
    return static_cast<int>(text.size() - text.count(QStringLiteral("\r\n")));
}

QPushButton *questionButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Both question buttons get this one rectangle; the FrontStack decides which of them shows.
    button->setGeometry(twRect(240, 5130, 1545, 345));
    button->setFont(Theme::textFont(8, true));
    button->setStyleSheet(questionButtonStyle);
    return button;
}

} // namespace

TestWindow::TestWindow(const SettingsStore &settings, CardData &cards, CardList &cardList, TestState &test,
                       RandomSource &random, Navigation &navigation, QWidget *parent)
    : QWidget(parent),
      settings_(settings),
      cards_(cards),
      cardList_(cardList),
      test_(test),
      random_(random),
      navigation_(navigation)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("Vestral v1.0"));
    // As high as the frame's client area, so the frame itself never scrolls.
    setFixedSize(tw(12000), tw(windowHeight));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    Label1 = goldLabel(QStringLiteral("Label1"),
                       QStringLiteral("Look at the image and the description. Select one option which you feel is "
                                      "the appropriate answer. Then Click on Next Question. "),
                       twRect(2280, 120, 9435, 435), this);
    Label1->setWordWrap(true);

    // Placeholder; each built question sets the card's name here.
    lblCardName = goldLabel(QStringLiteral("lblCardName"), QStringLiteral("knight of pentacles"),
                            twRect(60, 840, 1890, 195), this, true);
    lblCardName->setAlignment(Qt::AlignCenter);

    picResult = new CardPictureBox(QStringLiteral("picResult"), this);
    picResult->setGeometry(twRect(180, 1200, 1605, 2820));
    picResult->setFocusPolicy(Qt::ClickFocus);

    lblIsReversed = goldLabel(QStringLiteral("lblIsReversed"), QStringLiteral("Reversed"),
                              twRect(540, 4140, 945, 195), this, true);
    lblIsReversed->setAlignment(Qt::AlignCenter);

    // Placeholder; replaced by the progress text of each question.
    lblQCount = new QLabel(QStringLiteral("Question 78 of 78"), this);
    lblQCount->setObjectName(QStringLiteral("lblQCount"));
    lblQCount->setGeometry(twRect(150, 4590, 1710, 195));
    lblQCount->setFont(Theme::textFont(8, true));
    lblQCount->setAlignment(Qt::AlignCenter);
    lblQCount->setAutoFillBackground(true);
    QPalette navy = lblQCount->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    lblQCount->setPalette(navy);
    Theme::setTextColour(lblQCount, Theme::gold);

    // Creates descriptionScroll. It must come before the About stack below, which adds
    // descriptionScroll and would otherwise receive a null pointer.
    buildOptions();

    cmdNextQuestion = questionButton(QStringLiteral("cmdNextQuestion"), QStringLiteral("Next Question"), this);
    connect(cmdNextQuestion, &QPushButton::clicked, this, [this] { cmdNextQuestion_Click(); });
    cmdNormalReverse = questionButton(QStringLiteral("cmdNormalReverse"), QStringLiteral("Command1"), this);
    connect(cmdNormalReverse, &QPushButton::clicked, this, [this] { cmdNormalReverse_Click(); });
    // The test start brings the run's own button forward; that moves no focus.
    questionButtons_ = new FrontStack(this, FrontStack::Focus::Stays);
    questionButtons_->add(cmdNextQuestion);
    questionButtons_->add(cmdNormalReverse);
    pressOnEnter(this, {cmdNextQuestion, cmdNormalReverse});

    picAbout = new AboutPanel(this);
    picAbout->setGeometry(twRect(1750, 1605, 8500, 6150));
    connect(picAbout, &AboutPanel::okClicked, this, [this] { cmdOK_Click(); });
    // The About panel and the options share one place: Form_Load brings the options forward,
    // showAbout brings the panel forward, and cmdOK_Click sends it back.
    questionOrAbout_ = new FrontStack(this);
    questionOrAbout_->add(picAbout);
    questionOrAbout_->add(descriptionScroll);
}

void TestWindow::buildOptions()
{
    descriptionScroll = new QScrollArea(this);
    descriptionScroll->setObjectName(QStringLiteral("descriptionScroll"));
    descriptionScroll->setFrameShape(QFrame::NoFrame);
    // The options are the stops; the area around them is none (a screen reader would find it unnamed).
    descriptionScroll->setFocusPolicy(Qt::NoFocus);
    descriptionScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    descriptionScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    descriptionScroll->setPalette(palette());
    // The scroll bar's width is added to the area, so the options keep their full 9500 twips when
    // the bar appears.
    const int scrollBar = descriptionScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, descriptionScroll);
    descriptionScroll->setGeometry(tw(2160), tw(optionsTop), tw(optionsWidth) + scrollBar,
                                   tw(windowHeight) - tw(optionsTop));

    picDescContainer = new QWidget;
    picDescContainer->setObjectName(QStringLiteral("picDescContainer"));
    // 15500 twips hold all seven frames, the last from 13320 to 15320. presentOptions resizes the
    // container to the options in use.
    picDescContainer->resize(tw(optionsWidth), tw(15500));
    picDescContainer->setAutoFillBackground(true);
    picDescContainer->setPalette(palette());
    descriptionScroll->setWidget(picDescContainer);

    for (int i = 0; i < OptionSlots; ++i) {
        Shape1[i] = new OptionFrame(QStringLiteral("Shape1_%1").arg(i), picDescContainer);
        Shape1[i]->setGeometry(twRect(120, 2220 * i, 9255, 2000));
    }
    // The options come after their frames, so they lie above them.
    for (int i = 0; i < OptionSlots; ++i) {
        optAnswer[i] = new AnswerOption(QStringLiteral("optAnswer_%1").arg(i), picDescContainer);
        optAnswer[i]->setGeometry(twRect(180, optionTops[i], 9105, 1900));
        // Runs for a click and for a selection made in code; not when the option is deselected.
        connect(optAnswer[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                optAnswer_Click(i);
        });
        // Lets eventFilter scroll an option into view when it takes the focus.
        optAnswer[i]->installEventFilter(this);
    }
}

void TestWindow::Form_Load()
{
    // The connection is opened before the recordset that uses it.
    cards_.openConnection();
    OpenRecordset(cards_.rsCards, cards_.cnCards, test_.TestQuery);
    questionOrAbout_->bringToFront(descriptionScroll);
}

OptionRange TestWindow::levelRange() const
{
    // A level that is stored as no number gives the three-option range.
    return optionRangeForLevel(storedNumber(settings_.Get(Sections::Test, QStringLiteral("Level"))));
}

int TestWindow::questionCount()
{
    const RecordsetPtr &cardSet = cards_.rsCards;
    if (!cardSet)
        return 0;
    // BuildDescriptionQuestion filters the set to one card; a filter left on would shrink the
    // count to the rows it lets through. No set, or no known count, gives 0.
    cardSet->clearFilter();
    return cardSet->RecordCount().value_or(0);
}

void TestWindow::showOptions(const OptionRange &range,
                             const std::array<std::optional<QString>, OptionSlots> &captions, int taggedOption)
{
    for (int i = 0; i < OptionSlots; ++i) {
        AnswerOption *option = optAnswer[i];
        const bool used = range.contains(i);
        // Cleared first, so no choice from the last question carries over. Deselecting fires
        // toggled with false, which the handler ignores.
        option->deselect();
        option->setEnabled(used);
        option->setVisible(used);
        Shape1[i]->setVisible(used);
        // Only an option in use can carry the tag. A taggedOption of -1, or a scoringOption of -1
        // when the description could not be read, tags none, so no answer to that question can
        // count as right.
        option->setTag(used && i == taggedOption ? rightTag : QString());
        // An option whose caption has no value keeps its old text.
        if (used && captions[i])
            option->setCaption(*captions[i]);
    }
}

void TestWindow::optAnswer_Click(int index)
{
    TestState &test = test_;
    if (test.NormalAndReverse) {
        // The answer of this run is the text chosen last before the press.
        const int question = test.BothQuestionCount - 1;
        if (question >= 0) {
            // ChosenAnswers grows to reach this index. A later choice for the same question
            // overwrites the earlier one.
            if (question >= static_cast<int>(test.ChosenAnswers.size()))
                test.ChosenAnswers.resize(static_cast<std::size_t>(question) + 1);
            test.ChosenAnswers[static_cast<std::size_t>(question)] = optAnswer[index]->caption();
        }
        cmdNormalReverse->setEnabled(true);
        cmdNormalReverse->setFocus();
        return;
    }
    // The button stays disabled from each press until an option is chosen.
    cmdNextQuestion->setEnabled(true);
    cmdNextQuestion->setFocus();
}

void TestWindow::cmdNextQuestion_Click()
{
    cmdNextQuestion->setEnabled(false);
    TestState &test = test_;
    // Also clears the filter on the card set before the next draw.
    const int total = questionCount();

    ++test.QuestionNumber;
    // The first press only shows the first question; there is no answer yet to record.
    if (!test.FirstQuestion) {
        bool right = false;
        // Right only when the checked option carries the tag that showOptions put on the scoring
        // option.
        for (const AnswerOption *option : optAnswer)
            if (option->isChecked() && option->tag() == rightTag)
                right = true;
        recordAnswer(test, right);
    }
    // After the last question, and at once when the card set cannot be read.
    if (test.QuestionNumber > total) {
        endTest();
        return;
    }

    // The draw is quick, so no window events need to run between its tries.
    test.CurrentCardID = drawNextCard(*cards_.rsCards, test.CurrentCardID, test.AskedCardIDs, random_, {});
    BuildDescriptionQuestion();
    test.FirstQuestion = false;
    // Must follow the question build, because it measures the frames that showOptions just showed
    // or hid.
    presentOptions();

    lblQCount->setText(progressText(test.QuestionNumber, total));
    // The next press records this last answer and then ends the test.
    if (test.QuestionNumber == total)
        cmdNextQuestion->setText(QStringLiteral("Display Result"));
    tellQuestion();
}

void TestWindow::BuildDescriptionQuestion()
{
    const RecordsetPtr cardSet = cards_.rsCards;
    if (!cardSet)
        return;
    TestState &test = test_;
    const DescriptionQuestion question =
        composeDescriptionQuestion(*cardSet, test.CurrentCardID, test.ReverseOnly, levelRange(), random_);

    // If the name could not be read, the label keeps its previous text.
    if (question.cardName)
        lblCardName->setText(*question.cardName);
    // The ordinary test asks every card in one orientation, the one ReverseOnly gives.
    test.QuestionReversed = test.ReverseOnly;
    lblIsReversed->setText(test.ReverseOnly ? QStringLiteral("Reversed") : QString());
    test.OptionLow = question.range.low;
    test.OptionHigh = question.range.high;
    test.CorrectOption = question.correctOption;
    test.WrongRecords = question.wrongRecords;
    showOptions(question.range, question.captions, question.scoringOption());

    // The picture is read from the current row, so the set is narrowed to the asked card for the
    // load and then cleared again.
    cardSet->setFilterId(test.CurrentCardID);
    ShowQuestionPicture();
    cardSet->clearFilter();
}

void TestWindow::ShowQuestionPicture()
{
    const RecordsetPtr &cardSet = cards_.rsCards;
    if (!cardSet)
        return;
    LoadFieldPicture(picResult, *cardSet, pictureField);
    if (test_.ReverseOnly)
        TurnPicture180(picResult);
    // Reads the name from lblCardName, so the label must be set before this runs.
    picResult->describeCard(lblCardName->text(), test_.ReverseOnly);
}

void TestWindow::endTest()
{
    TestState &test = test_;
    // CorrectCount is added to, not replaced, so whatever it held before this test carries into
    // the score.
    if (LongArrayIsDimensioned(test.AskedCardIDs))
        test.CorrectCount += countRightAnswers(test);
    // The report reads the test state, so it is written before closeTest, whose unload step resets
    // that state.
    WriteTestReport();
    closeTest();
}

void TestWindow::WriteTestReport()
{
    TestState &test = test_;
    const int total = questionCount();
    const QStringList names = ReportLayout::askedCardNames(cards_.cnCards, test.AskedCardIDs);
    std::vector<AnsweredQuestion> answers;
    for (int k = 0; k < names.size(); ++k)
        answers.push_back({names[k], test.ReversedFlags.value(k), test.AnswerResults.value(k) != 0});
    const QString report = descriptionTestReport(programTitle, answers, test.CorrectCount, total);

    // Showing a report loads the main window again after a test; its load step runs first.
    navigation_.showReport({ReportView::Test::Description, report, descriptionScoreLine(test.CorrectCount, total), {}});
}

void TestWindow::cmdNormalReverse_Click()
{
    cmdNormalReverse->setEnabled(false);
    cards_.openConnection();
    // Two questions per card. With CardTotal 3, the sixth question built sets "Display Result",
    // and the next press finds the count at 6 and writes the report.
    const int total = 2 * cardList_.CardTotal;
    if (test_.BothQuestionCount >= total) {
        writeBothMeaningsReport();
        return;
    }
    buildBothMeaningsQuestion();
    if (test_.BothQuestionCount == total)
        cmdNormalReverse->setText(QStringLiteral("Display Result"));
}

void TestWindow::buildBothMeaningsQuestion()
{
    TestState &test = test_;
    CardData &cards = cards_;
    const int card = test.BothCardIndex;
    const bool reversed = test.ReversePending;

    // The set is reopened with a query for this one card, so the name and picture below come from
    // its row.
    OpenRecordset(cards.rsCards, cards.cnCards,
                  CardQueries::withNumber(CardQueries::CardById, cardList_.idAt(card)));
    if (const auto name = cards.rsCards->text(QStringLiteral("Name")))
        lblCardName->setText(*name);
    lblIsReversed->setText(reversed ? QStringLiteral("Reverse") : QString());
    LoadFieldPicture(picResult, *cards.rsCards, pictureField);
    if (reversed)
        TurnPicture180(picResult);
    picResult->describeCard(lblCardName->text(), reversed);

    // Flips, so each card is asked upright first and then reversed.
    test.ReversePending = !reversed;
    ++test.BothQuestionCount;
    lblQCount->setText(progressText(test.BothQuestionCount, 2 * cardList_.CardTotal));

    const OptionRange range = levelRange();
    test.OptionLow = range.low;
    test.OptionHigh = range.high;
    test.CorrectOption = drawCorrectOption(range, random_);
    // No option is tagged: this run is scored later by bothMeaningsReport, which compares the
    // chosen text with the card's description.
    showOptions(range, bothMeaningsCaptions(test, card, cardList_.idAt(card), reversed, range, test.CorrectOption),
                -1);
    // The card index moves on only after the reversed question: card 0 upright is question 1, card
    // 0 reversed is question 2, then the index becomes 1.
    if (reversed)
        ++test.BothCardIndex;
    presentOptions();
    tellQuestion();
}

void TestWindow::tellQuestion()
{
    announcer_.tell(shownOption(1), shownTexts({lblCardName, lblIsReversed, lblQCount, Label1}), true);
}

void TestWindow::writeBothMeaningsReport()
{
    TestState &test = test_;
    const int cardTotal = cardList_.CardTotal;
    const BothMeaningsReport report = bothMeaningsReport(programTitle, cardTotal, test);
    // Kept in the test state as well as in the report text.
    test.BothReportIndex = static_cast<qint16>(cardTotal);
    test.BothCorrectCount = static_cast<qint16>(report.correctCount);

    // The question lines were put at the caret, which stays behind them.
    navigation_.showReport(
        {ReportView::Test::BothMeanings, report.text(), report.scoreLine, caretPositionAfter(report.inserted)});
    closeTest();
}

void TestWindow::closeTest()
{
    // The frame's unload step resets the test state and shows the main window; this window goes with it.
    navigation_.endTest();
}

void TestWindow::showAbout()
{
    questionOrAbout_->bringToFront(picAbout);
}

void TestWindow::cmdOK_Click()
{
    questionOrAbout_->sendToBack(picAbout);
}

void TestWindow::bringQuestionButtonForward(QPushButton *button)
{
    questionButtons_->bringToFront(button);
}

void TestWindow::presentOptions()
{
    // QRect::bottom is inclusive, hence the +1. Example: with three options in use, frame 2 ends
    // at 4440 + 2000 = 6440 twips.
    int bottom = 0;
    for (const OptionFrame *frame : Shape1)
        if (!frame->isHidden())
            bottom = std::max(bottom, frame->geometry().bottom() + 1);
    // No scroll range leads below the last option in use.
    picDescContainer->resize(picDescContainer->width(), std::max(bottom, descriptionScroll->viewport()->height()));
    descriptionScroll->verticalScrollBar()->setValue(0);
    if (AnswerOption *first = shownOption(1))
        first->setFocus(Qt::OtherFocusReason);
}

AnswerOption *TestWindow::shownOption(int n) const
{
    // Seen from this window, so the question is ready before the frame shows it.
    for (AnswerOption *option : optAnswer)
        if (option->isEnabled() && option->isVisibleTo(this) && --n == 0)
            return option;
    return nullptr;
}

void TestWindow::keyPressEvent(QKeyEvent *event)
{
    // Key '3' gives n = 3. Keys outside 1 to 7, and digits held with any modifier other than the
    // keypad one, go to the base handler.
    const int n = event->key() - Qt::Key_0;
    if (n < 1 || n > OptionSlots || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (AnswerOption *option = shownOption(n)) {
        // Scrolls first so the chosen option is in view. The click toggles it on, which runs
        // optAnswer_Click.
        descriptionScroll->ensureWidgetVisible(option);
        option->click();
    }
}

bool TestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the options have this filter installed, so watched is always one of them. The event
    // still passes on, so the option still takes the focus.
    if (event->type() == QEvent::FocusIn)
        descriptionScroll->ensureWidgetVisible(static_cast<QWidget *>(watched));
    return QWidget::eventFilter(watched, event);
}
