// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least a window of this kind of program shows. A menu bar,
// four buttons, a paragraph and one card picture read from the card database; nothing else.
// Usage: bench_floorwindow <card database>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

QPixmap firstCardPicture(const QString &databasePath)
{
    QPixmap picture;
    {
        // The connection is named and lives in its own scope, so it and the query are destroyed
        // before removeDatabase is called below.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        database.setDatabaseName(databasePath);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // If the open fails or there is no row, the pixmap stays null and the label shows nothing.
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT PictureData FROM tblCards WHERE ID=1"), database);
            if (query.next())
                picture.loadFromData(query.value(0).toByteArray());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor Window"));
    // Exit closes the window, and closing the only window ends exec.
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    // The About action is added with no slot connected, so choosing it does nothing.
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *client = new QWidget(&window);
    client->setFixedSize(767, 409);
    window.setCentralWidget(client);
    // Four buttons, 201 by 33 each, are stacked at y = 0, 33, 66 and 99 down the left side of the
    // fixed 767 by 409 client area.
    const char *captions[] = {"&Settings", "&Memorize Cards", "&Test Options", "&Goal"};
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QString::fromLatin1(captions[i]), client))->setGeometry(0, i * 33, 201, 33);

    auto *paragraph = new QLabel(QStringLiteral("Look at the image carefully. Associate the meanings and keywords "
                                                "of the card to the image, then step on to the next card."),
                                 client);
    paragraph->setWordWrap(true);
    paragraph->setGeometry(215, 8, 540, 60);

    auto *picture = new QLabel(client);
    picture->setGeometry(215, 80, 111, 192);
    // Whatever size the picture has, it is stretched to the label's 111 by 192.
    picture->setScaledContents(true);
    // With no database argument, the window shows without a picture.
    if (argc > 1)
        picture->setPixmap(firstCardPicture(QString::fromLocal8Bit(argv[1])));

    window.show();
    return QApplication::exec();
}
