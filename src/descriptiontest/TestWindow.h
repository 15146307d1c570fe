#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class AboutPanel;
class Vestral;

// The description test window, shown inside the frame window.
class TestWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TestWindow(Vestral &app, QWidget *parent = nullptr);

    // The load step: opens the test's card set.
    void Form_Load();

    void cmdNextQuestion_Click();
    void cmdNormalReverse_Click();

    // The About panel over the question, and its OK button.
    void showAbout();
    void cmdOK_Click();

    QLabel *lblIsReversed = nullptr;
    QLabel *lblQCount = nullptr;
    QWidget *picDescContainer = nullptr;
    QPushButton *cmdNextQuestion = nullptr;
    QPushButton *cmdNormalReverse = nullptr;
    AboutPanel *picAbout = nullptr;

private:
    Vestral &app_;
};
