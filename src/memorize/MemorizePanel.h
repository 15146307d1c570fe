// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemorizeCursor.h"
#include "ScreenSequence.h"
#include "common/Announce.h"
#include "common/Panel.h"

#include <QDateTime>

class CardPictureBox;
class ClickableLabel;
class EndMessageBox;
class Navigation;
class QLabel;
class QPushButton;
class SettingsStore;
struct CardData;
struct CardList;

// The flash-card panel of a memorize run. The run's card list and cursor are the
// program's shared ones; this panel shows the screen the cursor arithmetic picks.
class MemorizePanel : public Panel
{
    Q_OBJECT
public:
    MemorizePanel(const SettingsStore &settings, CardData &cards, CardList &cardList, MemorizeCursor &cursor,
                  Navigation &navigation, QWidget *parent);

    // Builds the card list from the stored run choices and shows the first screen.
    void Memorize_Cards();

    void cmdNext_Click();
    void cmdBack_Click();
    void lblMsg_Click();

    // Next while the run goes on; the closing message at its end.
    QWidget *firstControl() const override;

    QLabel *Label8 = nullptr;
    QLabel *lblCardName = nullptr;
    QLabel *lblDesc = nullptr;
    CardPictureBox *picDisp = nullptr;
    QLabel *lblMeaning = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdNext = nullptr;
    // Which card of the run is on display: "n of m".
    QLabel *lblPosition = nullptr;
    EndMessageBox *picMsg = nullptr;
    ClickableLabel *lblMsg = nullptr;

private:
    // Fills the four screen controls for the card; a read that fails leaves its control as it was.
    void showScreen(ScreenKind kind, qint32 cardId);
    // Shows the screen at that place of the run.
    void showScreenAt(const ScreenSequence &sequence, ScreenPlace place);
    // Starts the run over the card list from its first screen.
    void showFirstScreen();
    // Shows where the run stands and tells a screen reader the card now on display, through the
    // button pressed (which keeps the focus).
    void tellScreenShown(int screensPerCard, QWidget *pressed);

    const SettingsStore &settings_;
    CardData &cards_;
    CardList &cardList_;
    MemorizeCursor &cursor_;
    Navigation &navigation_;
    QDateTime runStarted_;
    bool runEndTold_ = false;
    Announcer announcer_;
};
