// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vestral.h"

#include "FrameWindow.h"
#include "MainWindow.h"
#include "ResultPanel.h"
#include "TestStart.h"
#include "descriptiontest/TestWindow.h"
#include "testsetup/TestOptionsPanel.h"

#include <QCoreApplication>

Vestral::Vestral(const Paths &paths, MessageService &messages)
    : paths_(paths), messages_(messages), settings_(paths.settingsFile)
{
    cards_.databasePath = paths.cardDatabase;
}

Vestral::~Vestral()
{
    delete testWindow_.data();
    delete frame_.data();
    delete main_.data();
}

MainWindow *Vestral::loadedMain() const
{
    return main_;
}

FrameWindow *Vestral::loadedFrame() const
{
    return frame_;
}

TestWindow *Vestral::loadedTest() const
{
    return testWindow_;
}

MainWindow *Vestral::frmNextToMain()
{
    if (!main_) {
        main_ = new MainWindow(*this);
        main_->Form_Load();
    }
    return main_;
}

FrameWindow *Vestral::MDI()
{
    if (!frame_) {
        frame_ = new FrameWindow(*this);
        frame_->MDIForm_Load();
    }
    return frame_;
}

TestWindow *Vestral::frmTest()
{
    if (!testWindow_) {
        FrameWindow *frame = MDI();
        testWindow_ = new TestWindow(settings_, cards_, cardList_, test_, random_, *this);
        frame->adoptTestWindow(testWindow_);
        testWindow_->Form_Load();
    }
    return testWindow_;
}

void Vestral::mainWindowClosed()
{
    if (MainWindow *window = main_) {
        main_ = nullptr;
        window->deleteLater();
    }
    if (!frame_)
        QCoreApplication::quit();
}

void Vestral::frameWindowClosed()
{
    // The test window lives inside the frame and goes with it.
    testWindow_ = nullptr;
    if (FrameWindow *window = frame_) {
        frame_ = nullptr;
        window->deleteLater();
    }
}

void Vestral::UnloadAllForms()
{
    if (frame_)
        frame_->close();
    if (main_)
        main_->close();
    QCoreApplication::quit();
}

void Vestral::showTestOptions()
{
    MainWindow *main = frmNextToMain();
    main->showPanel(main->picTestOptions);
    main->picTestOptions->showPage(1);
    main->picTestOptions->Test_Options();
}

void Vestral::startMemorizeRun()
{
    frmNextToMain()->cmdMemorize_Click();
}

void Vestral::startTest(const QString &testQuery, bool keywordTypeSelected)
{
    ::startTest(*this, testQuery, keywordTypeSelected);
}

void Vestral::showReport(const ReportView &report)
{
    MainWindow *main = frmNextToMain();
    main->picResult->showReport(report);
    main->showPanel(main->picResult);
}

void Vestral::endTest()
{
    if (frame_)
        frame_->close();
}
