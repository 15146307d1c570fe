// SPDX-License-Identifier: GPL-3.0-or-later
// Run twice by CTest: on an 800 x 600 screen, and on a 1920 x 1080 screen at scale 2.
#include "descriptiontest/AnswerOption.h"
#include "support/StudyPanels.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

using namespace KeyboardUser;

namespace {

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The control is in view: inside its window and inside every scroll area around it.
bool inView(QWidget *control)
{
    const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
    if (!availableArea().contains(place.center()))
        return false;
    for (QWidget *above = control->parentWidget(); above; above = above->parentWidget()) {
        if (auto *scroll = qobject_cast<QAbstractScrollArea *>(above)) {
            const QRect shown(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
            if (!shown.contains(place.center()))
                return false;
        }
    }
    return true;
}

// Every stop of the Tab round is in view while it has the focus.
QStringList stopsOutOfView()
{
    QStringList hidden;
    QWidget *start = focused();
    if (!start)
        return {QStringLiteral("no focus")};
    for (int i = 0; i < 200; ++i) {
        if (!inView(focused()))
            hidden << focused()->objectName();
        press(Qt::Key_Tab);
        if (focused() == start)
            break;
    }
    return hidden;
}

void checkOnScreen(QWidget *window)
{
    QVERIFY2(availableArea().contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                            .arg(window->objectName())
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(availableArea().width())
                            .arg(availableArea().height())));
    QVERIFY(window->minimumSize() != window->maximumSize());
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("screen area %dx%d", availableArea().width(), availableArea().height());
    }

    void windowFitsAndEveryControlIsReached_data()
    {
        StudyPanels::addRows();
    }

    void windowFitsAndEveryControlIsReached()
    {
        QFETCH(int, panel);
        TestEnvironment env;
        QWidget *window = StudyPanels::open(env, panel);
        QVERIFY(window);
        checkOnScreen(window);
        // The main window keeps its first size where the screen has room for it.
        if (auto *main = qobject_cast<MainWindow *>(window)) {
            const QSize natural = main->naturalSize();
            if (availableArea().width() >= natural.width() + 40 && availableArea().height() >= natural.height() + 60)
                QCOMPARE(main->size(), natural);
        }
        const QStringList hidden = stopsOutOfView();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
    }

    void optionsScrollInsideTheirArea()
    {
        TestEnvironment env;
        QVERIFY(StudyPanels::open(env, StudyPanels::DescriptionTest));
        TestWindow *window = env.app().loadedTest();
        QVERIFY(window);
        // The seventh option comes into view with the focus, and the first again.
        window->shownOption(7)->setFocus();
        QVERIFY(inView(window->shownOption(7)));
        window->shownOption(1)->setFocus();
        QVERIFY(inView(window->shownOption(1)));
        // Once answered, Next Question is in view when it takes the focus.
        QVERIFY(KeyboardUser::press(Qt::Key_7));
        QCOMPARE(KeyboardUser::focused(), static_cast<QWidget *>(window->cmdNextQuestion));
        QVERIFY(inView(window->cmdNextQuestion));
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
