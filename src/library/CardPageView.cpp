// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardPageView.h"

#include "LibraryContent.h"
#include "LibraryTexts.h"
#include "MarkedPicture.h"
#include "common/Controls.h"
#include "common/ShownItemView.h"
#include "common/Theme.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>

namespace {

// The page fills the panel (567 x 410 pixels): the picture and its symbol key on the left,
// the buttons, the texts and the notes on the right.
const QRect picturePlace(4, 4, 160, 277);
// The places stack down the left side. The picture reaches y 281, the Turn button runs from 285 to
// 309, and the symbol key runs from 313 to 406, all within the 410-pixel height.
const QRect turnPlace(4, 285, 160, 24);
const QRect symbolsPlace(4, 313, 196, 93);
// The text column starts at 206, past the symbol key's right edge at 200. Its 357 pixels end at
// 563 of the 567.
constexpr int textLeft = 206;
constexpr int textWidth = 357;

} // namespace

CardPageView::CardPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageCard"));
    buildPictureColumn();
    buildTextColumn();

    // Esc goes back to the list, as Back does; PgUp and PgDown step through the cards.
    const auto shortcut = [this](const QKeySequence &key, auto signal) {
        auto *keys = new QShortcut(key, this);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keys, &QShortcut::activated, this, signal);
    };
    shortcut(QKeySequence(Qt::Key_Escape), &CardPageView::backRequested);
    // Stepping through the cards takes Ctrl with PgUp or PgDown.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), &CardPageView::previousRequested);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), &CardPageView::nextRequested);
}

void CardPageView::buildPictureColumn()
{
    picCard = new MarkedPicture(QStringLiteral("picCard"), this);
    picCard->setGeometry(picturePlace);
    // The picture stays out of the Tab order; the symbol key sets its mark.
    picCard->setFocusPolicy(Qt::NoFocus);

    cmdTurn = new QPushButton(QStringLiteral("T&urn the Card"), this);
    cmdTurn->setObjectName(QStringLiteral("cmdTurn"));
    cmdTurn->setGeometry(turnPlace);
    connect(cmdTurn, &QPushButton::clicked, this, &CardPageView::cmdTurn_Click);

    lstSymbols = new ShownItemView<QListWidget>(this);
    lstSymbols->setObjectName(QStringLiteral("lstSymbols"));
    lstSymbols->setAccessibleName(QStringLiteral("Symbol key"));
    lstSymbols->setAccessibleDescription(QStringLiteral("The symbols of the picture and what they mean; "
                                                        "the chosen one is marked on the picture"));
    lstSymbols->setGeometry(symbolsPlace);
    lstSymbols->setWordWrap(true);
    // itemEntered fires on hover only with mouse tracking on. It marks the symbol under the
    // pointer, as choosing the row does.
    lstSymbols->setMouseTracking(true);
    connect(lstSymbols, &QListWidget::currentRowChanged, this, &CardPageView::markSymbol);
    connect(lstSymbols, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) { markSymbol(lstSymbols->row(item)); });
}

void CardPageView::buildTextColumn()
{
    // Three buttons and two 4-pixel gaps share the width: (357 - 8) / 3 = 116. The buttons start
    // at 206, 326 and 446, and the last ends at 562.
    const int buttonWidth = (textWidth - 8) / 3;
    const auto button = [this, buttonWidth](const char *name, const QString &caption, int column, auto signal) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(textLeft + column * (buttonWidth + 4), 4, buttonWidth, 24);
        connect(b, &QPushButton::clicked, this, signal);
        return b;
    };
    cmdBack = button("cmdBack", QStringLiteral("&Back to the List"), 0, &CardPageView::backRequested);
    cmdPrevious = button("cmdPrevious", QStringLiteral("&Previous Card"), 1, &CardPageView::previousRequested);
    cmdNext = button("cmdNext", QStringLiteral("&Next Card"), 2, &CardPageView::nextRequested);

    txtCard = new QTextBrowser(this);
    txtCard->setObjectName(QStringLiteral("txtCard"));
    txtCard->setGeometry(textLeft, 32, textWidth, 270);
    // The browser does not follow links itself. anchorClicked hands each link to linkedCard, and a
    // link for which it gives 0 is ignored.
    txtCard->setOpenLinks(false);
    // Keyboard selection lets the learner select and copy the text without the mouse.
    txtCard->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(txtCard, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (const int other = LibraryTexts::linkedCard(link.toString()))
            emit cardLinkActivated(other);
    });

    QLabel *notesLabel = goldLabel(QStringLiteral("lblNotes"), QStringLiteral("My n&otes on this card:"),
                                   QRect(textLeft, 305, textWidth, 16), this);
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setAccessibleName(QStringLiteral("My notes on this card"));
    txtNotes->setGeometry(textLeft, 322, textWidth, 50);
    // Tab leaves the notes instead of typing a tab character.
    txtNotes->setTabChangesFocus(true);
    // The label's &o makes Alt+O jump to the notes.
    notesLabel->setBuddy(txtNotes);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] {
        // cardId_ is 0 while showCard fills the box, so loading a note is not reported as an edit.
        if (cardId_)
            emit noteEdited(cardId_, txtNotes->toPlainText());
    });

    lblNoteStatus = goldText(QStringLiteral("lblNoteStatus"), QString(), QRect(textLeft, 374, textWidth, 34), this);
    Theme::setTextColour(lblNoteStatus, Theme::orange);
}

void CardPageView::showCard(const LibraryCard &card, const LibraryContent &content, const QStringList &recordLines,
                            const QString &note, int position, int count)
{
    // The card is kept by pointer for markSymbol, so it must outlive its time on the page.
    card_ = &card;
    cardId_ = 0; // the notes box is filled without counting as an edit
    QImage picture;
    picture.loadFromData(card.picture);
    picCard->setCard(picture, card.name);

    lstSymbols->clear();
    for (const CardSymbol &symbol : card.symbols)
        lstSymbols->addItem(LibraryTexts::symbolLine(symbol.symbol, symbol.meaning));
    // The placeholder is a row as well. markSymbol finds no symbol for it and shows no mark.
    if (card.symbols.empty())
        lstSymbols->addItem(QStringLiteral("This picture has no symbol key."));

    txtCard->setHtml(LibraryTexts::cardPage(card, content, recordLines));
    txtCard->setAccessibleName(QStringLiteral("%1, card %2 of %3").arg(card.name).arg(position).arg(count));
    txtNotes->setPlainText(note);
    // Any problem left from the previous card's note is cleared.
    setNoteProblem(QString());
    // Position 1 disables Previous and position count disables Next, so a single card disables
    // both.
    cmdPrevious->setEnabled(position > 1);
    cmdNext->setEnabled(position < count);
    // cardId_ is set last, after setPlainText, so only the learner's typing from here on emits
    // noteEdited.
    cardId_ = card.id;

    // The new card is told to a screen reader as a sighted learner sees it appear.
    QAccessibleEvent shown(txtCard, QAccessible::NameChanged);
    // The accessible name set above carries the card's name and its place in the list, and this
    // event has it announced.
    QAccessible::updateAccessibility(&shown);
}

void CardPageView::setNoteProblem(const QString &problem)
{
    lblNoteStatus->setText(problem);
    lblNoteStatus->setToolTip(problem);
    lblNoteStatus->setAccessibleName(problem);
    // Only a real problem is raised as an alert; clearing it stays silent.
    if (!problem.isEmpty()) {
        QAccessibleEvent told(lblNoteStatus, QAccessible::Alert);
        QAccessible::updateAccessibility(&told);
    }
}

void CardPageView::cmdTurn_Click()
{
    picCard->setTurned(!picCard->isTurned());
    markSymbol(lstSymbols->currentRow());
}

void CardPageView::markSymbol(int row)
{
    // No current row (-1), or the placeholder row of a card without symbols, gives nullopt, which
    // clears the mark.
    const bool known = card_ && row >= 0 && row < static_cast<int>(card_->symbols.size());
    picCard->setMark(known ? card_->symbols[static_cast<std::size_t>(row)].place : std::nullopt);
}
