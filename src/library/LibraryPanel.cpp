// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryPanel.h"

#include "CardListModel.h"
#include "CardPageView.h"
#include "CardSearch.h"
#include "LibraryTexts.h"
#include "NoteSaver.h"
#include "common/Controls.h"
#include "common/ShownItemView.h"
#include "common/Theme.h"
#include "progress/ProgressTexts.h"
#include "progress/StudyRecord.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The list page fills the panel (567 x 410 pixels) with the search box on top and the cards below.
const QRect listPlace(4, 52, 559, 354);
// The size of each card picture; `CardListModel` and the list's icon size both use it.
const QSize listPicture(54, 94);
// The grid cell is slightly larger than the picture, leaving space between cards.
const QSize listCell(61, 100);

// Down in the search box goes on to the cards, as a learner reading down the page expects.
class DownToList : public QObject
{
public:
    DownToList(QListView *list, QObject *parent) : QObject(parent), list_(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only when the list has rows; otherwise Down is left to the search box.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down
            && list_->model()->rowCount() > 0) {
            list_->setFocus();
            // With no current card, the first one is chosen, so the focus lands on a card.
            if (!list_->currentIndex().isValid())
                list_->setCurrentIndex(list_->model()->index(0, 0));
            // The event is consumed so the search box does not also handle it.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView *list_;
};

} // namespace

LibraryPanel::LibraryPanel(LibraryContent content, StudyRecord &record, QWidget *parent)
    : Panel(QStringLiteral("picLibrary"), parent), content_(std::move(content)), record_(record)
{
    setAccessibleName(QStringLiteral("Card Library"));
    // Built on the member `content_`, not the moved-from parameter; `content_` is declared, and so
    // initialised, first.
    search_ = std::make_unique<CardSearch>(content_);
    notes_ = new NoteSaver(record_, this);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("stkLibrary"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    // The order of the pages matters: the list must be index 0, which `showList` and
    // `firstControl` rely on.
    pages->addWidget(buildListPage());
    pageCard = new CardPageView(pages);
    pages->addWidget(pageCard);
    pages->addWidget(buildOverviewPage());

    connect(pageCard, &CardPageView::backRequested, this, &LibraryPanel::showList);
    connect(pageCard, &CardPageView::previousRequested, this, &LibraryPanel::cmdPrevious_Click);
    connect(pageCard, &CardPageView::nextRequested, this, &LibraryPanel::cmdNext_Click);
    connect(pageCard, &CardPageView::cardLinkActivated, this, &LibraryPanel::showCard);
    connect(pageCard, &CardPageView::noteEdited, notes_, &NoteSaver::edited);
    // A save result is shown only if the page still shows the card it was for; results for other
    // cards are dropped.
    connect(notes_, &NoteSaver::saveFinished, this, [this](int cardId, const QString &problem) {
        if (cardId == pageCard->cardId())
            pageCard->setNoteProblem(problem);
    });
}

LibraryPanel::~LibraryPanel()
{
    // A note still waiting to be saved is flushed before the panel goes.
    saveNotes();
}

QWidget *LibraryPanel::buildListPage()
{
    auto *page = new QWidget(pages);
    page->setObjectName(QStringLiteral("pageList"));

    QLabel *searchLabel = goldLabel(QStringLiteral("lblSearch"), QStringLiteral("F&ind:"), QRect(4, 8, 52, 18), page);
    txtSearch = new QLineEdit(page);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setAccessibleName(QStringLiteral("Search the cards"));
    txtSearch->setPlaceholderText(QStringLiteral("Name, keyword, meaning, element, number or symbol"));
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setGeometry(58, 4, 330, 24);
    searchLabel->setBuddy(txtSearch);
    connect(txtSearch, &QLineEdit::textChanged, this, &LibraryPanel::txtSearch_Change);
    // Enter in the search box opens the first card the list shows.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        if (model_->rowCount() > 0)
            showCard(model_->cardAt(0));
    });

    auto *overviews = new QPushButton(QStringLiteral("O&verview Pages"), page);
    overviews->setObjectName(QStringLiteral("cmdOverviews"));
    overviews->setGeometry(396, 4, 167, 24);
    auto *menu = new QMenu(overviews);
    menu->setObjectName(QStringLiteral("mnuOverviews"));
    for (int i = 0; i < static_cast<int>(content_.pages().size()); ++i)
        menu->addAction(content_.pages()[static_cast<std::size_t>(i)].title, this, [this, i] { showOverview(i); });
    overviews->setMenu(menu);
    // The button is disabled when the database has no overview pages.
    overviews->setEnabled(!content_.pages().empty());

    lblCount = goldLabel(QStringLiteral("lblCount"), QString(), QRect(4, 32, 559, 16), page);

    model_ = new CardListModel(content_, listPicture, this);
    lstCards = new ShownItemView<QListView>(page);
    lstCards->setObjectName(QStringLiteral("lstCards"));
    lstCards->setAccessibleName(QStringLiteral("Cards"));
    lstCards->setAccessibleDescription(QStringLiteral("Press Enter to open the chosen card"));
    lstCards->setGeometry(listPlace);
    lstCards->setViewMode(QListView::IconMode);
    lstCards->setMovement(QListView::Static);
    lstCards->setResizeMode(QListView::Adjust);
    lstCards->setWrapping(true);
    lstCards->setUniformItemSizes(true);
    lstCards->setIconSize(listPicture);
    lstCards->setGridSize(listCell);
    lstCards->setModel(model_);
    lstCards->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(lstCards, &QListView::activated, this, [this](const QModelIndex &index) { showCard(model_->cardAt(index.row())); });
    // The filter is a child of the search box, so it is deleted with it.
    txtSearch->installEventFilter(new DownToList(lstCards, txtSearch));

    // This runs after `model_` and `lblCount` exist, so the list and count are filled before the
    // page is first shown.
    txtSearch_Change();
    return page;
}

QWidget *LibraryPanel::buildOverviewPage()
{
    auto *page = new QWidget(pages);
    page->setObjectName(QStringLiteral("pageOverview"));
    cmdOverviewBack = new QPushButton(QStringLiteral("&Back to the List"), page);
    cmdOverviewBack->setObjectName(QStringLiteral("cmdOverviewBack"));
    cmdOverviewBack->setGeometry(4, 4, 160, 24);
    connect(cmdOverviewBack, &QPushButton::clicked, this, &LibraryPanel::showList);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), page);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &LibraryPanel::showList);
    txtOverview = new QTextBrowser(page);
    txtOverview->setObjectName(QStringLiteral("txtOverview"));
    txtOverview->setGeometry(4, 32, 559, 374);
    txtOverview->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    return page;
}

QWidget *LibraryPanel::firstControl() const
{
    // The first control depends on the page shown: the card text, the search box on the list
    // (index 0), or the overview text.
    if (pages->currentWidget() == pageCard)
        return pageCard->txtCard;
    return pages->currentIndex() == 0 ? static_cast<QWidget *>(txtSearch) : txtOverview;
}

void LibraryPanel::txtSearch_Change()
{
    model_->show(search_->matching(txtSearch->text()));
    // The count compares the cards shown with all loaded cards, and the screen reader hears it as
    // the search box's description.
    const QString count = LibraryTexts::countText(model_->rowCount(), static_cast<int>(content_.cards().size()));
    lblCount->setText(count);
    txtSearch->setAccessibleDescription(count);
}

void LibraryPanel::showCard(int cardId)
{
    const LibraryCard *card = content_.card(cardId);
    // An unknown card ID is ignored.
    if (!card)
        return;
    // Clearing the search refilters the list through `textChanged`, so the row is looked up again
    // afterwards.
    if (model_->rowOf(cardId) < 0)
        txtSearch->clear();
    const int row = model_->rowOf(cardId);
    lstCards->setCurrentIndex(model_->index(row));
    // The card's position is 1-based: row 4 of 78 shows as 5 of 78.
    pageCard->showCard(*card, content_, recordLines(cardId), notes_->note(cardId), row + 1, model_->rowCount());
    // Taken before the switch, so it tells whether the page was already up.
    const bool wasShowing = pages->currentWidget() == pageCard;
    pages->setCurrentWidget(pageCard);
    // Stepping keeps the focus on the button pressed while it can be pressed again.
    QWidget *focused = focusWidget();
    // Focus moves to the card text when the page is newly shown, when nothing is focused, or when
    // the focused control is disabled (such as Next on the last card). It also moves when the
    // focused control is outside the page.
    if (!wasShowing || !focused || !focused->isEnabled() || !pageCard->isAncestorOf(focused))
        pageCard->txtCard->setFocus();
}

void LibraryPanel::showList()
{
    // A pending note is saved before the card page is left.
    saveNotes();
    pages->setCurrentIndex(0);
    lstCards->setFocus();
}

void LibraryPanel::showOverview(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= static_cast<int>(content_.pages().size()))
        return;
    const OverviewPage &page = content_.pages()[static_cast<std::size_t>(pageIndex)];
    txtOverview->setHtml(LibraryTexts::overviewPage(page, content_));
    txtOverview->setAccessibleName(page.title);
    // The overview page is found as the browser's parent.
    pages->setCurrentWidget(txtOverview->parentWidget());
    txtOverview->setFocus();
}

void LibraryPanel::cmdPrevious_Click()
{
    step(-1);
}

void LibraryPanel::cmdNext_Click()
{
    step(1);
}

void LibraryPanel::step(int offset)
{
    // The step is taken from the current card's row in the list as filtered now. Steps that fall
    // outside the list do nothing.
    const int row = model_->rowOf(pageCard->cardId()) + offset;
    if (row >= 0 && row < model_->rowCount())
        showCard(model_->cardAt(row));
}

bool LibraryPanel::saveNotes()
{
    // Returns what the note saver's flush reports.
    return notes_->flush();
}

QStringList LibraryPanel::recordLines(int cardId)
{
    // A single "now" serves the due text, the recall text and the history dates, so all the lines
    // agree.
    const QDateTime now = QDateTime::currentDateTime();
    const ScheduleBook book = record_.schedule();
    QStringList lines;
    const QString due = cardDueText(book, cardId, now);
    // The recall and next-review lines appear only when the card has a due text.
    if (!due.isEmpty()) {
        lines << QStringLiteral("Recall now: %1").arg(cardRecallText(book, cardId, now));
        lines << QStringLiteral("Next review: %1").arg(due);
    }
    // An ID with no loaded card gives an empty name.
    const CardName name = [this](int id) {
        const LibraryCard *card = content_.card(id);
        return card ? card->name : QString();
    };
    for (const CardHistoryEntry &entry : record_.history(cardId))
        lines << historyLine(entry, now.date(), name);
    return lines;
}
