#include "AnswerOption.h"

#include "common/Theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
constexpr int gap = 8;
}

AnswerOption::AnswerOption(const QString &objectName, QWidget *parent) : QRadioButton(parent)
{
    setObjectName(objectName);
    setFont(Theme::textFont(9));
    setCursor(Qt::PointingHandCursor);
}

void AnswerOption::setCaption(const QString &caption)
{
    caption_ = caption;
    setAccessibleName(caption.trimmed());
    update();
}

void AnswerOption::deselect()
{
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

bool AnswerOption::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void AnswerOption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);

    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.moveTop((height() - indicator.height()) / 2);
    option.rect = indicator;
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);

    const QRect textArea = rect().adjusted(indicator.right() + gap, 2, -2, -2);
    painter.setPen(isChecked() ? Qt::white : Theme::gold);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
