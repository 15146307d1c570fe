// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/CardPageView.h"
#include "library/LibraryPanel.h"
#include "library/MarkedPicture.h"
#include "progress/StudyRecord.h"
#include "shell/MainWindow.h"
#include "support/KeyboardUser.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QtTest>

// Registers the list type with the meta-type system so QFETCH can carry a row's scripted message
// answers into the reset test.
Q_DECLARE_METATYPE(QList<MessageAnswer>)

// The library in the main window: its menu and shortcut, and the notes through a reset.
class LibraryWiringTest : public QObject
{
    Q_OBJECT

private slots:
    // Ctrl+L must bring the library panel to the front with the keyboard in its search box,
    // listing all 78 cards. A walk through the card page's access keys follows.
    void ctrlLOpensTheLibraryAtTheSearchBox()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(KeyboardUser::activate(main));
        QVERIFY(KeyboardUser::press(Qt::Key_L, Qt::ControlModifier));
        // The cast is needed because frontPanel() returns a Panel pointer, and QCOMPARE needs both
        // sides to have the same type.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picLibrary));
        QCOMPARE(KeyboardUser::focused(), main->picLibrary->txtSearch);
        QCOMPARE(main->picLibrary->content().cards().size(), std::size_t(78));
        // The library's access keys work beside the toolbar's and the menus' own.
        QVERIFY(KeyboardUser::press(Qt::Key_Return));
        LibraryPanel *library = main->picLibrary;
        QCOMPARE(library->pages->currentWidget(), library->pageCard);
        QVERIFY(KeyboardUser::pressAccessKey(Qt::Key_U));
        QVERIFY(library->pageCard->picCard->isTurned());
        QVERIFY(KeyboardUser::pressAccessKey(Qt::Key_N));
        QCOMPARE(library->pageCard->cardId(), 2);
        QVERIFY(KeyboardUser::pressAccessKey(Qt::Key_B));
        // B goes back to the first page of the stack, where the search box lives.
        QCOMPARE(library->pages->currentIndex(), 0);
        QVERIFY(KeyboardUser::pressAccessKey(Qt::Key_I));
        QCOMPARE(KeyboardUser::focused(), library->txtSearch);
        // The ampersand marks the access key, and the escape is a single ellipsis character.
        QCOMPARE(main->mnuLibrary->text(), QStringLiteral("Card &Library"));
        QCOMPARE(main->mnuExportGuide->text(), QStringLiteral("&Export Card Guide\u2026"));
    }

    // Each row gives whether card 9 has a note, the answers to the message boxes in the order they
    // are asked, how many of those boxes were questions, and what the note reads afterwards.
    void resetAsksSeparatelyAboutTheNotes_data()
    {
        QTest::addColumn<bool>("withNotes");
        QTest::addColumn<QList<MessageAnswer>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("noteAfter");
        QTest::newRow("notes kept") << true << QList<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Yes} << 2
                                    << QStringLiteral("my note");
        QTest::newRow("notes cleared") << true << QList<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::No} << 2
                                       << QString();
        QTest::newRow("no reset, notes untouched") << true << QList<MessageAnswer>{MessageAnswer::No} << 1
                                                   << QStringLiteral("my note");
        QTest::newRow("no notes, no second question") << false << QList<MessageAnswer>{MessageAnswer::Yes} << 1 << QString();
    }

    void resetAsksSeparatelyAboutTheNotes()
    {
        QFETCH(bool, withNotes);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(int, questions);
        QFETCH(QString, noteAfter);
        TestEnvironment env;
        if (withNotes)
            QVERIFY(env.app().studyRecord().saveNote(9, QStringLiteral("my note")).ok());
        // Each message box the reset shows takes the next answer from this list.
        env.messages.answers = answers;
        env.app().resetProgress();
        int asked = 0;
        // Only boxes with buttons other than a lone Ok count as questions, so a notice shown after
        // the reset is not counted.
        for (const RecordingMessages::Shown &shown : env.messages.shown)
            asked += shown.buttons != MessageButtons::Ok ? 1 : 0;
        QCOMPARE(asked, questions);
        // A cleared note reads as an empty string, which compares equal to QString().
        QCOMPARE(env.app().studyRecord().note(9), noteAfter);
    }
};

QTEST_MAIN(LibraryWiringTest)
#include "tst_librarywiring.moc"
