// SPDX-License-Identifier: GPL-3.0-or-later
// Times the first opening of one panel of the main window in a program that has just started:
// half a second after the window showed, from the handler of the click that opens it to the
// panel painted, so whatever the opening has to make, lay out or load for the first time is
// counted. One panel per process, because
// the first panel opened pays for what the others then share (fonts, styles).
// Usage: bench_firstopen <card database> <settings folder> <panel>
// Prints: <what the user does>\t<ms>

#include "common/MessageService.h"
#include "common/Panel.h"
#include "keywordtest/KeywordPanel.h"
#include "settings/SettingsPanel.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "shell/Vestral.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

struct Opening
{
    const char *action;
    std::function<void(MainWindow &)> open;
};

const std::map<std::string, Opening> &openings()
{
    static const std::map<std::string, Opening> all{
        {"memorize", {"Memorize Cards (toolbar), a run over 78 cards", [](MainWindow &m) { m.cmd_Click(1); }}},
        {"testoptions", {"Take a Test (toolbar)", [](MainWindow &m) { m.cmd_Click(2); }}},
        {"goals", {"Goals (toolbar)", [](MainWindow &m) { m.cmd_Click(3); }}},
        {"about", {"Help > About Software", [](MainWindow &m) { m.mnuAbout_Click(); }}},
        {"progress", {"Progress > Show Progress, an empty record", [](MainWindow &m) { m.mnuShowProgress->trigger(); }}},
        {"library", {"Cards > Card Library", [](MainWindow &m) { m.mnuLibrary->trigger(); }}},
        // These two come forward inside longer flows (a test starting, a report written); here
        // only their own share is timed.
        {"keywords", {"keyword test panel brought forward", [](MainWindow &m) { m.showPanel(m.picKeywords); }}},
        {"result", {"report panel brought forward", [](MainWindow &m) { m.showPanel(m.picResult); }}},
    };
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const auto found = argc == 4 ? openings().find(argv[3]) : openings().end();
    if (found == openings().end()) {
        std::fprintf(stderr, "usage: bench_firstopen <card database> <settings folder> <panel>\npanels:");
        for (const auto &[name, opening] : openings())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    SilentMessages messages;
    Vestral app(Vestral::Paths{folder.filePath(QStringLiteral("vestral.ini")), QString::fromLocal8Bit(argv[1]),
                               folder.filePath(QStringLiteral("goals"))},
                messages);
    MainWindow *main = app.frmNextToMain();
    main->show();
    // The window is up and painted, as it is when the user first clicks.
    // A user's first click comes after the window has been on screen a moment; what the program
    // does while it waits (the progress panel is built then) is not part of the click.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    main->repaint();

    QElapsedTimer timer;
    timer.start();
    found->second.open(*main);
    Panel *front = main->frontPanel();
    front->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;

    if (front == main->picSettings) {
        std::fprintf(stderr, "bench_firstopen: %s left the settings panel in front\n", argv[3]);
        return 1;
    }
    std::printf("%s\t%.3f\n", found->second.action, ms);
    return 0;
}
