// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardUser.h"
#include "LibraryFixture.h"
#include "library/CardPageView.h"
#include "library/LibraryPanel.h"
#include "library/MarkedPicture.h"
#include "progress/StudyRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

// The library panel as a learner uses it: searching, reading a card, stepping through the
// cards found, following a confusable card, the symbol key, and notes.
class LibraryPanelTest : public QObject
{
    Q_OBJECT

private:
    // Each test opens its own record file under this folder, so notes and results never carry from
    // one test to the next.
    QTemporaryDir dir;
    QString database;

    // record is declared before panel, so it is destroyed after it. The panel is given *record and
    // is built around it.
    struct Library
    {
        std::unique_ptr<StudyRecord> record;
        std::unique_ptr<LibraryPanel> panel;
    };

    Library open(const QString &recordPath)
    {
        Library library;
        library.record = std::make_unique<StudyRecord>(recordPath);
        library.panel = std::make_unique<LibraryPanel>(LibraryContent::load(database), *library.record);
        // A fixed size is set before any geometry is read from the picture.
        library.panel->resize(567, 410);
        return library;
    }

    // The accessible name gives the card and its place in the current list, for example "Card 65,
    // card 1 of 14".
    static QString shownCard(const LibraryPanel &panel)
    {
        return panel.pageCard->txtCard->accessibleName();
    }

private slots:
    void initTestCase()
    {
        database = LibraryFixture::build(dir.path());
        QVERIFY(!database.isEmpty());
    }

    // "air" finds the 14 Swords. The count label says "card" for one and "cards" otherwise, and
    // the search box's accessible description repeats it.
    void typingFiltersTheCardsAndSaysHowMany_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("count");
        QTest::newRow("nothing") << QString() << 78 << QStringLiteral("All 78 cards");
        QTest::newRow("element") << QStringLiteral("air") << 14 << QStringLiteral("14 cards found");
        QTest::newRow("one card") << QStringLiteral("bias") << 1 << QStringLiteral("1 card found");
        QTest::newRow("none") << QStringLiteral("zeppelin") << 0 << QStringLiteral("0 cards found");
    }

    void typingFiltersTheCardsAndSaysHowMany()
    {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        QFETCH(QString, count);
        Library library = open(dir.filePath(QStringLiteral("filter.sqlite")));
        QTest::keyClicks(library.panel->txtSearch, typed);
        QCOMPARE(library.panel->lstCards->model()->rowCount(), rows);
        QCOMPARE(library.panel->lblCount->text(), count);
        QCOMPARE(library.panel->txtSearch->accessibleDescription(), count);
    }

    // Return in the search box opens the first card found, card 65, with Previous disabled. Alt+N
    // steps once to card 66, and 12 more steps reach card 78, where Next is disabled. Esc returns
    // to the list, focused on row 12 (card 77), and Right then Return opens card 78.
    void stepsThroughTheCardsFoundByKeyboard()
    {
        Library library = open(dir.filePath(QStringLiteral("steps.sqlite")));
        LibraryPanel &panel = *library.panel;
        QVERIFY(KeyboardUser::activate(&panel));
        panel.txtSearch->setFocus();
        QTest::keyClicks(panel.txtSearch, QStringLiteral("air"));
        QVERIFY(KeyboardUser::press(Qt::Key_Return));
        QCOMPARE(panel.pages->currentWidget(), panel.pageCard);
        QCOMPARE(shownCard(panel), QStringLiteral("Card 65, card 1 of 14"));
        QVERIFY(!panel.pageCard->cmdPrevious->isEnabled());

        QVERIFY(KeyboardUser::pressAccessKey(Qt::Key_N));
        QCOMPARE(shownCard(panel), QStringLiteral("Card 66, card 2 of 14"));
        for (int i = 0; i < 12; ++i)
            panel.cmdNext_Click();
        QCOMPARE(shownCard(panel), QStringLiteral("Card 78, card 14 of 14"));
        QVERIFY(!panel.pageCard->cmdNext->isEnabled());
        QVERIFY(KeyboardUser::pressAccessKey(Qt::Key_P));
        QCOMPARE(shownCard(panel), QStringLiteral("Card 77, card 13 of 14"));

        QVERIFY(KeyboardUser::press(Qt::Key_Escape));
        QCOMPARE(panel.pages->currentIndex(), 0);
        QCOMPARE(KeyboardUser::focused(), panel.lstCards);
        QCOMPARE(panel.lstCards->currentIndex().row(), 12);
        QVERIFY(KeyboardUser::press(Qt::Key_Right));
        QVERIFY(KeyboardUser::press(Qt::Key_Return));
        QCOMPARE(shownCard(panel), QStringLiteral("Card 78, card 14 of 14"));
    }

    // The filter "justice" lists only card 12, but its confusable link to card 11 still opens.
    // Following it clears the search, so the position is reported out of all 78.
    void aConfusableCardOpensEvenWhenFilteredOut()
    {
        Library library = open(dir.filePath(QStringLiteral("links.sqlite")));
        LibraryPanel &panel = *library.panel;
        panel.txtSearch->setText(QStringLiteral("justice"));
        panel.showCard(12);
        QVERIFY(panel.pageCard->txtCard->toHtml().contains(QStringLiteral("card:11")));
        // From the card's text, Tab reaches the link and Enter follows it.
        QVERIFY(KeyboardUser::activate(&panel));
        panel.pageCard->txtCard->setFocus();
        // Tab moves to the link inside the card text, so focus stays on the text browser.
        QVERIFY(KeyboardUser::press(Qt::Key_Tab));
        QCOMPARE(KeyboardUser::focused(), panel.pageCard->txtCard);
        QVERIFY(KeyboardUser::press(Qt::Key_Return));
        QCOMPARE(shownCard(panel), QStringLiteral("Card 11, card 11 of 78"));
        QCOMPARE(panel.txtSearch->text(), QString());
    }

    // The mark is placed at the key's fractions of the picture rectangle. Turning the picture
    // mirrors it: left + 0.1 × width becomes right − 0.1 × width, and the size stays the same.
    void theSymbolKeyMarksItsPlaceAndTurnsWithThePicture()
    {
        Library library = open(dir.filePath(QStringLiteral("symbols.sqlite")));
        library.panel->showCard(3);
        CardPageView &page = *library.panel->pageCard;
        QCOMPARE(page.lstSymbols->count(), 2);
        QCOMPARE(page.lstSymbols->item(0)->text(), QStringLiteral("pillars: Opposites held apart"));

        page.lstSymbols->setCurrentRow(0);
        const QRectF picture = page.picCard->pictureRect();
        const QRectF upright = page.picCard->markRect();
        QCOMPARE(upright.left(), picture.left() + 0.1 * picture.width());
        QCOMPARE(upright.top(), picture.top() + 0.2 * picture.height());

        page.cmdTurn->click();
        QCOMPARE(page.picCard->accessibleName(), QStringLiteral("Card 3, reversed"));
        const QRectF turned = page.picCard->markRect();
        QCOMPARE(turned.size(), upright.size());
        QCOMPARE(turned.right(), picture.right() - 0.1 * picture.width());
        QCOMPARE(turned.bottom(), picture.bottom() - 0.2 * picture.height());

        page.lstSymbols->setCurrentRow(1); // the veil: the drawing does not say where it is
        // A symbol without a place leaves no mark. Card 4 has no key, so the list shows a single
        // line saying so, and a newly shown card is upright.
        QVERIFY(page.picCard->markRect().isEmpty());
        library.panel->showCard(4);
        QCOMPARE(page.lstSymbols->item(0)->text(), QStringLiteral("This picture has no symbol key."));
        QCOMPARE(page.picCard->accessibleName(), QStringLiteral("Card 4, upright"));
    }

    // The inner block closes the first panel and record before the same file is opened again, as
    // after a restart. The first save waits for the typing pause, and the polling compare covers
    // that wait.
    void notesAreSavedAsTypedAndComeBackAfterARestart()
    {
        const QString record = dir.filePath(QStringLiteral("notes.sqlite"));
        {
            Library library = open(record);
            library.panel->showCard(30);
            QTest::keyClicks(library.panel->pageCard->txtNotes, QStringLiteral("Walks off alone"));
            QTRY_COMPARE(library.record->note(30), QStringLiteral("Walks off alone"));
            QTest::keyClicks(library.panel->pageCard->txtNotes, QStringLiteral(" at night"));
            // Leaving the card saves at once, without waiting for the pause.
            library.panel->showList();
            QCOMPARE(library.record->note(30), QStringLiteral("Walks off alone at night"));
        }
        Library restarted = open(record);
        restarted.panel->showCard(30);
        QCOMPARE(restarted.panel->pageCard->txtNotes->toPlainText(), QStringLiteral("Walks off alone at night"));
        restarted.panel->showCard(31);
        QCOMPARE(restarted.panel->pageCard->txtNotes->toPlainText(), QString());
    }

    // Swapping card_notes for an SQLite view keeps the record readable but makes note writes fail.
    void aNoteThatCannotBeSavedStaysAndIsTold()
    {
        const QString record = dir.filePath(QStringLiteral("refusing.sqlite"));
        {
            StudyRecord first(record);
            QVERIFY(first.saveNote(1, QStringLiteral("x")).ok());
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse"));
            db.setDatabaseName(record);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("DROP TABLE card_notes")));
            QVERIFY(query.exec(QStringLiteral("CREATE VIEW card_notes AS SELECT 0 AS card_id, '' AS note, 0 AS changed")));
        }
        // The connection is removed only after its handle has gone out of scope, as Qt requires.
        QSqlDatabase::removeDatabase(QStringLiteral("refuse"));

        Library library = open(record);
        library.panel->showCard(7);
        QTest::keyClicks(library.panel->pageCard->txtNotes, QStringLiteral("two paths"));
        // A failed save returns false and puts the reason in the status line, while the typed text
        // is kept.
        QVERIFY(!library.panel->saveNotes());
        QVERIFY(library.panel->pageCard->lblNoteStatus->text().startsWith(QStringLiteral("Your note could not be saved")));
        // Away and back: the text typed is still there to be saved.
        library.panel->showCard(8);
        library.panel->showCard(7);
        QCOMPARE(library.panel->pageCard->txtNotes->toPlainText(), QStringLiteral("two paths"));
    }

    // One finished description test with card 12 answered reversed and wrong. Its recall, due date
    // and answer line appear on card 12's page, while card 13 says it has not been studied.
    void theCardPageShowsTheLearnersRecord()
    {
        Library library = open(dir.filePath(QStringLiteral("record.sqlite")));
        FinishedTest test;
        test.kind = StudyKind::DescriptionTest;
        test.ended = QDateTime::currentDateTime();
        test.started = test.ended.addSecs(-60);
        test.cards.push_back({12, CardSide::Reversed, false, 0, 0});
        test.questionCount = test.askedCount = 1;
        QVERIFY(library.record->record(test).ok());

        library.panel->showCard(12);
        const QString text = library.panel->pageCard->txtCard->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Recall now: upright new, reversed above 90 %, keywords new\nNext review: due today")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral(": reversed, wrong, Again")));
        library.panel->showCard(13);
        QVERIFY(library.panel->pageCard->txtCard->toPlainText().contains(QStringLiteral("Not studied yet.")));
    }

    // Overview 0 is titled "The Journey". The Back button and Esc both return to the list page,
    // and opening the overview gives its text the focus.
    void overviewPagesOpenAndGoBack()
    {
        Library library = open(dir.filePath(QStringLiteral("overview.sqlite")));
        library.panel->showOverview(0);
        QCOMPARE(library.panel->txtOverview->accessibleName(), QStringLiteral("The Journey"));
        QVERIFY(library.panel->txtOverview->toPlainText().contains(QStringLiteral("Second part.")));
        library.panel->cmdOverviewBack->click();
        QCOMPARE(library.panel->pages->currentIndex(), 0);
        // Esc goes back too, as on a card's page.
        QVERIFY(KeyboardUser::activate(library.panel.get()));
        library.panel->showOverview(0);
        QCOMPARE(KeyboardUser::focused(), library.panel->txtOverview);
        QVERIFY(KeyboardUser::press(Qt::Key_Escape));
        QCOMPARE(library.panel->pages->currentIndex(), 0);
    }
};

QTEST_MAIN(LibraryPanelTest)
#include "tst_librarypanel.moc"
