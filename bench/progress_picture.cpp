// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the progress panel over a made-up record of three weeks of study.
// Run it under a real X server: xvfb-run -a progress_picture <card database> <picture.png>

#include "GeneratedRecord.h"
#include "common/Theme.h"
#include "progress/DeckModel.h"
#include "progress/ProgressPanel.h"
#include "progress/StudyRecord.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Theme::apply(application);
    if (argc < 3) {
        std::fprintf(stderr, "usage: progress_picture <card database> <picture.png>\n");
        return 2;
    }
    QTemporaryDir home;
    StudyRecord record(home.filePath(QStringLiteral("progress.sqlite")));
    const QDate today = QDate::currentDate();
    generateRecord(record, 45, 21, today);

    SettingsStore settings(home.filePath(QStringLiteral("vestral.ini")));
    ProgressPanel panel(record, CardCatalogue::fromDatabase(QString::fromLocal8Bit(argv[1])), settings);
    panel.setToday(today);
    panel.setFixedSize(567, 410);
    panel.show();
    const auto *deck = qobject_cast<const DeckModel *>(panel.lstDeck->model());
    while (!deck->picturesReady())
        QApplication::processEvents();
    panel.lstDeck->setFocus();
    panel.lstDeck->setCurrentIndex(panel.lstDeck->model()->index(16, 0));
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    return panel.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
