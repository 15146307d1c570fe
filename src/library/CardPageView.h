// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LibraryContent;
class MarkedPicture;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
struct LibraryCard;

// One card's page in the library: the picture with its Turn button and symbol key, the card's
// texts with the confusable cards as links, and the learner's notes. It shows what it is given
// and reports what the learner asks for; the panel decides what comes next.
class CardPageView : public QWidget
{
    Q_OBJECT
public:
    explicit CardPageView(QWidget *parent = nullptr);

    // Shows the card; position counts from 1 among the count cards the list shows.
    void showCard(const LibraryCard &card, const LibraryContent &content, const QStringList &recordLines,
                  const QString &note, int position, int count);
    int cardId() const { return cardId_; }

    // What saving the note came to: an empty problem clears the message.
    void setNoteProblem(const QString &problem);

    void cmdTurn_Click();

    MarkedPicture *picCard = nullptr;
    QPushButton *cmdTurn = nullptr;
    QListWidget *lstSymbols = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QTextBrowser *txtCard = nullptr;
    QPlainTextEdit *txtNotes = nullptr;
    QLabel *lblNoteStatus = nullptr;

signals:
    void backRequested();
    void previousRequested();
    void nextRequested();
    void cardLinkActivated(int cardId);
    void noteEdited(int cardId, const QString &text);

private:
    void markSymbol(int row);
    void buildPictureColumn();
    void buildTextColumn();

    int cardId_ = 0;
    const LibraryCard *card_ = nullptr;
};
