// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemorizePanel.h"

#include "EndMessageBox.h"
#include "KeywordList.h"
#include "MemorizeDeck.h"
#include "carddata/CardDatabase.h"
#include "carddata/CardPictureBox.h"
#include "carddata/CardPictures.h"
#include "common/Controls.h"
#include "common/CardList.h"
#include "common/ClickableLabel.h"
#include "common/EnterKey.h"
#include "common/FrontStack.h"
#include "common/PressableLabel.h"
#include "common/Theme.h"
#include "common/Navigation.h"
#include "common/Twips.h"
#include "settings/SettingsStore.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A one-line label that grows with its text from its top-left corner.
void placeGrowingLabel(QLabel *label, int left, int top, int height)
{
    // Only the top-left corner and a minimum height are fixed; adjustSize takes the width from the
    // text.
    label->move(tw(left), tw(top));
    label->setMinimumHeight(tw(height));
    label->adjustSize();
}

void setGrowingText(QLabel *label, const QString &text)
{
    // adjustSize runs after each new text, or the label would keep the width sized for the
    // previous one.
    label->setText(text);
    label->adjustSize();
}

} // namespace

MemorizePanel::MemorizePanel(const SettingsStore &settings, CardData &cards, CardList &cardList,
                             MemorizeCursor &cursor, Navigation &navigation, QWidget *parent)
    : Panel(QStringLiteral("picMemorize"), parent),
      settings_(settings),
      cards_(cards),
      cardList_(cardList),
      cursor_(cursor),
      navigation_(navigation)
{
    Label8 = goldText(QStringLiteral("Label8"),
                      QStringLiteral("Look at the image carefully. Associate the interpretations (meanings and "
                                     "keywords) of the card to the image."),
                      twRect(120, 120, 8175, 435), this);

    lblCardName = goldLabel(QStringLiteral("lblCardName"), QStringLiteral("Card Name"), {}, this, true);
    // Plain text, so a card name is never taken as rich-text markup.
    lblCardName->setTextFormat(Qt::PlainText);
    placeGrowingLabel(lblCardName, 120, 735, 195);
    lblDesc = goldLabel(QStringLiteral("lblDesc"), QStringLiteral("Description Type"), {}, this);
    placeGrowingLabel(lblDesc, 120, 960, 195);

    picDisp = new CardPictureBox(QStringLiteral("picDisp"), this);
    picDisp->setGeometry(twRect(120, 1320, 1665, 2880));

    lblMeaning = goldText(QStringLiteral("lblMeaning"), QStringLiteral("Label1"), twRect(1920, 1320, 6495, 4215), this);
    lblMeaning->setTextFormat(Qt::PlainText);
    lblMeaning->setFont(Theme::textFont(9));
    // The box reaches the panel's frame; keep the text off the frame line.
    lblMeaning->setContentsMargins(0, 0, tw(120), 0);

    cmdBack = new QPushButton(QStringLiteral("&Previous"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setGeometry(twRect(4920, 5625, 1575, 375));
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });

    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setGeometry(twRect(6720, 5625, 1575, 375));
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });

    // Empty until a screen is shown; tellScreenShown fills it.
    lblPosition = goldLabel(QStringLiteral("lblPosition"), QString(), twRect(3135, 5715, 1665, 195), this);
    lblPosition->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Last, so it lies over the panel's lower-left corner when shown.
    picMsg = new EndMessageBox(QStringLiteral("picMsg"), this);
    picMsg->setGeometry(twRect(0, 5400, 3735, 735));
    picMsg->hide();
    // The panel keeps its own pointer to the box's label so it can connect its click and focus it
    // at the run's end.
    lblMsg = picMsg->lblMsg;
    connect(lblMsg, &ClickableLabel::clicked, this, [this] { lblMsg_Click(); });

    pressOnEnter(this, {cmdNext});
}

QWidget *MemorizePanel::firstControl() const
{
    // Next comes first. Once Next is disabled at the end of a run, the message label is the
    // control left to reach.
    for (QWidget *control : {static_cast<QWidget *>(cmdNext), static_cast<QWidget *>(lblMsg)})
        if (userCanReach(control))
            return control;
    return Panel::firstControl();
}

void MemorizePanel::Memorize_Cards()
{
    // A new run begins with the message hidden and Next usable, even if collecting the deck then
    // fails.
    picMsg->hide();
    cmdNext->setEnabled(true);
    // On failure the old screen stays on display, though the card list may already be partly
    // changed.
    if (!collectMemorizeDeck(settings_, cards_, cardList_))
        return;
    showFirstScreen();
}

void MemorizePanel::showFirstScreen()
{
    // This start time is handed to navigation when the run's end is first reached.
    runStarted_ = QDateTime::currentDateTime();
    runEndTold_ = false;
    MemorizeCursor &cursor = cursor_;
    // Reset to the first card's first screen, so stepForward can show it.
    cursor = MemorizeCursor{};
    cards_.openConnection();
    const ScreenSequence sequence = storedScreenSequence(settings_);
    // With no screens per card nothing is shown, and the position label keeps its old text.
    if (!sequence.empty()) {
        // The first screen is shown as a Next would show it, leaving the cursor one screen past it.
        if (const auto first = stepForward(cursor, static_cast<int>(sequence.size()), cardList_.CardTotal))
            showScreenAt(sequence, *first);
        tellScreenShown(static_cast<int>(sequence.size()), cmdNext);
    }
    cards_.releaseCards();
    // A new run starts from Next, which may have been disabled when the panel came forward.
    if (isVisibleTo(window()))
        cmdNext->setFocus(Qt::OtherFocusReason);
}

void MemorizePanel::cmdNext_Click()
{
    // Any step forward leaves a screen to go back to, so Previous is enabled first.
    cmdBack->setEnabled(true);
    cards_.openConnection();
    const ScreenSequence sequence = storedScreenSequence(settings_);
    if (sequence.empty())
        return;
    const auto screen = stepForward(cursor_, static_cast<int>(sequence.size()), cardList_.CardTotal);
    // No screen means the cursor is past the last card, so the run is over.
    if (!screen) {
        cmdNext->setEnabled(false);
        picMsg->show();
        // The message label takes the focus because Next has just been disabled.
        lblMsg->setFocus(Qt::OtherFocusReason);
        // Stepping back and on to the end again is the same run, told once.
        if (!runEndTold_) {
            runEndTold_ = true;
            navigation_.flashCardRunEnded(runStarted_);
        }
        return;
    }
    showScreenAt(sequence, *screen);
    tellScreenShown(static_cast<int>(sequence.size()), cmdNext);
}

void MemorizePanel::cmdBack_Click()
{
    // The closing message is one step past the last screen: stepping back from it shows that
    // screen alone again, and Next brings the message back.
    const bool leavesTheEnd = !picMsg->isHidden();
    picMsg->hide();
    cards_.openConnection();
    const ScreenSequence sequence = storedScreenSequence(settings_);
    if (sequence.empty())
        return;
    cmdNext->setEnabled(true);
    // The cursor already stands just past the last screen, which is still on display. Only the
    // position and the announcement are redone; the cursor does not move.
    if (leavesTheEnd) {
        tellScreenShown(static_cast<int>(sequence.size()), cmdBack);
        return;
    }
    const auto screen = stepBack(cursor_, static_cast<int>(sequence.size()));
    // On the first screen Previous is disabled and the display stays as it is.
    if (!screen) {
        cmdBack->setEnabled(false);
        return;
    }
    showScreenAt(sequence, *screen);
    tellScreenShown(static_cast<int>(sequence.size()), cmdBack);
}

void MemorizePanel::tellScreenShown(int screensPerCard, QWidget *pressed)
{
    const int screen = shownScreenNumber(cursor_, screensPerCard);
    // This rounds up. With 3 screens per card, screen number 4 (the first of the second card)
    // gives (4+2)/3 = 2. Screen 0, before anything is shown, gives card 0 and an empty label.
    const int card = screensPerCard > 0 ? (screen + screensPerCard - 1) / screensPerCard : 0;
    lblPosition->setText(card > 0 ? QStringLiteral("%1 of %2").arg(card).arg(cardList_.CardTotal) : QString());
    announcer_.tell(pressed, shownTexts({lblCardName, lblPosition, lblDesc, lblMeaning}), false);
}

void MemorizePanel::lblMsg_Click()
{
    navigation_.showTestOptions();
}

void MemorizePanel::showScreenAt(const ScreenSequence &sequence, ScreenPlace place)
{
    // A cursor left by a run with more screens per card has no screen here.
    if (place.step < 0 || place.step >= static_cast<int>(sequence.size()))
        return;
    showScreen(sequence[static_cast<std::size_t>(place.step)], cardList_.idAt(place.slot));
}

void MemorizePanel::showScreen(ScreenKind kind, qint32 cardId)
{
    CardData &cards = cards_;
    // The card row is queried anew by ID for every screen; the keyword rows only when a keyword
    // screen needs them.
    OpenRecordset(cards.rsCards, cards.cnCards, CardQueries::withNumber(CardQueries::CardById, cardId));
    if (kind == ScreenKind::Keyword)
        OpenRecordset(cards.rsKeywords, cards.cnCards, CardQueries::withNumber(CardQueries::KeywordsOfCard, cardId));

    if (const auto name = cards.rsCards->text(QStringLiteral("Name")))
        setGrowingText(lblCardName, *name);
    setGrowingText(lblDesc, screenCaption(kind));
    if (kind == ScreenKind::Keyword) {
        lblMeaning->setText(keywordListText(*cards.rsKeywords));
    } else {
        // meaningField is told whether the screen is a Reverse one, which picks that kind of
        // meaning.
        if (const auto meaning = cards.rsCards->text(meaningField(kind == ScreenKind::Reverse)))
            lblMeaning->setText(*meaning);
    }
    LoadFieldPicture(picDisp, *cards.rsCards, QStringLiteral("PictureData"));
    // A Reverse screen turns the picture upside down after it is loaded.
    if (kind == ScreenKind::Reverse)
        TurnPicture180(picDisp);
    // It gets the label texts as they now read, so a failed read still describes what is on
    // display.
    picDisp->describeCard(lblCardName->text(), kind == ScreenKind::Reverse, lblMeaning->text());
}
