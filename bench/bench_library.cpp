// SPDX-License-Identifier: GPL-3.0-or-later
// Times the card library over the shipped card database (offscreen): building the panel (once a
// session, while the program is idle) and each keystroke in its search box, from the text
// changed to the list filtered and painted.
// Usage: bench_library <card database>
// Prints: <figure>\t<median ms>\t<slowest ms>

#include "library/LibraryPanel.h"
#include "progress/StudyRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void report(const char *figure, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s\t%.3f\t%.3f\n", figure, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_library <card database>\n");
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));

    std::vector<double> builds;
    std::unique_ptr<LibraryPanel> panel;
    for (int run = 0; run < 9; ++run) {
        panel.reset();
        QElapsedTimer timer;
        timer.start();
        panel = std::make_unique<LibraryPanel>(LibraryContent::load(database), record);
        builds.push_back(timer.nsecsElapsed() / 1e6);
    }
    panel->resize(567, 410);
    panel->show();
    // The small pictures come in off the window's thread; the keystrokes are timed with them shown.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const QStringList typed{QStringLiteral("water"), QStringLiteral("justice"), QStringLiteral("reckless"),
                            QStringLiteral("pillars"), QStringLiteral("five"), QStringLiteral("lord of"),
                            QStringLiteral("fire air"), QStringLiteral("sorrow"), QStringLiteral("zz")};
    std::vector<double> keystrokes;
    for (int run = 0; run < 5; ++run)
        for (const QString &text : typed) {
            for (int length = 1; length <= text.size(); ++length) {
                QElapsedTimer timer;
                timer.start();
                panel->txtSearch->setText(text.left(length));
                panel->repaint();
                keystrokes.push_back(timer.nsecsElapsed() / 1e6);
            }
            panel->txtSearch->clear();
            panel->repaint();
        }
    report("build the library panel: read every card, index the search (once a session, while idle)", builds);
    report("one keystroke in the search box: filter and paint the list", keystrokes);
    return 0;
}
