// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardPictureBox.h"
#include "common/ClickableLabel.h"
#include "memorize/EndMessageBox.h"
#include "memorize/MemorizePanel.h"
#include "settings/SettingsPanel.h"
#include "shell/MainWindow.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Panel choices, one character per caption label of the settings panel, in its order:
// Show Description, General, Reverse, Both, Show Keyword, Major, Minor, Cups, Wands, Pentacles, Swords.
const QString allCardsAllScreens = QStringLiteral("10011111111");
// Read in the order above, this string ticks Show Description, General, Major, Cups, Wands,
// Pentacles and Swords, and leaves Minor clear. Without Minor the suits are ignored, so the run is
// the 22 Major Arcana cards with one Normal screen each.
const QString majorGeneral = QStringLiteral("11000101111");
// Same deck as majorGeneral, with Both ticked in place of General. Each card gets a Normal and
// then a Reverse screen, 44 screens in all.
const QString majorBoth = QStringLiteral("10010101111");
// Reverse plus Show Keyword over the Major Arcana, so each card gets a Reverse screen and then a
// Keyword screen.
const QString majorReverseKeyword = QStringLiteral("10101101111");

// Sets the panel's choices through its caption labels: ticks first, then clears, so no check objects.
void choose(SettingsPanel *panel, const QString &states)
{
    // Ticking an auto-exclusive box clears its siblings. Those boxes are already cleared when the
    // first pass ends, so the second pass leaves them alone.
    for (int i = 0; i < states.size(); ++i)
        if (states[i] == QLatin1Char('1') && !panel->captionedBox(i)->isChecked())
            panel->lblCaptions_Click(i);
    for (int i = 0; i < states.size(); ++i)
        if (states[i] == QLatin1Char('0') && panel->captionedBox(i)->isChecked()
            && !panel->captionedBox(i)->autoExclusive())
            panel->lblCaptions_Click(i);
    // Only the first label is checked, as a guard that the clicks really reached the panel's
    // boxes.
    QCOMPARE(panel->captionedBox(0)->isChecked(), states[0] == QLatin1Char('1'));
}

// Shows the window from frmNextToMain, applies the choices and presses Memorize. Callers read the
// first screen right after this returns, so the run must already be on screen.
MainWindow *startRun(TestEnvironment &env, const QString &states)
{
    MainWindow *main = env.app().frmNextToMain();
    main->show();
    choose(main->picSettings, states);
    QTest::mouseClick(main->picSettings->cmdMemorize, Qt::LeftButton);
    return main;
}

// One expected screen: the card's fixture ID and which of its screens is in view.
struct Screen
{
    int id;
    QChar kind; // 'N' normal, 'R' reverse, 'K' keyword
};

// The screens of a run over the groups of the fixture deck, each card getting the kinds in order.
QList<Screen> runScreens(const QList<int> &groups, const QString &kinds)
{
    QList<Screen> screens;
    for (int group : groups) {
        // Group 0 holds IDs 1 to 22, and group g holds 14 IDs from 23 + (g - 1) * 14, so group 4
        // runs from 65 to 78. Cards form the outer loop and kinds the inner one, so "NR" over
        // group 0 gives 1N, 1R, 2N, 2R and so on.
        const int first = group == 0 ? 1 : 23 + (group - 1) * 14;
        const int count = group == 0 ? 22 : 14;
        for (int id = first; id < first + count; ++id)
            for (QChar kind : kinds)
                screens << Screen{id, kind};
    }
    return screens;
}

// A red top-left pixel reads as upright, and a red bottom-right pixel reads as turned, since a
// half turn carries the first corner to the second. A panel with no picture loaded reports that
// instead.
QString orientation(const CardPictureBox *box)
{
    const QImage &picture = box->picture();
    if (picture.isNull())
        return QStringLiteral("no picture");
    if (picture.pixelColor(0, 0) == QColor(Qt::red))
        return QStringLiteral("upright");
    if (picture.pixelColor(picture.width() - 1, picture.height() - 1) == QColor(Qt::red))
        return QStringLiteral("turned");
    return QStringLiteral("unknown");
}

// Joins name, caption, meaning and orientation so that a single QCOMPARE prints every field that
// differs.
QString shown(const MemorizePanel *panel)
{
    return QStringList{panel->lblCardName->text(), panel->lblDesc->text(), panel->lblMeaning->text(),
                       orientation(panel->picDisp)}
        .join(QStringLiteral(" | "));
}

// Builds what shown() should give for a fixture screen. For example, {21, 'R'} gives "Card 21 |
// Reverse Meaning | Reversed meaning of card 21 | turned". Keyword screens list seven keywords,
// each ended by CR LF, with the picture upright.
QString expected(const Screen &screen)
{
    QString meaning;
    if (screen.kind == QLatin1Char('K')) {
        for (int k = 1; k <= 7; ++k)
            meaning += QStringLiteral("k%1.%2\r\n").arg(screen.id).arg(k);
    } else {
        meaning = QStringLiteral("%1 meaning of card %2")
                      .arg(screen.kind == QLatin1Char('N') ? QStringLiteral("Normal") : QStringLiteral("Reversed"))
                      .arg(screen.id);
    }
    const QString caption = screen.kind == QLatin1Char('N')   ? QStringLiteral("Normal Meaning")
                            : screen.kind == QLatin1Char('R') ? QStringLiteral("Reverse Meaning")
                                                              : QStringLiteral("Keyword");
    return QStringList{QStringLiteral("Card %1").arg(screen.id), caption, meaning,
                       screen.kind == QLatin1Char('R') ? QStringLiteral("turned") : QStringLiteral("upright")}
        .join(QStringLiteral(" | "));
}

// The cursor names the place Next shows next. A run with one screen per card therefore starts at
// "1,0" (card 0 in view), and a run with more screens starts at "0,1".
QString cursorText(TestEnvironment &env)
{
    return QStringLiteral("%1,%2").arg(env.app().cursor().MemorizePos).arg(env.app().cursor().MemorizeStep);
}

// The button must be enabled first, because a click on a disabled button is ignored and the test
// would then compare a screen that never changed.
void next(MemorizePanel *panel)
{
    QVERIFY(panel->cmdNext->isEnabled());
    QTest::mouseClick(panel->cmdNext, Qt::LeftButton);
}

void previous(MemorizePanel *panel)
{
    QVERIFY(panel->cmdBack->isEnabled());
    QTest::mouseClick(panel->cmdBack, Qt::LeftButton);
}

// isVisibleTo(panel) judges the box relative to the panel, so it still answers once another panel
// has been brought to the front.
bool endMessageShown(const MemorizePanel *panel)
{
    return panel->picMsg->isVisibleTo(panel);
}

} // namespace

class MemorizePanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the choices, the groups in run order and the kinds per card. The last row
    // uses groups 0, 1, 3, 4, 2, the order in which the deck is collected.
    void wholeRunThereAndBack_data()
    {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QString>("kinds");

        QTest::newRow("major, general") << majorGeneral << QList<int>{0} << "N";
        QTest::newRow("major, reverse") << QStringLiteral("10100101111") << QList<int>{0} << "R";
        QTest::newRow("major, both") << majorBoth << QList<int>{0} << "NR";
        QTest::newRow("keyword only ignores the meaning option")
            << QStringLiteral("00101101111") << QList<int>{0} << "K";
        QTest::newRow("swords, general and keyword") << QStringLiteral("11001010001") << QList<int>{4} << "NK";
        QTest::newRow("cups and wands, reverse and keyword")
            << QStringLiteral("10101011100") << QList<int>{1, 2} << "RK";
        // 78 cards times three kinds makes 234 screens.
        QTest::newRow("all 78 cards, three screens each")
            << allCardsAllScreens << QList<int>{0, 1, 3, 4, 2} << "NRK";
    }

    void wholeRunThereAndBack()
    {
        QFETCH(QString, choices);
        QFETCH(QList<int>, groups);
        QFETCH(QString, kinds);
        const QList<Screen> screens = runScreens(groups, kinds);

        TestEnvironment env;
        MainWindow *main = startRun(env, choices);
        MemorizePanel *panel = main->picMemorize;
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(panel));
        QCOMPARE(shown(panel), expected(screens[0]));
        // The start value depends only on how many kinds each card has, as cursorText explains.
        QCOMPARE(cursorText(env), kinds.size() == 1 ? QStringLiteral("1,0") : QStringLiteral("0,1"));
        QVERIFY(!endMessageShown(panel));

        // screens[0] is already in view, so size() - 1 presses reach the last screen.
        for (int i = 1; i < screens.size(); ++i) {
            next(panel);
            QCOMPARE(shown(panel), expected(screens[i]));
        }
        QVERIFY(!endMessageShown(panel));
        // One press past the last screen raises the message and greys Next but keeps the last
        // screen. The cursor then reads card count and 0, for example "22,0" for 44 screens over 2
        // kinds.
        next(panel);
        QVERIFY(endMessageShown(panel));
        QVERIFY(!panel->cmdNext->isEnabled());
        QCOMPARE(shown(panel), expected(screens.last()));
        QCOMPARE(cursorText(env), QStringLiteral("%1,0").arg(screens.size() / kinds.size()));

        // Previous takes the message away and leaves the last screen alone in view.
        previous(panel);
        QVERIFY(!endMessageShown(panel));
        QVERIFY(panel->cmdNext->isEnabled());
        QCOMPARE(shown(panel), expected(screens.last()));
        // The last screen is already in view after Previous removed the message, so the walk
        // starts at size() - 2 and ends on screens[0].
        for (int i = static_cast<int>(screens.size()) - 2; i >= 0; --i) {
            previous(panel);
            QCOMPARE(shown(panel), expected(screens[i]));
            QVERIFY(panel->cmdNext->isEnabled());
            QVERIFY(!endMessageShown(panel));
        }
        QCOMPARE(cursorText(env), kinds.size() == 1 ? QStringLiteral("1,0") : QStringLiteral("0,1"));
        // The whole run, there and back, must raise no message box.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void endOfBothMeaningsRunAndBack()
    {
        // The last two cards A (21) and B (22) of a run over both meanings.
        TestEnvironment env;
        MemorizePanel *panel = startRun(env, majorBoth)->picMemorize;
        // 40 presses from screen 0 reach index 40. With two screens per card that is (21 - 1) * 2,
        // card 21's Normal screen.
        for (int i = 1; i <= 40; ++i)
            next(panel);
        QCOMPARE(shown(panel), expected({21, u'N'}));

        next(panel);
        QCOMPARE(shown(panel), expected({21, u'R'}));
        next(panel);
        QCOMPARE(shown(panel), expected({22, u'N'}));
        next(panel);
        QCOMPARE(shown(panel), expected({22, u'R'}));
        next(panel);
        QVERIFY(endMessageShown(panel));
        QVERIFY(!panel->cmdNext->isEnabled());

        // The first Previous only takes the message away, so 22R stays in view and Next comes
        // back.
        previous(panel);
        QCOMPARE(shown(panel), expected({22, u'R'}));
        QVERIFY(panel->cmdNext->isEnabled());
        QVERIFY(!endMessageShown(panel));
        previous(panel);
        QCOMPARE(shown(panel), expected({22, u'N'}));
        previous(panel);
        QCOMPARE(shown(panel), expected({21, u'R'}));
        // A change of direction shows the neighbour at once, never the screen already in view.
        next(panel);
        QCOMPARE(shown(panel), expected({22, u'N'}));
        next(panel);
        QCOMPARE(shown(panel), expected({22, u'R'}));
        next(panel);
        QVERIFY(endMessageShown(panel));
    }

    void previousAtTheStart_data()
    {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("one screen per card") << majorGeneral << "N";
        QTest::newRow("reverse then keyword") << majorReverseKeyword << "RK";
    }

    void previousAtTheStart()
    {
        QFETCH(QString, choices);
        QFETCH(QString, kinds);
        const QList<Screen> screens = runScreens({0}, kinds);

        TestEnvironment env;
        MemorizePanel *panel = startRun(env, choices)->picMemorize;
        next(panel);
        QCOMPARE(shown(panel), expected(screens[1]));
        previous(panel);
        QCOMPARE(shown(panel), expected(screens[0]));
        // Back is still enabled here; it only greys once a press finds nothing before the first
        // screen.
        QVERIFY(panel->cmdBack->isEnabled());

        // Nothing lies before the first screen: the button goes grey and the screen stays.
        previous(panel);
        QVERIFY(!panel->cmdBack->isEnabled());
        QCOMPARE(shown(panel), expected(screens[0]));
        // The cursor is back at the run's start value, so the refused press moved nothing.
        QCOMPARE(cursorText(env), kinds.size() == 1 ? QStringLiteral("1,0") : QStringLiteral("0,1"));

        // The first Next shows screens[1] at once, not screens[0] again, and turns Back on again.
        next(panel);
        QVERIFY(panel->cmdBack->isEnabled());
        QCOMPARE(shown(panel), expected(screens[1]));
    }

    void positionAndScreenReaderFollowTheRun()
    {
        TestEnvironment env;
        MemorizePanel *panel = startRun(env, majorBoth)->picMemorize;
        const QString first = panel->lblCardName->text();
        // The position counts cards, not screens, so both screens of card 1 in a Both run read "1
        // of 22".
        QCOMPARE(panel->lblPosition->text(), QStringLiteral("1 of 22"));
        QCOMPARE(panel->picDisp->accessibleName(), first);
        // simplified() folds runs of whitespace, such as the CR LF between keywords, in the
        // meaning text.
        QCOMPARE(panel->picDisp->accessibleDescription(), panel->lblMeaning->text().simplified());

        next(panel);
        QCOMPARE(panel->lblPosition->text(), QStringLiteral("1 of 22"));
        // On a Reverse screen the picture's accessible name is the card name with ", reversed"
        // added.
        QCOMPARE(panel->picDisp->accessibleName(), first + QStringLiteral(", reversed"));
        next(panel);
        const QString second = panel->lblCardName->text();
        QVERIFY(second != first);
        QCOMPARE(panel->lblPosition->text(), QStringLiteral("2 of 22"));
        QCOMPARE(panel->picDisp->accessibleName(), second);
        // The button pressed tells the card now on display, where the run stands and its meaning.
        const QString told = panel->cmdNext->accessibleDescription();
        // Only the start and the end are checked: name, position, and finally the simplified
        // meaning.
        QVERIFY2(told.startsWith(second + QStringLiteral(", 2 of 22, ")), qPrintable(told));
        QVERIFY2(told.endsWith(panel->lblMeaning->text().simplified()), qPrintable(told));

        previous(panel);
        QCOMPARE(panel->lblPosition->text(), QStringLiteral("1 of 22"));
        QVERIFY2(panel->cmdBack->accessibleDescription().startsWith(first + QStringLiteral(", 1 of 22, ")),
                 qPrintable(panel->cmdBack->accessibleDescription()));
        // Only the button last pressed carries the description; Next's is cleared after Previous.
        QVERIFY(panel->cmdNext->accessibleDescription().isEmpty());
    }

    void newRunAfterAFinishedOne()
    {
        TestEnvironment env;
        MainWindow *main = startRun(env, majorGeneral);
        MemorizePanel *panel = main->picMemorize;
        // 21 presses reach the last of the 22 screens, and the 22nd raises the end message.
        for (int i = 1; i <= 22; ++i)
            next(panel);
        QVERIFY(endMessageShown(panel));

        main->showPanel(main->picSettings);
        choose(main->picSettings, QStringLiteral("00011011000")); // keywords of the Cups only
        // cmd[1] brings the memorize panel back with a fresh run built from the new choices. The
        // message is gone and Next is enabled. Show Description is clear, so card 23, the first
        // Cups card, shows its Keyword screen. The cursor reads "1,0" and the list holds 14 cards.
        QTest::mouseClick(main->cmd[1], Qt::LeftButton);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(panel));
        QVERIFY(!endMessageShown(panel));
        QVERIFY(panel->cmdNext->isEnabled());
        QCOMPARE(shown(panel), expected({23, u'K'}));
        QCOMPARE(cursorText(env), QStringLiteral("1,0"));
        QCOMPARE(int(env.app().cardList().CardTotal), 14);
    }

    void backButtonStaysDisabledIntoTheNextRun()
    {
        TestEnvironment env;
        MainWindow *main = startRun(env, majorGeneral);
        MemorizePanel *panel = main->picMemorize;
        // Previous on the very first screen greys Back; restarting through cmdMemorize_Click must
        // not turn it on again.
        previous(panel);
        QVERIFY(!panel->cmdBack->isEnabled());

        main->cmdMemorize_Click();
        QVERIFY(!panel->cmdBack->isEnabled());
        QCOMPARE(shown(panel), expected({1, u'N'}));
        next(panel);
        QVERIFY(panel->cmdBack->isEnabled());
        QCOMPARE(shown(panel), expected({2, u'N'}));
    }

    void panelChangesWaitForTheNextRun()
    {
        TestEnvironment env;
        MainWindow *main = startRun(env, majorBoth);
        choose(main->picSettings, QStringLiteral("01001010001")); // keywords of the Swords only
        // The Swords-keyword choices came after the run began, so the run keeps its Both screens
        // over the Major Arcana.
        next(main->picMemorize);
        QCOMPARE(shown(main->picMemorize), expected({1, u'R'}));
    }

    void endMessageLeadsToTheTestOptions()
    {
        TestEnvironment env;
        MainWindow *main = startRun(env, majorGeneral);
        MemorizePanel *panel = main->picMemorize;
        for (int i = 1; i <= 22; ++i)
            next(panel);
        QCOMPARE(panel->lblMsg->text(), QStringLiteral("Memorize Cards over. Please click here to take test."));
        // The pointing-hand cursor marks the message as clickable.
        QCOMPARE(panel->picMsg->cursor().shape(), Qt::PointingHandCursor);

        // Only the text answers; the rest of the box does nothing.
        QTest::mouseClick(panel->picMsg, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(panel));

        QTest::mouseClick(panel->lblMsg, Qt::LeftButton);
        // Clicking the text brings the test options forward.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picTestOptions));
        // The hidden memorize panel keeps its message and its grey Next.
        QVERIFY(endMessageShown(panel));
        QVERIFY(!panel->cmdNext->isEnabled());
    }

    // One damaged row in the middle of the deck costs that card and no other: the run holds
    // every readable card of the chosen groups, in order, and only them.
    void damagedRowsCostOnlyThemselves_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QList<int>>("ids"); // the run over the Major Arcana and the Cups

        // Expands inclusive ranges, so {{1, 4}, {6, 36}} is every ID of groups 0 and 1 except 5.
        const auto ids = [](std::initializer_list<std::pair<int, int>> ranges) {
            QList<int> list;
            for (const auto &[first, last] : ranges)
                for (int id = first; id <= last; ++id)
                    list << id;
            return list;
        };
        // Each of these rows breaks card 5's ID or group: text, NULL, 4294967296 (2^32, one past
        // the unsigned 32-bit range), zero, a copy of card 3's ID, or a text group. Only card 5
        // leaves the run.
        QTest::newRow("text ID") << "UPDATE tblCards SET ID='five' WHERE ID=5" << ids({{1, 4}, {6, 36}});
        QTest::newRow("no ID") << "UPDATE tblCards SET ID=NULL WHERE ID=5" << ids({{1, 4}, {6, 36}});
        QTest::newRow("ID too large") << "UPDATE tblCards SET ID=4294967296 WHERE ID=5" << ids({{1, 4}, {6, 36}});
        QTest::newRow("ID zero") << "UPDATE tblCards SET ID=0 WHERE ID=5" << ids({{1, 4}, {6, 36}});
        QTest::newRow("duplicate ID") << "UPDATE tblCards SET ID=3 WHERE ID=5" << ids({{1, 4}, {6, 36}});
        QTest::newRow("text group") << "UPDATE tblCards SET [Group]='major' WHERE ID=5" << ids({{1, 4}, {6, 36}});
        // Card 23 moved into group 0 gives the Major Arcana 23 rows, yet every ID from 1 to 36
        // still appears, in order.
        QTest::newRow("more cards in a group than it holds")
            << "UPDATE tblCards SET [Group]=0 WHERE ID=23" << ids({{1, 36}});
        // Card 30 moves into group 2, the Wands, which this run does not choose, so only that card
        // drops out.
        QTest::newRow("card moved to another suit") << "UPDATE tblCards SET [Group]=2 WHERE ID=30"
                                                    << ids({{1, 29}, {31, 36}});
    }

    void damagedRowsCostOnlyThemselves()
    {
        QFETCH(QString, damage);
        QFETCH(QList<int>, ids);
        TestEnvironment env;
        // The damage statement runs after the untypedCardTable statements on the fixture file,
        // before the window reads the deck.
        QVERIFY(CardFixture::execute(env.path(QStringLiteral("learn.dll")),
                                     CardFixture::untypedCardTable() << damage));
        // Show Description and General over Major, Minor and Cups: one Normal screen for each card
        // of groups 0 and 1.
        MainWindow *main = startRun(env, QStringLiteral("11000111000"));
        MemorizePanel *panel = main->picMemorize;

        // CardTotal counts only the cards that were kept.
        QCOMPARE(int(env.app().cardList().CardTotal), int(ids.size()));
        QStringList names{panel->lblCardName->text()};
        // Names are collected from screen 0 on, but meanings are compared only from screen 1.
        for (int screen = 1; screen < ids.size(); ++screen) {
            next(panel);
            names << panel->lblCardName->text();
            QCOMPARE(panel->lblMeaning->text(), QStringLiteral("Normal meaning of card %1").arg(ids[screen]));
        }
        QStringList expectedNames;
        for (int id : ids)
            expectedNames << QStringLiteral("Card %1").arg(id);
        QCOMPARE(names, expectedNames);
        // One more press must raise the message, proving that no screen lies past the last kept
        // card.
        next(panel);
        QVERIFY(endMessageShown(panel));
    }

    void missingDatabaseStillSteps()
    {
        TestEnvironment env(false);
        MainWindow *main = startRun(env, majorBoth);
        MemorizePanel *panel = main->picMemorize;
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(panel));
        // With no database, CardTotal still reads 22 while CardCount is 0. The cursor sits at
        // "0,0", one place before the usual start, and nothing is shown until the first Next.
        QCOMPARE(int(env.app().cardList().CardTotal), 22);
        QCOMPARE(int(env.app().cardList().CardCount), 0);
        QCOMPARE(cursorText(env), QStringLiteral("0,0"));

        next(panel);
        // The labels keep their initial texts and no picture is loaded.
        QCOMPARE(shown(panel), QStringLiteral("Card Name | Normal Meaning | Label1 | no picture"));
        QCOMPARE(cursorText(env), QStringLiteral("0,1"));
        next(panel);
        QCOMPARE(panel->lblDesc->text(), QStringLiteral("Reverse Meaning"));
        // Nothing was shown at the start, so the 44 screens take 44 presses: two above plus 42 in
        // this loop. The 45th press raises the message.
        for (int i = 2; i < 44; ++i)
            next(panel);
        QVERIFY(!endMessageShown(panel));
        next(panel);
        QVERIFY(endMessageShown(panel));
        // The message goes first, then each press moves back one screen.
        previous(panel);
        QVERIFY(!endMessageShown(panel));
        // The cursor points past the screen in view. "21,1" therefore means card 21's first
        // screen, which carries the Normal caption.
        QCOMPARE(cursorText(env), QStringLiteral("22,0"));
        previous(panel);
        QCOMPARE(cursorText(env), QStringLiteral("21,1"));
        QCOMPARE(panel->lblDesc->text(), QStringLiteral("Normal Meaning"));
        QVERIFY(env.messages.shown.isEmpty());
    }
};

QTEST_MAIN(MemorizePanelTest)
#include "tst_memorizepanel.moc"
