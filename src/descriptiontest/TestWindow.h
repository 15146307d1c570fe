// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescriptionQuestion.h"
#include "common/Announce.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class AboutPanel;
class AnswerOption;
class CardPictureBox;
class FrontStack;
class Navigation;
class OptionFrame;
class RandomSource;
class SettingsStore;
struct CardData;
struct CardList;
struct TestState;

// The description test window, shown inside the frame window. It runs the ordinary test
// (cmdNextQuestion) and the run over both meanings (cmdNormalReverse); the two buttons
// share one place and the test start brings the right one forward. The card, its name, the
// progress and the button stay in view; only the options scroll.
class TestWindow : public QWidget
{
    Q_OBJECT
public:
    TestWindow(const SettingsStore &settings, CardData &cards, CardList &cardList, TestState &test,
               RandomSource &random, Navigation &navigation, QWidget *parent = nullptr);

    // The load step: opens the test's card set.
    void Form_Load();

    // Ordinary test: records the answer, asks the next card or ends the test.
    void cmdNextQuestion_Click();
    // Run over both meanings: asks the next card upright, then reversed, or ends the run.
    void cmdNormalReverse_Click();
    void optAnswer_Click(int index);

    // Builds the question for the test state's CurrentCardID from the card set.
    void BuildDescriptionQuestion();
    // Shows the picture of the card set's current row, turned when the test asks reversed meanings.
    void ShowQuestionPicture();
    // Shows the ordinary test's report in the main window's result panel.
    void WriteTestReport();

    // The About panel over the question, and its OK button.
    void showAbout();
    void cmdOK_Click();

    // Brings cmdNextQuestion or cmdNormalReverse to the front of their shared place.
    void bringQuestionButtonForward(QPushButton *button);
    // The option shown n-th from the top (n from 1), if the user can see and choose it.
    AnswerOption *shownOption(int n) const;

    QLabel *Label1 = nullptr;
    QLabel *lblCardName = nullptr;
    CardPictureBox *picResult = nullptr;
    QLabel *lblIsReversed = nullptr;
    QLabel *lblQCount = nullptr;
    QScrollArea *descriptionScroll = nullptr;
    QWidget *picDescContainer = nullptr;
    std::array<AnswerOption *, OptionSlots> optAnswer{};
    std::array<OptionFrame *, OptionSlots> Shape1{};
    QPushButton *cmdNextQuestion = nullptr;
    QPushButton *cmdNormalReverse = nullptr;
    AboutPanel *picAbout = nullptr;

protected:
    // The digits 1 to 7 choose the option shown at that place.
    void keyPressEvent(QKeyEvent *event) override;
    // An option that takes the focus scrolls into view.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOptions();
    // After a question is built: the options start at the top, the first one has the focus,
    // and the scroll range ends below the last option in use.
    void presentOptions();
    OptionRange levelRange() const;
    int questionCount();
    // Shows the options of the range with their captions and hides the others; the option
    // taggedOption (none when -1) carries the tag "True".
    void showOptions(const OptionRange &range, const std::array<std::optional<QString>, OptionSlots> &captions,
                     int taggedOption);
    void endTest();
    void buildBothMeaningsQuestion();
    void writeBothMeaningsReport();
    void closeTest();
    // Tells a screen reader the new question: card, how it lies, where the test stands, what to do.
    void tellQuestion();

    const SettingsStore &settings_;
    CardData &cards_;
    CardList &cardList_;
    TestState &test_;
    RandomSource &random_;
    Navigation &navigation_;
    FrontStack *questionButtons_ = nullptr;
    FrontStack *questionOrAbout_ = nullptr;
    Announcer announcer_;
};
