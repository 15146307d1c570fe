// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultPanel.h"

#include "common/Navigation.h"
#include "common/Theme.h"
#include "common/Twips.h"
#include "goals/ClipboardGuard.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

QFont reportFont(QFont font)
{
    font.setPointSizeF(9.75);
    return font;
}

} // namespace

ResultPanel::ResultPanel(QWidget *parent) : Panel(QStringLiteral("picResult"), parent)
{
    // The score line alone, above the report. Wide enough for any score line; its background
    // is the panel's, so it looks sized to its text.
    lblResultInfo = new QLabel(this);
    lblResultInfo->setObjectName(QStringLiteral("lblResultInfo"));
    Theme::makeGold(lblResultInfo, true);
    lblResultInfo->setFont(reportFont(Theme::textFont(10, true)));
    lblResultInfo->setGeometry(tw(360), tw(120), tw(8500 - 2 * 360), lblResultInfo->sizeHint().height());

    // The report's columns line up only in a fixed-pitch font.
    txtResult = new QPlainTextEdit(this);
    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->setGeometry(twRect(360, 480, 7695, 5350));
    txtResult->setFont(reportFont(Theme::fixedFont()));
    txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResult->setStyleSheet(QStringLiteral("QPlainTextEdit { color: rgb(255,199,6); background-color: black; }"));
    txtResult->setAccessibleName(tr("Test report"));
    ClipboardGuard::install(txtResult);
}

void ResultPanel::showReport(const ReportView &report)
{
    txtResult->setPlainText(report.text);
    lblResultInfo->setText(report.scoreLine);
    QTextCursor caret = txtResult->textCursor();
    if (report.caretPosition)
        caret.setPosition(*report.caretPosition);
    else
        caret.movePosition(QTextCursor::End);
    txtResult->setTextCursor(caret);
    txtResult->ensureCursorVisible();
}

void ResultPanel::showEvent(QShowEvent *event)
{
    Panel::showEvent(event);
    txtResult->ensureCursorVisible();
}
