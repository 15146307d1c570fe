#pragma once

#include "common/Panel.h"

class QLabel;
class QPlainTextEdit;

// The panel that shows a test's report.
class ResultPanel : public Panel
{
    Q_OBJECT
public:
    explicit ResultPanel(QWidget *parent);

    QPlainTextEdit *txtResult = nullptr;
    QLabel *lblResultInfo = nullptr;
};
