#include "ResultPanel.h"

#include "common/Theme.h"
#include "common/Twips.h"
#include "goals/ClipboardGuard.h"

#include <QLabel>
#include <QPlainTextEdit>

ResultPanel::ResultPanel(QWidget *parent) : Panel(QStringLiteral("picResult"), parent)
{
    lblResultInfo = new QLabel(this);
    lblResultInfo->setObjectName(QStringLiteral("lblResultInfo"));
    lblResultInfo->setGeometry(twRect(120, 120, 8175, 435));
    lblResultInfo->setWordWrap(true);
    Theme::makeGold(lblResultInfo, true);

    txtResult = new QPlainTextEdit(this);
    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->setGeometry(twRect(120, 600, 8175, 5400));
    txtResult->setFont(Theme::fixedFont());
    txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResult->setStyleSheet(QStringLiteral("QPlainTextEdit { color: rgb(255,128,0); background-color: black; }"));
    txtResult->setAccessibleName(tr("Test report"));
    ClipboardGuard::install(txtResult);
}
