// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeywordQuestion.h"
#include "common/Announce.h"
#include "common/Panel.h"

#include <array>

class CardPictureBox;
class ClickableLabel;
class QCheckBox;
class QLabel;
class QPushButton;
class MessageService;
class Navigation;
class RandomSource;
class SettingsStore;
struct CardData;
struct TestState;

// The keyword test: the card's picture and name, keyword rows to tick, the progress and the
// button that records the answer and asks the next card. The test start captions Command1
// "Next Question", brings the panel forward and presses Command1 once.
class KeywordPanel : public Panel
{
    Q_OBJECT
public:
    KeywordPanel(const SettingsStore &settings, CardData &cards, TestState &test, RandomSource &random,
                 MessageService &messages, Navigation &navigation, QWidget *parent);

    // Records the answer on screen, draws the next card and asks it; after the last answer,
    // writes the report and brings the result panel forward.
    void Command1_Click();
    // Enables Command1 at exactly as many ticks as keywords to pick and undoes one tick more.
    void chkKeywords_Click(int index);
    // A click on a keyword's text toggles its box.
    void lblKeywords_Click(int index);

    // Shows the question of the card in CurrentCardID.
    void BuildKeywordQuestion();
    // Shows the picture of the card set's current row, upside down when only reversed
    // meanings were chosen.
    void ShowKeywordPicture();
    // Shows the run's report in the result panel.
    void WriteKeywordReport();

    QLabel *Label15 = nullptr;
    QLabel *lblCountQuestions = nullptr;
    QLabel *lblNameOfCard = nullptr;
    CardPictureBox *picShow = nullptr;
    QLabel *lblMaxKeyword = nullptr;
    std::array<QCheckBox *, KeywordBoxCount> chkKeywords{};
    std::array<ClickableLabel *, KeywordBoxCount> lblKeywords{};
    QLabel *lblQCount = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    // Arrow keys on a keyword box move between the boxes in use.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    // Steps of a press up to the new question; false when the press ended the test.
    bool recordAndAskNext();
    void recordAnswer();
    void markAnswer();
    void showProgress();
    void endTest();
    int cardSetSize() const;

    const SettingsStore &settings_;
    CardData &cards_;
    TestState &test_;
    RandomSource &random_;
    MessageService &messages_;
    Navigation &navigation_;
    // Pending window events run while a card is drawn; this keeps a second press out.
    bool pressing_ = false;
    Announcer announcer_;
};
