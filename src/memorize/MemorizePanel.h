#pragma once

#include "MemorizeCursor.h"
#include "ScreenSequence.h"
#include "common/Panel.h"

class CardPictureBox;
class ClickableLabel;
class EndMessageBox;
class MainWindow;
class QLabel;
class QPushButton;
class Vestral;

// The flash-card panel of a memorize run. The run's card list and cursor live in the
// application object; this panel shows the screen the cursor arithmetic picks.
class MemorizePanel : public Panel
{
    Q_OBJECT
public:
    MemorizePanel(Vestral &app, MainWindow &window, QWidget *parent);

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
    EndMessageBox *picMsg = nullptr;
    ClickableLabel *lblMsg = nullptr;

private:
    // Fills the four screen controls for the card; a read that fails leaves its control as it was.
    void showScreen(ScreenKind kind, qint16 cardId);
    // Shows the screen at that place of the run.
    void showScreenAt(const ScreenSequence &sequence, ScreenPlace place);

    Vestral &app_;
    MainWindow &window_;
};
