// SPDX-License-Identifier: GPL-3.0-or-later
// Times the study record with a long history behind it: 2,000 tests (about 100,000 answers):
// the schedule of every meaning, the progress panel, a review answer, and the replay of the
// whole history when an older record is first opened.
// Prints one line per figure: name, median ms; and the record file's size.
// Usage: bench_progress <card database>

#include "GeneratedRecord.h"
#include "common/RandomSource.h"
#include "common/Theme.h"
#include "progress/DeckModel.h"
#include "progress/ProgressPanel.h"
#include "progress/ReviewPanel.h"
#include "progress/StudyRecord.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median wall-clock and processor time of the runs, in milliseconds: on a machine shared with
// other work the processor time shows what the action itself costs.
void measure(const char *name, int runs, const std::function<void()> &action)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        action();
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
    std::printf("%s\t%.3f\t%.3f\n", name, median(wall), median(cpu));
}

// Turns a copy of the record into one as the program wrote it before each meaning had its own
// memory state: the answers without grades, the boxes of the fixed steps, version 2.
bool makeOlder(const QString &path)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const char *statement :
             {"DROP VIEW schedule", "DROP TABLE item_schedule", "DROP TABLE schedule_basis",
              "DROP INDEX answers_confused", "DROP INDEX tests_by_end",
              "ALTER TABLE answers DROP COLUMN grade", "ALTER TABLE answers DROP COLUMN answered",
              "ALTER TABLE answers DROP COLUMN picked_card", "ALTER TABLE answers DROP COLUMN was_due",
              "CREATE TABLE card_reviews (card_id INTEGER NOT NULL, side INTEGER NOT NULL, box INTEGER NOT NULL,"
              " rights INTEGER NOT NULL, misses INTEGER NOT NULL, last_answer INTEGER NOT NULL,"
              " PRIMARY KEY (card_id, side)) WITHOUT ROWID",
              "PRAGMA user_version = 2"})
            ok = ok && query.exec(QString::fromLatin1(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Theme::apply(application);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_progress <card database>\n");
        return 2;
    }
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("progress.sqlite"));
    const QDate today(2026, 3, 20);
    int answers = 0;
    {
        StudyRecord record(path);
        answers = generateRecord(record, 2000, 400, today);
    }
    StudyRecord record(path);
    RandomSource random(1);

    const CardCatalogue catalogue = CardCatalogue::fromDatabase(QString::fromLocal8Bit(argv[1]));
    const KnownCard known = [&catalogue](int cardId) { return catalogue.contains(cardId); };
    const QDateTime now(today, QTime(12, 0));
    SettingsStore settings(home.filePath(QStringLiteral("vestral.ini")));

    std::printf("figure\tmedian_ms\tcpu_ms\n");
    measure("schedule of all 234 meanings: read, due and forecast", 50, [&] {
        const ScheduleBook book = record.schedule();
        selectDue(book, now, 20, known);
        dueForecast(book, today, ForecastDays, known);
    });
    measure("read the progress summary", 50, [&] { record.summary(now, known); });

    ProgressPanel panel(record, catalogue, settings);
    panel.setToday(today);
    panel.resize(567, 410);
    measure("first opening of the progress panel (one run)", 1, [&] {
        panel.show();
        panel.grab();
    });
    const DeckModel *deck = qobject_cast<const DeckModel *>(panel.lstDeck->model());
    measure("decoding the 78 card pictures after the first opening (one run)", 1, [&] {
        while (!deck->picturesReady())
            QCoreApplication::processEvents();
    });
    measure("open the progress panel (read the record, fill the controls)", 30, [&] { panel.refresh(); });
    measure("paint the whole progress panel", 30, [&] { panel.grab(); });

    // Behind other panels the progress panel is hidden and does not read the record anew.
    panel.hide();
    int second = 0;
    measure("record a 156-question test", 30, [&] {
        record.record(wholeDeckBothMeaningsRun(QDateTime(today, QTime(6, 0)).addSecs(++second)));
    });
    ReviewPanel review(record, catalogue, random, settings);
    review.setClock([&] { return now.addSecs(++second); });
    review.resize(567, 410);
    review.show();
    review.start();
    measure("one review answer recorded and the next question shown", 15, [&] {
        if (review.session()->step() != ReviewSession::Step::Question)
            return;
        review.lstOptions->setCurrentRow(review.session()->question().rightOptions.front());
        review.cmdAnswer_Click();
        review.cmdNext_Click();
        review.grab();
    });

    const QString older = home.filePath(QStringLiteral("older.sqlite"));
    QFile::copy(path, older);
    if (!makeOlder(older))
        std::fprintf(stderr, "the older record could not be made\n");
    else
        measure("first opening of an older record: the whole history replayed (one run)", 1, [&] {
            StudyRecord opened(older);
            opened.schedule();
        });
    std::printf("size\t%.2f MiB for %d tests with %d answers\n", QFileInfo(path).size() / 1048576.0, 2000, answers);
    return 0;
}
