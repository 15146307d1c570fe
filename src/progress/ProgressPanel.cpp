// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressPanel.h"

#include "DeckCellDelegate.h"
#include "DeckModel.h"
#include "ProgressTexts.h"
#include "ScoreChart.h"
#include "StudyRecord.h"
#include "common/Controls.h"
#include "common/ShownItemView.h"
#include "common/Theme.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// The panel is 567 x 410 pixels: the chart and the deck on the left, the figures on the right.
const QRect chartPlace(4, 4, 306, 184);
const QRect deckPlace(4, 192, 306, 214);
constexpr int deckColumns = 13;
constexpr int deckRows = 6;
const QSize cellSize(deckPlace.width() / deckColumns, deckPlace.height() / deckRows);
const QSize pictureSize(cellSize.width() - 4, cellSize.height() - DeckCellDelegate::markHeight - 5);
constexpr int rightColumn = 318;
constexpr int rightWidth = 241;

const QString historyHint = QStringLiteral(
    "Choose a card to see its history: click it, or move to it with the arrow keys. "
    "The three marks under each card are its upright, reversed and keyword boxes, "
    "red for box 1 up to green for box 5, grey while new. A gold corner marks a card due today.");

QLabel *heading(const QString &name, const QString &text, int top, QWidget *parent)
{
    return goldLabel(name, text, QRect(rightColumn, top, rightWidth, 16), parent, true);
}

QLabel *figures(const QString &name, const QRect &place, QWidget *parent)
{
    QLabel *label = goldText(name, QString(), place, parent);
    Theme::setTextColour(label, Theme::silver);
    return label;
}

} // namespace

ProgressPanel::ProgressPanel(StudyRecord &record, CardCatalogue catalogue, QWidget *parent)
    : Panel(QStringLiteral("picProgress"), parent), record_(record), catalogue_(std::move(catalogue))
{
    setAccessibleName(QStringLiteral("Progress"));

    chartScores = new ScoreChart(this);
    chartScores->setObjectName(QStringLiteral("chartScores"));
    chartScores->setGeometry(chartPlace);
    // Reachable with Tab, so a screen reader reads what the chart shows.
    chartScores->setFocusPolicy(Qt::TabFocus);

    lblEmpty = goldText(QStringLiteral("lblEmpty"),
                        QStringLiteral("Your progress will appear here.\n\n"
                                       "Every test you finish is kept: this corner draws your scores day by day, "
                                       "and the deck below marks how well you know each card, upright, reversed "
                                       "and by its keywords. Cards you miss come back for practice after a day, "
                                       "three days, a week and three weeks as you get them right.\n\n"
                                       "To begin, take a test from Test Options, or memorize cards first."),
                        chartPlace.adjusted(8, 8, -8, -8), this);

    deck_ = new DeckModel(catalogue_, pictureSize, this);
    lstDeck = new ShownItemView<QListView>(this);
    lstDeck->setObjectName(QStringLiteral("lstDeck"));
    lstDeck->setAccessibleName(QStringLiteral("Deck"));
    lstDeck->setAccessibleDescription(QStringLiteral("Each card with its boxes and when it is due"));
    lstDeck->setGeometry(deckPlace);
    lstDeck->setViewMode(QListView::IconMode);
    lstDeck->setMovement(QListView::Static);
    lstDeck->setResizeMode(QListView::Fixed);
    lstDeck->setFlow(QListView::LeftToRight);
    lstDeck->setWrapping(true);
    lstDeck->setUniformItemSizes(true);
    lstDeck->setGridSize(cellSize);
    lstDeck->setSpacing(0);
    lstDeck->setMouseTracking(true);
    lstDeck->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDeck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDeck->setFrameShape(QFrame::NoFrame);
    lstDeck->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    lstDeck->setItemDelegate(new DeckCellDelegate(cellSize, lstDeck));
    lstDeck->setModel(deck_);
    lstDeck->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lstDeck->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { showCardHistory(current); });
    connect(lstDeck, &QListView::clicked, this, &ProgressPanel::showCardHistory);
    connect(lstDeck, &QListView::activated, this, &ProgressPanel::showCardHistory);

    heading(QStringLiteral("lblTotalsTitle"), QStringLiteral("Your study"), 4, this);
    lblTotals = figures(QStringLiteral("lblTotals"), QRect(rightColumn, 20, rightWidth, 44), this);

    heading(QStringLiteral("lblDueTitle"), QStringLiteral("Due today"), 70, this);
    lblDue = figures(QStringLiteral("lblDue"), QRect(rightColumn, 86, rightWidth, 30), this);
    cmdPractise = new QPushButton(QStringLiteral("&Practise Due Cards"), this);
    cmdPractise->setObjectName(QStringLiteral("cmdPractise"));
    cmdPractise->setGeometry(rightColumn, 118, 150, 24);
    connect(cmdPractise, &QPushButton::clicked, this, &ProgressPanel::practiseDueCardsRequested);

    heading(QStringLiteral("lblMissedTitle"), QStringLiteral("Most often missed"), 150, this);
    lblMissed = figures(QStringLiteral("lblMissed"), QRect(rightColumn, 166, rightWidth, 72), this);

    heading(QStringLiteral("lblCardHistoryTitle"), QStringLiteral("Card history"), 244, this);
    lblCardHistory = figures(QStringLiteral("lblCardHistory"), QRect(rightColumn, 260, rightWidth, 146), this);
    lblCardHistory->setText(historyHint);

    setTabOrder(lstDeck, cmdPractise);
    setTabOrder(cmdPractise, chartScores);

    connect(&record_, &StudyRecord::changed, this, [this] {
        if (isVisible())
            refresh();
    });
}

void ProgressPanel::setToday(const QDate &today)
{
    fixedToday_ = today;
}

QDate ProgressPanel::today() const
{
    return fixedToday_.isValid() ? fixedToday_ : QDate::currentDate();
}

void ProgressPanel::showEvent(QShowEvent *event)
{
    Panel::showEvent(event);
    refresh();
}

void ProgressPanel::refresh()
{
    const QDate day = today();
    const ProgressSummary summary = record_.summary(day);
    deck_->setSummary(summary, day);

    const bool empty = summary.isEmpty();
    chartScores->setVisible(!empty);
    lblEmpty->setVisible(empty);
    chartScores->showScores(summary.scores);

    lblTotals->setText(totalsText(summary.totals));
    QString due = dueTodayText(summary.practice);
    if (summary.practice.isEmpty())
        due = nothingDueText(summary.practice, day);
    if (!summary.notice.isEmpty())
        due = summary.notice;
    lblDue->setText(due);
    lblMissed->setText(mostMissedText(summary.mostMissed, [this](int id) { return catalogue_.name(id); }));

    const QModelIndex current = lstDeck->currentIndex();
    if (current.isValid())
        showCardHistory(current);
}

void ProgressPanel::showCardHistory(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int cardId = deck_->cardIdAt(index.row());
    const CardReview *review = deck_->review(cardId);
    QStringList lines{catalogue_.name(cardId), cardBoxesText(review)};
    if (const QString due = cardDueText(review, today()); !due.isEmpty())
        lines << due.left(1).toUpper() + due.mid(1);
    const std::vector<CardHistoryEntry> history = record_.history(cardId, 5);
    if (history.empty())
        lines << QStringLiteral("Not asked in any test yet.");
    for (const CardHistoryEntry &entry : history)
        lines << historyLine(entry);
    lblCardHistory->setText(lines.join(QLatin1Char('\n')));
}
