// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFixture.h"
#include "RecordingMessages.h"
#include "library/GuideExport.h"
#include "library/GuideExportDialog.h"
#include "library/LibraryContent.h"

#include <QDir>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives an empty array when the file can't be opened, so comparisons against a missing file fail
// rather than throw.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts page objects. The lookahead leaves out "/Pages" tree nodes, which would otherwise be
// counted as pages.
int pagesIn(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

} // namespace

// The printed card guide: a PDF written off the window's thread, whole or not at all.
class GuideExportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    LibraryContent content;

    // Runs an export to the path and gives what it finished with.
    static QList<QVariant> run(const QString &path, std::vector<PrintedCard> cards, bool cancelAtOnce = false)
    {
        // The finished signal carries an error text (empty on success) and a cancelled flag.
        GuideExport exporter;
        QSignalSpy finished(&exporter, &GuideExport::finished);
        exporter.start(path, std::move(cards));
        // Cancelling straight after start tests that a cancel arriving before any work leaves the
        // target untouched.
        if (cancelAtOnce)
            exporter.cancel();
        // On timeout, a non-empty message comes back, so the error-text checks fail.
        return finished.wait(120000) ? finished.takeFirst() : QList<QVariant>{QStringLiteral("never finished"), false};
    }

private slots:
    void initTestCase()
    {
        const QString database = LibraryFixture::build(dir.path());
        QVERIFY(!database.isEmpty());
        content = LibraryContent::load(database);
    }

    void notesAreInTheGuide()
    {
        // Notes are keyed by card id, so card 12's page is at index 11. The note's "&" is escaped
        // in the HTML, and only the card with a note gets the notes heading.
        const std::vector<PrintedCard> cards = printedCards(content, {{12, QStringLiteral("Scales & a sword")}});
        QCOMPARE(cards.size(), std::size_t(78));
        QVERIFY(cards[11].html.contains(QStringLiteral("My notes")));
        QVERIFY(cards[11].html.contains(QStringLiteral("Scales &amp; a sword")));
        QVERIFY(!cards[12].html.contains(QStringLiteral("My notes")));
        QVERIFY(cards[11].html.contains(QStringLiteral("Turned core of card 12.")));
        QVERIFY(cards[11].html.contains(QStringLiteral("bias")));
        QVERIFY(!cards[11].picture.isEmpty());
    }

    void writesOnePagePerCard()
    {
        const QString path = dir.filePath(QStringLiteral("guide.pdf"));
        // A short note fits on its card's page, so the PDF has exactly 78 pages.
        const QList<QVariant> result = run(path, printedCards(content, {{5, QStringLiteral("A short note.")}}));
        QCOMPARE(result.value(0).toString(), QString());
        QCOMPARE(result.value(1).toBool(), false);
        const QByteArray pdf = contents(path);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pagesIn(pdf), 78);
    }

    void aLongNoteRunsOnToMorePages()
    {
        QStringList lines;
        for (int i = 1; i <= 300; ++i)
            lines << QStringLiteral("Line %1 of a long note.").arg(i);
        const QString path = dir.filePath(QStringLiteral("long.pdf"));
        // A 300-line note on card 40 overflows onto further pages.
        const QList<QVariant> result = run(path, printedCards(content, {{40, lines.join(QLatin1Char('\n'))}}));
        QCOMPARE(result.value(0).toString(), QString());
        QVERIFY(pagesIn(contents(path)) > 78);
    }

    // The earlier file must keep its bytes, and the folder must hold no other file afterwards, so
    // a cancelled export leaves nothing half-written.
    void cancellingLeavesTheEarlierFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("guide.pdf"));
        QVERIFY(SampleDeck::writeJson(path, "the earlier guide"));
        const QList<QVariant> result = run(path, printedCards(content, {}), true);
        QCOMPARE(result.value(1).toBool(), true);
        QCOMPARE(contents(path), QByteArray("the earlier guide"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"guide.pdf"});
    }

    // The target's parent is a file, so the write fails. The result carries an error text, is not
    // cancelled, and no PDF appears.
    void anUnwritablePlaceIsToldAndLeavesNoFile()
    {
        QTemporaryDir folder;
        QVERIFY(SampleDeck::writeJson(folder.filePath(QStringLiteral("in the way")), "a file, not a folder"));
        const QString path = folder.filePath(QStringLiteral("in the way/guide.pdf"));
        const QList<QVariant> result = run(path, printedCards(content, {}));
        QVERIFY(!result.value(0).toString().isEmpty());
        QCOMPARE(result.value(1).toBool(), false);
        QVERIFY(!QFileInfo::exists(path));
    }

    void theProgressWindowFollowsTheExportAndTellsAFailure_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("messages");
        QTest::newRow("written") << QStringLiteral("guide.pdf") << 0;
        QTest::newRow("failed") << QStringLiteral("in the way/guide.pdf") << 1;
    }

    void theProgressWindowFollowsTheExportAndTellsAFailure()
    {
        QFETCH(QString, target);
        QFETCH(int, messages);
        QTemporaryDir folder;
        QVERIFY(SampleDeck::writeJson(folder.filePath(QStringLiteral("in the way")), "a file, not a folder"));
        QWidget window;
        window.show();
        RecordingMessages told;
        const QString path = folder.filePath(target);
        // The progress dialog counts one step per card, up to 78. It is polled for, because it is
        // gone only once events after finished have been handled.
        GuideExport *run = exportCardGuide(&window, path, printedCards(content, {}), told);
        QSignalSpy finished(run, &GuideExport::finished);
        auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("dlgGuideProgress"));
        QVERIFY(progress);
        QCOMPARE(progress->maximum(), 78);
        QVERIFY(finished.wait(120000));
        QTRY_VERIFY(!window.findChild<QProgressDialog *>(QStringLiteral("dlgGuideProgress")));
        QCOMPARE(told.shown.size(), messages);
        QCOMPARE(QFileInfo::exists(path), messages == 0);
        if (messages)
            QVERIFY(told.shown[0].text.startsWith(QStringLiteral("The card guide could not be written to guide.pdf")));
    }
};

QTEST_MAIN(GuideExportTest)
#include "tst_guideexport.moc"
