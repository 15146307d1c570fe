// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardDriver.h"
#include "common/ClickableLabel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace WizardDriver;

namespace {

// The expected texts are compared with what RecordingMessages recorded, so they must match the
// program's messages character for character.
const QString noTestKind = QStringLiteral("You Have To Select Either Description Or Keyword For Test");
const QString noArcana = QStringLiteral("You have to Choose between Major Arcana and Minor Aracana to begin the Test!");
const QString noSuit = QStringLiteral("You have to Select at least one suit of the Minor Aracana to begin the Test!");
const QString kindFollowsType =
    QStringLiteral("You have to Choose between Keywords and Descriptions to begin the Test!");

// The names of the wizard's squares that are ticked or selected, and of those that are greyed.
QStringList tickedSquares(TestOptionsPanel *wizard)
{
    // Only checkable buttons count, check boxes and radio buttons alike; sorting makes the
    // comparison independent of child order.
    QStringList names;
    for (QAbstractButton *box : wizard->findChildren<QAbstractButton *>())
        if (box->isCheckable() && box->isChecked())
            names << box->objectName();
    names.sort();
    return names;
}

// A greyed square counts whether it is ticked or not, so a name can be in both lists.
QStringList greyedSquares(TestOptionsPanel *wizard)
{
    QStringList names;
    for (QAbstractButton *box : wizard->findChildren<QAbstractButton *>())
        if (box->isCheckable() && !box->isEnabled())
            names << box->objectName();
    names.sort();
    return names;
}

// The wizard page in front.
QString frontPage(TestOptionsPanel *wizard)
{
    // The children are walked from the last, taking the last Panel among them to be the page in
    // front.
    const QObjectList &pages = wizard->children();
    for (auto it = pages.crbegin(); it != pages.crend(); ++it)
        if (auto *page = qobject_cast<Panel *>(*it))
            return page->objectName();
    // Empty when the wizard has no Panel child.
    return {};
}

// Takes its own copy, so the expected lists in a row stay as written.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class TestOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void openingFillsTheWizardFromTheStore_data()
    {
        // Each entry is written to the Test section before the wizard opens; an empty list leaves
        // every choice at its first-run default.
        QTest::addColumn<QStringList>("storedChoices"); // key=value pairs written before opening
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("greyed");
        QTest::addColumn<bool>("reverseOnly");
        QTest::addColumn<bool>("normalAndReverse");

        // On a first run the description type, beginner level, Major Arcana and Cups are ticked,
        // while the suits and the three meaning options are greyed.
        QTest::newRow("fresh start")
            << QStringList{} << QStringList{"chkGroup1_0", "chkKeyword1", "chkMajor1", "opt11", "optDifficulty1_0", "optTestType1_0"}
            << QStringList{"chkGroup1_0", "chkGroup1_1", "chkGroup1_2", "chkGroup1_3", "opt11", "opt22", "opt33"}
            << false << false;
        // Type=1 and Both=1 give the keyword type with both meanings, which sets NormalAndReverse;
        // with Minor=1 the suits are no longer greyed.
        QTest::newRow("earlier choices")
            << QStringList{"Type=1",  "General=0", "Both=1",  "Meaning=1", "Keyword=0", "Major=0",
                           "Minor=1", "Cups=0",    "Swords=1", "Pentacles=1", "Level=2"}
            << QStringList{"chkGroup1_2", "chkGroup1_3", "chkMeaning1", "chkMinor1", "opt33", "optDifficulty1_2",
                           "optTestType1_1"}
            << QStringList{} << false << true;
        // A value that is no number ends the filling there; later controls keep their states.
        QTest::newRow("damaged Major")
            << QStringList{"General=0", "Reverse=1", "Major=x", "Minor=0", "Type=1"}
            << QStringList{"chkGroup1_0", "chkGroup1_1", "chkGroup1_2", "chkGroup1_3", "chkKeyword1", "chkMajor1",
                           "chkMinor1", "opt22", "optDifficulty1_0", "optTestType1_0"}
            << QStringList{"opt11", "opt22", "opt33"} << true << false;
    }

    void openingFillsTheWizardFromTheStore()
    {
        QFETCH(QStringList, storedChoices);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, greyed);
        QFETCH(bool, reverseOnly);
        QFETCH(bool, normalAndReverse);

        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // Each entry is split at its first '=': the key before it, and everything after it as the
        // value.
        for (const QString &choice : storedChoices)
            env.app().settings().Save(Sections::Test, choice.section('=', 0, 0), choice.section('=', 1));
        // Page 3 is put in front first, so finding page 1 in front below shows that opening resets
        // the page.
        main->picTestOptions->picTestOptions3->bringToFront();
        // Opening reads the choices saved just before, since the settings are written before
        // cmd_Click(2).
        main->cmd_Click(2);
        TestOptionsPanel *wizard = main->picTestOptions;

        QCOMPARE(main->frontPanel(), static_cast<Panel *>(wizard));
        QCOMPARE(frontPage(wizard), QStringLiteral("picTestOptions1"));
        QCOMPARE(tickedSquares(wizard), sorted(ticked));
        QCOMPARE(greyedSquares(wizard), sorted(greyed));
        QCOMPARE(env.app().test().ReverseOnly, reverseOnly);
        QCOMPARE(env.app().test().NormalAndReverse, normalAndReverse);
        // Opening shows no message, not even with a value that is no number.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void nextOnTheTypePageSetsUpTheOptionsPage_data()
    {
        // The meaning option clicked on page 2 on a first visit, before going back and choosing
        // the type.
        QTest::addColumn<QString>("earlierMeaning"); // chosen on an earlier visit of page 2
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("tickedOnPage2");
        QTest::addColumn<QStringList>("greyed");
        QTest::addColumn<bool>("reverseOnly");
        QTest::addColumn<bool>("normalAndReverse");
        QTest::addColumn<QString>("storedMeaning");
        QTest::addColumn<QString>("storedKeyword");

        const QStringList greyedSuits{"chkGroup1_0", "chkGroup1_1", "chkGroup1_2", "chkGroup1_3"};
        // With the description type the earlier "both meanings" gives way to opt11, and Meaning is
        // stored as 1, Keyword as 0.
        QTest::newRow("description after both meanings")
            << "opt33" << 0 << QStringList{"chkMeaning1", "opt11", "chkMajor1", "chkGroup1_0"}
            << greyedSuits + QStringList{"chkKeyword1"} << false << false << "1" << "0";
        // With the keyword type opt33 stays selected but greyed along with the other meaning
        // options, and NormalAndReverse stays true.
        QTest::newRow("keyword after both meanings")
            << "opt33" << 1 << QStringList{"chkKeyword1", "opt33", "chkMajor1", "chkGroup1_0"}
            << greyedSuits + QStringList{"chkMeaning1", "opt11", "opt22", "opt33"} << false << true << "0" << "1";
        // The earlier reverse-only choice is kept under the keyword type and sets ReverseOnly
        // instead.
        QTest::newRow("keyword after reverse only")
            << "opt22" << 1 << QStringList{"chkKeyword1", "opt22", "chkMajor1", "chkGroup1_0"}
            << greyedSuits + QStringList{"chkMeaning1", "opt11", "opt22", "opt33"} << true << false << "0" << "1";
    }

    void nextOnTheTypePageSetsUpTheOptionsPage()
    {
        QFETCH(QString, earlierMeaning);
        QFETCH(int, type);
        QFETCH(QStringList, tickedOnPage2);
        QFETCH(QStringList, greyed);
        QFETCH(bool, reverseOnly);
        QFETCH(bool, normalAndReverse);
        QFETCH(QString, storedMeaning);
        QFETCH(QString, storedKeyword);

        TestEnvironment env;
        // Page 2 is visited once to leave an earlier meaning choice there, then the wizard goes
        // back to page 1.
        TestOptionsPanel *wizard = open(env);
        click(wizard, QStringLiteral("cmdTestNext1"));
        click(wizard, earlierMeaning);
        click(wizard, QStringLiteral("cmdTestBack2"));
        QCOMPARE(frontPage(wizard), QStringLiteral("picTestOptions1"));
        // The type is chosen by its row label, as a user clicking its text would.
        click(wizard, QStringLiteral("lblTestType_%1").arg(type));
        click(wizard, QStringLiteral("cmdTestNext1"));

        QCOMPARE(frontPage(wizard), QStringLiteral("picTestOptions2"));
        QStringList ticked = tickedSquares(wizard);
        // The type and level radio buttons of pages 1 and 3 are dropped, so only page 2's squares
        // are compared.
        ticked.removeIf([](const QString &name) { return name.startsWith("optTestType1") || name.startsWith("optDifficulty1"); });
        QCOMPARE(ticked, sorted(tickedOnPage2));
        QCOMPARE(greyedSquares(wizard), sorted(greyed));
        QCOMPARE(env.app().test().ReverseOnly, reverseOnly);
        QCOMPARE(env.app().test().NormalAndReverse, normalAndReverse);
        QCOMPARE(stored(env, "Meaning"), storedMeaning);
        QCOMPARE(stored(env, "Keyword"), storedKeyword);
        // The type is stored as its number, "0" for descriptions and "1" for keywords.
        QCOMPARE(stored(env, "Type"), QString::number(type));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void refusedClickIsUndone_data()
    {
        // Every click before the last one is accepted; the last one is refused with the message.
        QTest::addColumn<QStringList>("clicks"); // on squares; only the last one is refused
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("retickedBox");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        // After Next with the description type chkMeaning1 is the only kind ticked, so unticking
        // it would leave neither.
        QTest::newRow("description without keyword")
            << QStringList{"cmdTestNext1", "chkMeaning1"} << noTestKind << "chkMeaning1" << "Meaning" << "1";
        // On a first run chkKeyword1 is the only kind ticked.
        QTest::newRow("keyword without description")
            << QStringList{"chkKeyword1"} << noTestKind << "chkKeyword1" << "Keyword" << "1";
        // On a first run chkMajor1 is the only arcana ticked.
        QTest::newRow("major without minor") << QStringList{"chkMajor1"} << noArcana << "chkMajor1" << "Major" << "1";
        // Minor is ticked, Major unticked, then unticking Minor would leave no arcana.
        QTest::newRow("minor without major")
            << QStringList{"chkMinor1", "chkMajor1", "chkMinor1"} << noArcana << "chkMinor1" << "Minor" << "1";
        // Ticking Minor brings in Cups as its only suit, so unticking Cups would leave none.
        QTest::newRow("last suit is cups")
            << QStringList{"chkMinor1", "chkGroup1_0"} << noSuit << "chkGroup1_0" << "Cups" << "1";
        // Swords is ticked and Cups unticked, so Swords is the last suit; after the refusal the
        // test expects Cups ticked and stored as 1.
        QTest::newRow("last suit is swords")
            << QStringList{"chkMinor1", "chkGroup1_3", "chkGroup1_0", "chkGroup1_3"} << noSuit << "chkGroup1_0"
            << "Cups" << "1";
    }

    void refusedClickIsUndone()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        QFETCH(QString, retickedBox);
        QFETCH(QString, key);
        QFETCH(QString, value);

        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        clickAll(wizard, clicks);

        // Exactly one message, the expected one, was shown.
        QCOMPARE(env.messages.texts(), QStringList{message});
        QCOMPARE(env.messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(env.messages.shown[0].buttons, MessageButtons::Ok);
        // The refused square is ticked again and its stored value is back to 1.
        QVERIFY(qobject_cast<QCheckBox *>(control(wizard, retickedBox))->isChecked());
        QCOMPARE(env.app().settings().Get(Sections::Test, key), value);
        // In every row the other three suits end stored as "0".
        for (const char *suit : {"Wands", "Pentacles", "Swords"})
            QCOMPARE(stored(env, suit), QStringLiteral("0"));
    }

    void minorArcanaBringsInTheCups()
    {
        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        // Minor on, Wands on, then Cups off, which is allowed because Wands is still ticked.
        click(wizard, QStringLiteral("chkMinor1"));
        click(wizard, QStringLiteral("chkGroup1_1"));
        click(wizard, QStringLiteral("chkGroup1_0"));
        QCOMPARE(stored(env, "Cups"), QStringLiteral("0"));

        // Unticking Minor greys the suits and the meaning options; Wands keeps its tick and stored
        // 1.
        click(wizard, QStringLiteral("chkMinor1"));
        QCOMPARE(stored(env, "Minor"), QStringLiteral("0"));
        QCOMPARE(greyedSquares(wizard), sorted({"chkGroup1_0", "chkGroup1_1", "chkGroup1_2", "chkGroup1_3", "opt11",
                                                "opt22", "opt33"}));
        QVERIFY(wizard->chkGroup1[1]->isChecked());
        QCOMPARE(stored(env, "Wands"), QStringLiteral("1"));
        QCOMPARE(stored(env, "Cups"), QStringLiteral("0"));

        // Ticking Minor again stores Cups as 1 once more, while its square stays unticked but can
        // be clicked.
        click(wizard, QStringLiteral("chkMinor1"));
        QCOMPARE(stored(env, "Minor"), QStringLiteral("1"));
        QCOMPARE(stored(env, "Cups"), QStringLiteral("1"));
        QVERIFY(!wizard->chkGroup1[0]->isChecked());
        QVERIFY(wizard->chkGroup1[0]->isEnabled());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void rowClickActsOnItsControl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        // Rows number the labels on page 2: 0 shows descriptions, 1 to 3 are general, reverse only
        // and both, 4 shows keywords, 5 and 6 the arcana, 7 and 8 Cups and Wands; clicking the
        // kind that matches the type is refused and keeps it ticked.
        QTest::newRow("show keyword chosen by type") << 1 << 4 << kindFollowsType << "chkKeyword1" << true << "Keyword" << "1";
        // A row whose check box is greyed does nothing: no message and no tick.
        QTest::newRow("greyed show description") << 1 << 0 << "" << "chkMeaning1" << false << "Meaning" << "0";
        QTest::newRow("show description chosen by type") << 0 << 0 << kindFollowsType << "chkMeaning1" << true << "Meaning" << "1";
        QTest::newRow("greyed show keyword") << 0 << 4 << "" << "chkKeyword1" << false << "Keyword" << "0";
        // With the keyword type the meaning options are greyed, yet the row click still selects
        // opt22 and stores Reverse as 1.
        QTest::newRow("greyed reverse only") << 1 << 2 << "" << "opt22" << true << "Reverse" << "1";
        QTest::newRow("greyed both meanings") << 1 << 3 << "" << "opt33" << true << "Both" << "1";
        QTest::newRow("general meaning") << 0 << 1 << "" << "opt11" << true << "General" << "1";
        QTest::newRow("last arcana") << 0 << 5 << noArcana << "chkMajor1" << true << "Major" << "1";
        QTest::newRow("minor arcana") << 0 << 6 << "" << "chkMinor1" << true << "Minor" << "1";
        QTest::newRow("greyed wands") << 0 << 8 << "" << "chkGroup1_1" << true << "Wands" << "1";
        // Cups is the only suit here, so its row click is refused with the suit message and Cups
        // stays ticked.
        QTest::newRow("greyed cups") << 0 << 7 << noSuit << "chkGroup1_0" << true << "Cups" << "1";
    }

    void rowClickActsOnItsControl()
    {
        QFETCH(int, type);
        QFETCH(int, row);
        QFETCH(QString, message);
        QFETCH(QString, box);
        QFETCH(bool, ticked);
        QFETCH(QString, key);
        QFETCH(QString, value);

        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        click(wizard, QStringLiteral("lblTestType_%1").arg(type));
        click(wizard, QStringLiteral("cmdTestNext1"));
        click(wizard, QStringLiteral("lblTestOptions_%1").arg(row));

        // An empty message in the row means no message is expected at all.
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(qobject_cast<QAbstractButton *>(control(wizard, box))->isChecked(), ticked);
        QCOMPARE(env.app().settings().Get(Sections::Test, key), value);
        // ReverseOnly holds only when the clicked row was reverse only, NormalAndReverse only when
        // it was both meanings.
        QCOMPARE(env.app().test().ReverseOnly, box == QStringLiteral("opt22"));
        QCOMPARE(env.app().test().NormalAndReverse, box == QStringLiteral("opt33"));
    }

    void levelRowStoresTheLevel_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("intermediate") << 1;
        QTest::newRow("advanced") << 2;
        QTest::newRow("beginner again") << 0;
    }

    void levelRowStoresTheLevel()
    {
        QFETCH(int, row);
        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        // Level 2 comes first, so every row is a change, including the return to 0.
        click(wizard, QStringLiteral("lblTestLevel_2"));
        click(wizard, QStringLiteral("lblTestLevel_%1").arg(row));
        QVERIFY(wizard->optDifficulty1[row]->isChecked());
        QCOMPARE(stored(env, "Level"), QString::number(row));
    }

    void typeRowsPaintTheMeaningLabels_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QColor>("descriptionRows");
        QTest::addColumn<QColor>("keywordRow");

        // Gold marks the rows of the chosen type, silver the others: rows 0 to 3 belong to
        // descriptions, row 4 to keywords.
        const QColor gold(255, 199, 6);
        const QColor silver(210, 204, 207);
        QTest::newRow("as loaded") << QStringList{} << gold << silver;
        QTest::newRow("keyword row") << QStringList{"lblTestType_1"} << silver << gold;
        QTest::newRow("description row again") << QStringList{"lblTestType_1", "lblTestType_0"} << gold << silver;
        // Clicking the keyword square itself stores the type but leaves the labels coloured as
        // loaded.
        QTest::newRow("keyword square") << QStringList{"optTestType1_1"} << gold << silver;
    }

    void typeRowsPaintTheMeaningLabels()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QColor, descriptionRows);
        QFETCH(QColor, keywordRow);

        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        clickAll(wizard, clicks);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(wizard->lblTestOptions[i]->palette().color(QPalette::WindowText), descriptionRows);
        QCOMPARE(wizard->lblTestOptions[4]->palette().color(QPalette::WindowText), keywordRow);
        // The stored type is the last character of the last clicked name, for example
        // "lblTestType_1" gives "1"; with no click it stays "0".
        QCOMPARE(stored(env, "Type"), clicks.isEmpty() ? QStringLiteral("0") : clicks.last().right(1));
    }

    void squaresLieAboveTheirRows()
    {
        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        const QList<ClickableLabel *> rows = wizard->findChildren<ClickableLabel *>();
        // 2 type rows, 11 option rows and 3 level rows.
        QCOMPARE(rows.size(), 2 + 11 + 3);
        for (ClickableLabel *row : rows) {
            QWidget *page = row->parentWidget();
            // 5 pixels inside a row's top-left corner lies a button, so the square sits over the
            // left end of its label.
            const QWidget *square = page->childAt(row->geometry().topLeft() + QPoint(5, 5));
            QVERIFY2(qobject_cast<const QAbstractButton *>(square), qPrintable(row->objectName()));
            // The four leading spaces leave room for the square.
            QVERIFY(row->text().startsWith(QStringLiteral("    ")));
            // A screen reader names the square with the row's text, without the padding.
            QCOMPARE(square->accessibleName(), row->text().trimmed());
            // 120 pixels in, a click lands on the label itself.
            QCOMPARE(page->childAt(row->geometry().topLeft() + QPoint(120, 5)), row);
        }
    }

    void choicesLastWhileTheMainWindowStaysLoaded()
    {
        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        // One choice is made on each of the three pages.
        click(wizard, QStringLiteral("lblTestType_1"));
        click(wizard, QStringLiteral("cmdTestNext1"));
        click(wizard, QStringLiteral("chkMinor1"));
        click(wizard, QStringLiteral("cmdTestNext2"));
        click(wizard, QStringLiteral("lblTestLevel_1"));

        MainWindow *main = env.app().frmNextToMain();
        // Going to another panel and back keeps the same wizard object, so the choices stay,
        // though page 1 is in front again.
        main->cmd_Click(0);
        main->cmd_Click(2);
        QCOMPARE(frontPage(wizard), QStringLiteral("picTestOptions1"));
        QVERIFY(wizard->optTestType1[1]->isChecked());
        QVERIFY(wizard->chkMinor1->isChecked());
        QVERIFY(wizard->optDifficulty1[1]->isChecked());

        // After a restart the test expects the defaults again, even though the files stay.
        env.restart();
        // The old pointer belonged to the destroyed application, so the wizard is fetched again.
        wizard = open(env);
        QVERIFY(wizard->optTestType1[0]->isChecked());
        QVERIFY(!wizard->chkMinor1->isChecked());
        QVERIFY(wizard->optDifficulty1[0]->isChecked());
    }
};

// QTEST_MAIN gives a QApplication, which the widgets clicked here need.
QTEST_MAIN(TestOptionsTest)
#include "tst_testoptions.moc"
