// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ClickableLabel.h"
#include "settings/SettingsPanel.h"
#include "settings/StoredSections.h"
#include "shell/MainWindow.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

namespace {

// The texts the panel's rule checks must show. Recorded messages are compared against them word
// for word, so any change of wording in the panel must be made here too.
const QString descriptionOrKeyword = QStringLiteral("You Have To Select Between Description And Keyword");
const QString majorOrMinor = QStringLiteral("You Have To Select Either Major Arcana Or Minor Arcana");
const QString atLeastOneSuit = QStringLiteral("You Have To Select At Least One Minor Arcana");

// The eleven boxes in the order of their caption labels and stored keys.
const QStringList boxNames{"chkMeaning", "opt1",       "opt2",       "opt3",       "chkKeyword", "chkMajor",
                           "chkMinor",   "chkGroup_0", "chkGroup_1", "chkGroup_2", "chkGroup_3"};
// Parallel to boxNames: captions[i] is the text expected on lblCaptions_i and the accessible name
// of box i. Both lists hold eleven entries, and the loops index one by the other.
const QStringList captions{"Show Description", "General Meaning Only", "Reverse Meaning Only",
                           "Both General And Reverse Meaning", "Show Keyword", "Major Arcana", "Minor Arcana",
                           "Cups", "Wands", "Pentacles", "Swords"};

// Finds a box by its object name among the panel's children. The result is used without a null
// check, so a renamed box fails inside the caller.
QAbstractButton *box(SettingsPanel *panel, int index)
{
    return panel->findChild<QAbstractButton *>(boxNames[index]);
}

// One character per box, '1' where the predicate holds.
template <typename Predicate>
QString boxStates(SettingsPanel *panel, Predicate holds)
{
    QString states;
    // Walks boxNames in order, so character i always describes box i. For example, "10011111111"
    // reads as description ticked, options 1 and 2 clear, and option 3 and everything after it
    // ticked.
    for (int i = 0; i < boxNames.size(); ++i)
        states += holds(box(panel, i)) ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

QString ticked(SettingsPanel *panel)
{
    return boxStates(panel, [](QAbstractButton *b) { return b->isChecked(); });
}

QString enabled(SettingsPanel *panel)
{
    // Same order as ticked. For example, "10001111111" means the three meaning options (indices 1
    // to 3) are disabled and every other box is enabled.
    return boxStates(panel, [](QAbstractButton *b) { return b->isEnabled(); });
}

// Clicks the named box or caption label as the user would.
void click(SettingsPanel *panel, const QString &name)
{
    // Looks up any widget, so both box names and caption label names such as lblCaptions_10 can be
    // clicked.
    auto *widget = panel->findChild<QWidget *>(name);
    // On failure QVERIFY2 reports the missing name and returns from this helper only; the calling
    // test goes on with its next click.
    QVERIFY2(widget, qPrintable(name));
    // Caption labels are clicked with an explicit centre point; boxes use QTest's default
    // position.
    if (qobject_cast<ClickableLabel *>(widget))
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    else
        QTest::mouseClick(widget, Qt::LeftButton);
}

SettingsPanel *shownPanel(TestEnvironment &env)
{
    // The panel is reached as the picSettings member of the window that frmNextToMain returns, and
    // that window is shown before the panel is handed out.
    MainWindow *main = env.app().frmNextToMain();
    main->show();
    return main->picSettings;
}

// The eleven stored values, in the order the panel saves them.
QStringList storedDefaults(SettingsStore &store)
{
    QStringList values;
    // PanelKeys lists the eleven keys in box order. Boxes 0 and 4 to 10 are stored as "1"/"0", and
    // the three options as "True"/"False".
    for (const char *key : PanelKeys)
        values << store.Get(Sections::Settings, QString::fromLatin1(key));
    return values;
}

void storeDefaults(SettingsStore &store, const QStringList &values)
{
    // Writes values[i] under PanelKeys[i]. Callers pass exactly eleven values, one per key.
    for (int i = 0; i < values.size(); ++i)
        store.Save(Sections::Settings, PanelKeys[i], values[i]);
}

} // namespace

// Each slot builds its own TestEnvironment and gets the panel through shownPanel. The _data slots
// feed the slot of the same name one row at a time.
class SettingsPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithEverythingChosen()
    {
        TestEnvironment env;
        SettingsPanel *panel = shownPanel(env);
        QCOMPARE(ticked(panel), QStringLiteral("10011111111"));
        QCOMPARE(enabled(panel), QStringLiteral("11111111111"));
        // The first start stores exactly that state as the defaults.
        QCOMPARE(storedDefaults(env.app().settings()),
                 (QStringList{"1", "False", "False", "True", "1", "1", "1", "1", "1", "1", "1"}));
    }

    void eachCaptionStandsForItsBox()
    {
        TestEnvironment env;
        SettingsPanel *panel = shownPanel(env);
        for (int i = 0; i < boxNames.size(); ++i) {
            QAbstractButton *b = box(panel, i);
            QLabel *label = panel->lblCaptions[i];
            QCOMPARE(label->objectName(), QStringLiteral("lblCaptions_%1").arg(i));
            // The label text carries four leading spaces before the caption, while the box's
            // accessible name is the bare caption.
            QCOMPARE(label->text(), QStringLiteral("    ") + captions[i]);
            QCOMPARE(b->accessibleName(), captions[i]);
            // Label and box share a top-left corner, so each label sits exactly under its box.
            QCOMPARE(label->geometry().topLeft(), b->geometry().topLeft());
            // The box lies above its label, so a click on the box reaches the box.
            QCOMPARE(panel->childAt(b->geometry().center()), static_cast<QWidget *>(b));
        }
    }

    void clicksKeepTheChoicesConsistent_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("tickedAfter");
        QTest::addColumn<QString>("enabledAfter");

        // Each row lists clicks in order, the expected message texts, then the tick and enable
        // strings afterwards.
        QTest::newRow("description cleared without keyword")
            << QStringList{"chkKeyword", "chkMeaning"} << QStringList{descriptionOrKeyword} << "10010111111"
            << "11111111111";
        // Clearing description disables the three options ("10001111111"). Clearing keyword then
        // would leave neither, so the message appears and keyword stays ticked.
        QTest::newRow("keyword cleared without description")
            << QStringList{"chkMeaning", "chkKeyword"} << QStringList{descriptionOrKeyword} << "00011111111"
            << "10001111111";
        // Clearing minor disables the four suits but leaves their ticks ("1111"). Clearing major
        // then is refused with a message.
        QTest::newRow("major cleared without minor")
            << QStringList{"chkMinor", "chkMajor"} << QStringList{majorOrMinor} << "10011101111" << "11111110000";
        QTest::newRow("minor cleared without major")
            << QStringList{"chkMajor", "chkMinor"} << QStringList{majorOrMinor} << "10011011111" << "11111111111";
        // The fourth click would clear the last suit. After the message, only Cups (index 7) is
        // ticked, not the Swords box that was clicked.
        QTest::newRow("last suit cleared")
            << QStringList{"chkGroup_0", "chkGroup_1", "chkGroup_2", "chkGroup_3"} << QStringList{atLeastOneSuit}
            << "10011111000" << "11111111111";
        QTest::newRow("label of Swords clears the last suit")
            << QStringList{"chkGroup_0", "chkGroup_1", "chkGroup_2", "lblCaptions_10"}
            << QStringList{atLeastOneSuit} << "10011111000" << "11111111111";
        // A caption label still toggles its box after the box has been disabled: Swords ends clear
        // while the suits stay disabled.
        QTest::newRow("label toggles a disabled suit")
            << QStringList{"lblCaptions_6", "lblCaptions_10"} << QStringList{} << "10011101110" << "11111110000";
        QTest::newRow("label toggles a disabled suit back")
            << QStringList{"lblCaptions_6", "lblCaptions_10", "lblCaptions_10"} << QStringList{} << "10011101111"
            << "11111110000";
        // The suit rule holds for disabled suits too. Clearing all four through labels gives the
        // message, and Cups ends ticked.
        QTest::newRow("disabled suits still need one ticked")
            << QStringList{"lblCaptions_6", "lblCaptions_7", "lblCaptions_8", "lblCaptions_9", "lblCaptions_10"}
            << QStringList{atLeastOneSuit} << "10011101000" << "11111110000";
        // The options exclude each other: selecting option 1 clears option 3, giving
        // "11001111111".
        QTest::newRow("label selects an option") << QStringList{"lblCaptions_1"} << QStringList{} << "11001111111"
                                                 << "11111111111";
        QTest::newRow("label selects a disabled option")
            << QStringList{"chkMeaning", "lblCaptions_2"} << QStringList{} << "00101111111" << "10001111111";
        QTest::newRow("description back enables the options")
            << QStringList{"chkMeaning", "lblCaptions_0"} << QStringList{} << "10011111111" << "11111111111";
        QTest::newRow("minor back enables the suits keeping their ticks")
            << QStringList{"chkGroup_1", "chkMinor", "chkMinor"} << QStringList{} << "10011111011"
            << "11111111111";
    }

    // Every row starts from a fresh, shown panel.
    void clicksKeepTheChoicesConsistent()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, messages);
        QFETCH(QString, tickedAfter);
        QFETCH(QString, enabledAfter);

        TestEnvironment env;
        SettingsPanel *panel = shownPanel(env);
        for (const QString &name : clicks)
            click(panel, name);

        QCOMPARE(env.messages.texts(), messages);
        // Every message must be a critical box with only an Ok button.
        for (const RecordingMessages::Shown &shown : env.messages.shown) {
            QCOMPARE(shown.icon, MessageIcon::Critical);
            QCOMPARE(shown.buttons, MessageButtons::Ok);
        }
        QCOMPARE(ticked(panel), tickedAfter);
        QCOMPARE(enabled(panel), enabledAfter);
    }

    // Seven clicks without pressing Save. The expected stored list shows the state after the
    // refused click: keyword and major clear, option 2 selected, minor ticked, and only Cups among
    // the suits.
    void clearingTheLastSuitStoresTheWholePanel()
    {
        TestEnvironment env;
        SettingsPanel *panel = shownPanel(env);
        for (const char *name : {"chkKeyword", "lblCaptions_2", "chkMajor", "chkGroup_3", "chkGroup_1",
                                 "chkGroup_2", "chkGroup_0"})
            click(panel, QString::fromLatin1(name));

        QCOMPARE(env.messages.texts(), QStringList{atLeastOneSuit});
        QCOMPARE(storedDefaults(env.app().settings()),
                 (QStringList{"1", "False", "True", "False", "0", "0", "1", "1", "0", "0", "0"}));
    }

    void savedDefaultsComeBackAfterRestart()
    {
        TestEnvironment env;
        SettingsPanel *panel = shownPanel(env);
        // Selects option 1, clears description, major, Cups and Pentacles, which gives
        // "01001010101".
        for (const char *name : {"lblCaptions_1", "chkMeaning", "chkMajor", "chkGroup_0", "lblCaptions_9"})
            click(panel, QString::fromLatin1(name));
        const QString tickedBefore = ticked(panel);
        QCOMPARE(tickedBefore, QStringLiteral("01001010101"));
        // Clicks alone store nothing.
        QCOMPARE(env.app().settings().Get(Sections::Settings, QStringLiteral("Meaning")), QStringLiteral("1"));

        // Saving writes every box. Options are written as "True"/"False", the others as "1"/"0".
        QTest::mouseClick(panel->cmdSaveSettings, Qt::LeftButton);
        QCOMPARE(storedDefaults(env.app().settings()),
                 (QStringList{"0", "True", "False", "False", "1", "0", "1", "0", "1", "0", "1"}));

        // After restart the panel is rebuilt from the store. Description is off, so the options
        // come back disabled, and no message is shown.
        env.restart();
        panel = shownPanel(env);
        QCOMPARE(ticked(panel), tickedBefore);
        QCOMPARE(enabled(panel), QStringLiteral("10001111111"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void restoreRunsEachBoxHandler_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("tickedAfter");
        QTest::addColumn<QString>("enabledAfter");

        // Stored values pass through each box's handler. Description off disables the options,
        // just as a click would.
        QTest::newRow("description off disables the options")
            << QStringList{"0", "False", "True", "False", "1", "1", "0", "1", "1", "1", "1"} << "00101101111"
            << "10001110000";
        QTest::newRow("minor off disables the suits and keeps their ticks")
            << QStringList{"1", "True", "False", "False", "0", "1", "0", "0", "1", "0", "1"} << "11000100101"
            << "11111110000";
        // Values such as these leave every control as it is at first start, with no message.
        QTest::newRow("foreign values leave the controls as they were")
            << QStringList{"x", "", "yes", "maybe", "7", "", "-1", "True", " ", "1.5", "two"} << "10011111111"
            << "11111111111";
        // Options are applied in key order, so option 2, coming after option 1, ends selected.
        QTest::newRow("an option selected later wins")
            << QStringList{"1", "True", "True", "False", "1", "1", "1", "1", "1", "1", "1"} << "10101111111"
            << "11111111111";
    }

    void restoreRunsEachBoxHandler()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, tickedAfter);
        QFETCH(QString, enabledAfter);

        TestEnvironment env;
        // The window is created once before storing, then restart makes a fresh start read the
        // stored values.
        env.app().frmNextToMain();
        storeDefaults(env.app().settings(), stored);
        env.restart();
        SettingsPanel *panel = shownPanel(env);

        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(ticked(panel), tickedAfter);
        QCOMPARE(enabled(panel), enabledAfter);
        // Rows that break no rule leave the stored values unchanged.
        QCOMPARE(storedDefaults(env.app().settings()), stored);
    }

    // Stored defaults no click could lead to: the start shows no message, and each broken
    // rule gets the panel's first-start values for the choices it is about, which are stored.
    void restoreMendsBrokenRulesQuietly_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("tickedAfter");
        QTest::addColumn<QString>("enabledAfter");

        QTest::newRow("every choice cleared")
            << QStringList{"0", "False", "False", "False", "0", "0", "0", "0", "0", "0", "0"} << "10011111111"
            << "11111111111";
        // Description returns to its first-start tick. The stored option 1, minor clear, and Cups
        // alone are all kept.
        QTest::newRow("neither description nor keyword")
            << QStringList{"0", "True", "False", "False", "0", "1", "0", "1", "0", "0", "0"} << "11001101000"
            << "11111110000";
        // Major and minor both return to ticked, while the stored suits (Wands only) and option 2
        // are kept.
        QTest::newRow("neither major nor minor arcana")
            << QStringList{"1", "False", "True", "False", "0", "0", "0", "0", "1", "0", "0"} << "10100110100"
            << "11111111111";
        // All four suits return to ticked but stay disabled, because minor is still clear.
        QTest::newRow("no suit, minor arcana clear")
            << QStringList{"0", "False", "False", "True", "1", "1", "0", "0", "0", "0", "0"} << "00011101111"
            << "10001110000";
        // With no option selected, option 3, the first-start choice, is selected and stored.
        QTest::newRow("no meaning option selected")
            << QStringList{"1", "False", "False", "False", "1", "1", "1", "1", "1", "1", "1"} << "10011111111"
            << "11111111111";
    }

    void restoreMendsBrokenRulesQuietly()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, tickedAfter);
        QFETCH(QString, enabledAfter);

        TestEnvironment env;
        env.app().frmNextToMain();
        storeDefaults(env.app().settings(), stored);
        env.restart();
        SettingsPanel *panel = shownPanel(env);

        QVERIFY2(env.messages.shown.isEmpty(), qPrintable(env.messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(ticked(panel), tickedAfter);
        QCOMPARE(enabled(panel), enabledAfter);
        QStringList mended;
        // Rebuilds the expected stored list from the tick string. For example, "00011101111"
        // becomes "0", "False", "False", "True", "1", "1", "0", "1", "1", "1", "1".
        for (int i = 0; i < tickedAfter.size(); ++i) {
            const bool on = tickedAfter[i] == QLatin1Char('1');
            mended << (i >= 1 && i <= 3 ? (on ? "True" : "False") : (on ? "1" : "0"));
        }
        QCOMPARE(storedDefaults(env.app().settings()), mended);

        // The user's own clicks still meet the messages.
        for (QAbstractButton *kind : {box(panel, 0), box(panel, 4)})
            if (kind->isChecked())
                QTest::mouseClick(kind, Qt::LeftButton);
        QCOMPARE(env.messages.texts(), QStringList{descriptionOrKeyword});
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn.
QTEST_MAIN(SettingsPanelTest)
#include "tst_settingspanel.moc"
