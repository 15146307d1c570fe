// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Panel.h"

struct ReportView;

class QLabel;
class QPlainTextEdit;

// The panel that shows a test's report.
class ResultPanel : public Panel
{
    Q_OBJECT
public:
    explicit ResultPanel(QWidget *parent);

    // Puts the report and its score line in place, the caret where the report wants it.
    void showReport(const ReportView &report);

    QPlainTextEdit *txtResult = nullptr;
    QLabel *lblResultInfo = nullptr;

protected:
    // A report written while the main window was closed comes into view as it shows.
    void showEvent(QShowEvent *event) override;
};
