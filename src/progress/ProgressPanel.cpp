// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressPanel.h"

#include "DeckCellDelegate.h"
#include "DeckModel.h"
#include "ForecastChart.h"
#include "ProgressTexts.h"
#include "ReviewSettings.h"
#include "ScoreChart.h"
#include "StudyCalendar.h"
#include "StudyRecord.h"
#include "common/Controls.h"
#include "common/ShownItemView.h"
#include "common/ShownTabWidget.h"
#include "common/Theme.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The panel is 567 x 410 pixels: the charts and the deck on the left, the figures on the right.
const QRect chartPlace(4, 4, 306, 184);
// It starts 4 pixels below the chart place, which ends at 4 + 184 = 188.
const QRect deckPlace(4, 192, 306, 214);
constexpr int deckColumns = 13;
constexpr int deckRows = 6;
// Integer division gives 306 / 13 = 23 and 214 / 6 = 35. The 13 × 6 grid is therefore 299 × 210
// pixels inside the 306 × 214 place.
const QSize cellSize(deckPlace.width() / deckColumns, deckPlace.height() / deckRows);
// The picture leaves room below it for the delegate's marks: 23 - 4 = 19 pixels wide and 35 -
// markHeight - 5 high.
const QSize pictureSize(cellSize.width() - 4, cellSize.height() - DeckCellDelegate::markHeight - 5);
// The figures column ends at 316 + 247 = 563, within the 567-pixel panel.
const QRect figuresPlace(316, 4, 247, 402);

// This is shown until a card is chosen, and then the chosen card's history replaces it.
const QString historyHint = QStringLiteral(
    "Choose a card to see its history: click it, or move to it with the arrow keys. "
    "The three marks under each card are its upright, reversed and keyword meanings: green when you "
    "would recall it now with a chance above 90 %, yellow from 70 to 90 %, red below 70 %, grey while new. "
    "A gold corner marks a card due today.");

// Placement is left to the layout, so the rectangle passed is empty.
QLabel *heading(const QString &name, const QString &text, QWidget *parent, QVBoxLayout *layout)
{
    QLabel *label = goldLabel(name, text, QRect(), parent, true);
    layout->addWidget(label);
    return label;
}

// A text that wraps at the column's width and grows downwards as far as it needs.
QLabel *figures(const QString &name, QWidget *parent, QVBoxLayout *layout)
{
    QLabel *label = goldText(name, QString(), QRect(), parent);
    label->setWordWrap(true);
    // Plain text keeps card names and notices from being read as markup.
    label->setTextFormat(Qt::PlainText);
    // A Minimum vertical policy never squeezes the label below its wrapped height, so the column
    // grows and scrolls instead of clipping.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    Theme::setTextColour(label, Theme::silver);
    layout->addWidget(label);
    return label;
}

} // namespace

// The record and the settings are held by reference and must outlive the panel. The catalogue is
// moved in and kept as the panel's own copy.
ProgressPanel::ProgressPanel(StudyRecord &record, CardCatalogue catalogue, SettingsStore &settings, QWidget *parent)
    : Panel(QStringLiteral("picProgress"), parent), record_(record), catalogue_(std::move(catalogue)),
      settings_(settings)
{
    setAccessibleName(QStringLiteral("Progress"));

    tabCharts = new ShownTabWidget(this);
    tabCharts->setObjectName(QStringLiteral("tabCharts"));
    tabCharts->setGeometry(chartPlace);
    tabCharts->setDocumentMode(true);
    tabCharts->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; } QTabBar::tab { padding: 1px 6px; }"));
    chartScores = new ScoreChart(tabCharts);
    chartScores->setObjectName(QStringLiteral("chartScores"));
    chartForecast = new ForecastChart(tabCharts);
    chartForecast->setObjectName(QStringLiteral("chartForecast"));
    calStudied = new StudyCalendar(tabCharts);
    calStudied->setObjectName(QStringLiteral("calStudied"));
    tabCharts->addTab(chartScores, QStringLiteral("Scores"));
    tabCharts->addTab(chartForecast, QStringLiteral("Due ahead"));
    tabCharts->addTab(calStudied, QStringLiteral("Days studied"));
    // Reachable with Tab, so a screen reader reads what each chart shows.
    for (QWidget *chart : std::initializer_list<QWidget *>{chartScores, chartForecast, calStudied})
        chart->setFocusPolicy(Qt::TabFocus);

    // This lies over the chart place, inset by 8 pixels. refresh() shows either it or the chart
    // tabs, never both.
    lblEmpty = goldText(QStringLiteral("lblEmpty"),
                        QStringLiteral("Your progress will appear here.\n\n"
                                       "Every test you finish is kept: this corner draws your scores day by day, "
                                       "and the deck below marks how well you know each card, upright, reversed "
                                       "and by its keywords. Each meaning comes back for review just before you would "
                                       "forget it, sooner when you miss it, later as you know it better.\n\n"
                                       "To begin, take a test from Test Options, or memorize cards first."),
                        chartPlace.adjusted(8, 8, -8, -8), this);
    lblEmpty->setWordWrap(true);

    // The model is given the picture size so it can scale each card's picture to fit inside a
    // cell.
    deck_ = new DeckModel(catalogue_, pictureSize, this);
    lstDeck = new ShownItemView<QListView>(this);
    lstDeck->setObjectName(QStringLiteral("lstDeck"));
    lstDeck->setAccessibleName(QStringLiteral("Deck"));
    lstDeck->setAccessibleDescription(QStringLiteral("Each card with the chance of recalling its meanings and when it is due"));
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
    // With both scroll bars off, the deck is shown only as far as the fixed 13 × 6 grid reaches
    // within deckPlace.
    lstDeck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDeck->setFrameShape(QFrame::NoFrame);
    lstDeck->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    lstDeck->setItemDelegate(new DeckCellDelegate(cellSize, lstDeck));
    // setModel() creates the selection model, so the connection below to selectionModel() must
    // follow it.
    lstDeck->setModel(deck_);
    lstDeck->setSelectionMode(QAbstractItemView::SingleSelection);
    // currentChanged covers moves with the arrow keys. clicked and activated also cover a click or
    // Enter on the card that is already current; running twice for one click only rebuilds the
    // same text.
    connect(lstDeck->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { showCardHistory(current); });
    connect(lstDeck, &QListView::clicked, this, &ProgressPanel::showCardHistory);
    connect(lstDeck, &QListView::activated, this, &ProgressPanel::showCardHistory);

    scrFigures = new QScrollArea(this);
    scrFigures->setObjectName(QStringLiteral("scrFigures"));
    // A Tab stop of its own, so the figures can be scrolled with the arrow keys.
    scrFigures->setAccessibleName(QStringLiteral("Figures"));
    scrFigures->setAccessibleDescription(
        QStringLiteral("What is due, the chosen card's history, retention, missed and mistaken cards, your study"));
    scrFigures->setGeometry(figuresPlace);
    // A resizable widget follows the viewport's width, and with the horizontal bar off the labels
    // wrap instead of scrolling sideways.
    scrFigures->setWidgetResizable(true);
    scrFigures->setFrameShape(QFrame::NoFrame);
    scrFigures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrFigures->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // The column has no parent until setWidget() below gives it to the scroll area, which then
    // owns it.
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("picFigures"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(3);

    heading(QStringLiteral("lblDueTitle"), QStringLiteral("Due now"), column, layout);
    lblDue = figures(QStringLiteral("lblDue"), column, layout);
    // Alt+R opens the Progress menu; the button takes Alt+V.
    cmdReview = new QPushButton(QStringLiteral("Re&view Due Cards"), column);
    cmdReview->setObjectName(QStringLiteral("cmdReview"));
    cmdReview->setToolTip(QStringLiteral("Ctrl+R"));
    layout->addWidget(cmdReview, 0, Qt::AlignLeft);
    // The click is passed on as the panel's own signal.
    connect(cmdReview, &QPushButton::clicked, this, &ProgressPanel::reviewDueCardsRequested);

    heading(QStringLiteral("lblCardHistoryTitle"), QStringLiteral("Card history"), column, layout);
    lblCardHistory = figures(QStringLiteral("lblCardHistory"), column, layout);
    lblCardHistory->setText(historyHint);
    cmdLookUp = new QPushButton(QStringLiteral("&Look up in the library"), column);
    cmdLookUp->setObjectName(QStringLiteral("cmdLookUp"));
    // It stays hidden until a card is chosen and a lookup handler is present; see
    // setLookUpAvailable() and showCardHistory().
    cmdLookUp->hide();
    layout->addWidget(cmdLookUp, 0, Qt::AlignLeft);
    connect(cmdLookUp, &QPushButton::clicked, this, [this] {
        // A value of 0 means no card has been shown yet.
        if (shownCardId_ > 0)
            emit cardLookupRequested(shownCardId_);
    });

    heading(QStringLiteral("lblRetentionTitle"), QStringLiteral("Retention"), column, layout);
    lblRetention = figures(QStringLiteral("lblRetention"), column, layout);
    auto *retentionRow = new QHBoxLayout;
    QLabel *retentionCaption = goldLabel(QStringLiteral("lblDesiredRetention"), QStringLiteral("&Desired:"), QRect(), column);
    spnRetention = new QSpinBox(column);
    spnRetention->setObjectName(QStringLiteral("spnRetention"));
    // qRound rather than truncation turns 0.97 × 100 into 97 even if the product lands just below
    // it; the range is 80 to 97.
    spnRetention->setRange(qRound(LowestRetention * 100), qRound(HighestRetention * 100));
    spnRetention->setSuffix(QStringLiteral(" %"));
    // The value is emitted only when editing ends, so typing 85 does not first store 8.
    spnRetention->setKeyboardTracking(false);
    spnRetention->setAccessibleName(QStringLiteral("Desired retention"));
    spnRetention->setAccessibleDescription(
        QStringLiteral("The chance of recall at which a meaning falls due: higher means more reviews"));
    // The saved value is set before the connection below, so the initial value neither writes the
    // settings back nor reschedules the record.
    spnRetention->setValue(qRound(ReviewSettings::read(settings_).desiredRetention * 100));
    // The buddy lets Alt+D move the focus to the spin box.
    retentionCaption->setBuddy(spnRetention);
    retentionRow->addWidget(retentionCaption);
    retentionRow->addWidget(spnRetention);
    retentionRow->addStretch(1);
    layout->addLayout(retentionRow);
    connect(spnRetention, &QSpinBox::valueChanged, this, &ProgressPanel::retentionChosen);

    heading(QStringLiteral("lblMissedTitle"), QStringLiteral("Most often missed (30 days)"), column, layout);
    lblMissed = figures(QStringLiteral("lblMissed"), column, layout);
    heading(QStringLiteral("lblConfusionsTitle"), QStringLiteral("Mistaken for each other (90 days)"), column, layout);
    lblConfusions = figures(QStringLiteral("lblConfusions"), column, layout);
    heading(QStringLiteral("lblTotalsTitle"), QStringLiteral("Your study"), column, layout);
    lblTotals = figures(QStringLiteral("lblTotals"), column, layout);
    // The stretch keeps the sections at the top when their texts are short.
    layout->addStretch(1);
    scrFigures->setWidget(column);

    setTabOrder(lstDeck, cmdReview);
    setTabOrder(cmdReview, cmdLookUp);
    setTabOrder(cmdLookUp, spnRetention);
    setTabOrder(spnRetention, tabCharts);

    // A change while hidden is skipped; showEvent() refreshes once the panel is shown again.
    connect(&record_, &StudyRecord::changed, this, [this] {
        if (isVisible())
            refresh();
    });
}

void ProgressPanel::setToday(const QDate &today)
{
    // This does not refresh by itself; the fixed day is used from the next refresh. An invalid
    // date means the current day.
    fixedToday_ = today;
}

void ProgressPanel::setLookUpAvailable(bool available)
{
    lookUpAvailable_ = available;
    // The button needs both a handler and a card already shown.
    cmdLookUp->setVisible(available && shownCardId_ > 0);
}

QDate ProgressPanel::today() const
{
    return fixedToday_.isValid() ? fixedToday_ : QDate::currentDate();
}

QDateTime ProgressPanel::now() const
{
    // A fixed day is read as noon of that day, so the same day always yields the same time.
    return fixedToday_.isValid() ? QDateTime(fixedToday_, QTime(12, 0)) : QDateTime::currentDateTime();
}

void ProgressPanel::showEvent(QShowEvent *event)
{
    Panel::showEvent(event);
    // The record is read afresh each time the panel appears.
    refresh();
}

void ProgressPanel::retentionChosen(int percent)
{
    // The stored settings are read first, so only the retention changes when they are written
    // back.
    ReviewSettings chosen = ReviewSettings::read(settings_);
    // For example, 85 becomes 0.85.
    chosen.desiredRetention = percent / 100.0;
    chosen.write(settings_);
    record_.setDesiredRetention(chosen.desiredRetention);
}

void ProgressPanel::refresh()
{
    // Only cards the catalogue knows count towards what is due and the forecast.
    const ProgressSummary summary =
        record_.summary(now(), [this](int cardId) { return catalogue_.contains(cardId); });
    deck_->setSummary(summary);
    const CardName name = [this](int id) { return catalogue_.name(id); };

    // A record with neither tests nor flash-card runs shows the introductory text in place of the
    // charts.
    const bool empty = summary.isEmpty();
    tabCharts->setVisible(!empty);
    lblEmpty->setVisible(empty);
    chartScores->showScores(summary.scores);
    chartForecast->showForecast(summary.forecast);
    calStudied->showDays(summary.studyDays, today());

    // A non-empty notice means the record could not be read. It is shown instead of what is due,
    // and reviewing is disabled.
    lblDue->setText(summary.notice.isEmpty() ? nothingDueText(summary.due, summary.now) : summary.notice);
    cmdReview->setEnabled(summary.notice.isEmpty());
    lblRetention->setText(retentionText(summary));
    lblMissed->setText(mostMissedText(summary.mostMissed, name));
    lblConfusions->setText(confusionsText(summary.confusions, name));
    lblTotals->setText(totalsText(summary.totals));

    // The chosen card's history is rebuilt so it matches the newly read record.
    const QModelIndex current = lstDeck->currentIndex();
    if (current.isValid())
        showCardHistory(current);
}

void ProgressPanel::showCardHistory(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int cardId = deck_->cardIdAt(index.row());
    // The deck's last summary is used, so the history agrees with what the deck shows.
    const ProgressSummary &summary = deck_->summary();
    const CardName name = [this](int id) { return catalogue_.name(id); };
    QStringList lines{catalogue_.name(cardId), cardRecallText(summary.schedule, cardId, summary.now)};
    if (const QString due = cardDueText(summary.schedule, cardId, summary.now); !due.isEmpty())
        lines << due.left(1).toUpper() + due.mid(1);
    const std::vector<CardHistoryEntry> history = record_.history(cardId, 5);
    if (history.empty())
        lines << QStringLiteral("Not asked in any test yet.");
    for (const CardHistoryEntry &entry : history)
        lines << historyLine(entry, today(), name);
    lblCardHistory->setText(lines.join(QLatin1Char('\n')));
    // The shown card is stored after the text, so the lookup button names the card on screen.
    shownCardId_ = cardId;
    // A card is shown now, so only the handler's availability decides whether the button appears.
    cmdLookUp->setVisible(lookUpAvailable_);
}
