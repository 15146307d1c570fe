// SPDX-License-Identifier: GPL-3.0-or-later
// Run twice by CTest: on an 800 x 600 screen, and on a 1920 x 1080 screen at scale 2.
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/DescriptionTestStart.h"
#include "descriptiontest/TestWindow.h"
#include "progress/ProgressPanel.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "support/KeyboardUser.h"
#include "support/KeywordTestStart.h"
#include "support/TestEnvironment.h"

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

    void mainWindowFitsAndEveryControlIsReached_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("settings") << 0;
        QTest::newRow("flash cards") << 1;
        QTest::newRow("test options") << 2;
        QTest::newRow("goals") << 3;
        QTest::newRow("progress") << 4;
        QTest::newRow("keyword test") << 5;
    }

    void mainWindowFitsAndEveryControlIsReached()
    {
        QFETCH(int, panel);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        checkOnScreen(main);
        // The window keeps its first size where the screen has room for it.
        const QSize natural = main->naturalSize();
        if (availableArea().width() >= natural.width() + 40 && availableArea().height() >= natural.height() + 60)
            QCOMPARE(main->size(), natural);
        if (panel < 4) {
            main->cmd_Click(panel);
        } else if (panel == 4) {
            main->showPanel(main->picProgress);
        } else {
            QVERIFY(startKeywordTestByKeyboard(env, 2));
        }
        const QStringList hidden = stopsOutOfView();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
    }

    void testWindowFitsAndEveryControlIsReached()
    {
        TestEnvironment env;
        TestWindow *window =
            DescriptionTestStart::startDescriptionTest(env, DescriptionTestStart::cupsQuery, QStringLiteral("2"));
        QVERIFY(window);
        FrameWindow *frame = env.app().loadedFrame();
        QVERIFY(frame && activate(frame));
        checkOnScreen(frame);
        QVERIFY(press(Qt::Key_7));
        const QStringList hidden = stopsOutOfView();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
        // The options scroll inside their own area: the seventh comes into view with the focus.
        window->shownOption(7)->setFocus();
        QVERIFY(inView(window->shownOption(7)));
        window->shownOption(1)->setFocus();
        QVERIFY(inView(window->shownOption(1)));
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
