// SPDX-License-Identifier: GPL-3.0-or-later
// Times the study record with a long history behind it: 2,000 tests (about 100,000 answers).
// Prints one line per figure: name, median ms; and the record file's size.
// Usage: bench_progress <card database>

#include "GeneratedRecord.h"
#include "common/Theme.h"
#include "progress/DeckModel.h"
#include "progress/ProgressPanel.h"
#include "progress/StudyRecord.h"

#include <QApplication>
#include <QListView>
#include <QElapsedTimer>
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

    std::printf("figure\tmedian_ms\tcpu_ms\n");
    measure("compute what is due", 50, [&] { record.practice(today); });
    measure("read the progress summary", 50, [&] { record.summary(today); });

    ProgressPanel panel(record, CardCatalogue::fromDatabase(QString::fromLocal8Bit(argv[1])));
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
    std::printf("size\t%.2f MiB for %d tests with %d answers\n", QFileInfo(path).size() / 1048576.0, 2000, answers);
    return 0;
}
