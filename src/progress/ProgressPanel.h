// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardCatalogue.h"
#include "common/Panel.h"

#include <QDate>

class DeckModel;
class QLabel;
class QListView;
class QPushButton;
class ScoreChart;
class StudyRecord;

// How the learner stands: scores over time, the deck with each card's boxes and history,
// the most missed cards, what is due today and the totals; and the way into a review.
//
// It sits in the main window's panel stack like any panel and reads the record afresh each
// time it is shown and whenever a test is recorded while it is shown. The shell connects
// reviewDueCardsRequested() to the same action as the menu item.
class ProgressPanel : public Panel
{
    Q_OBJECT
public:
    ProgressPanel(StudyRecord &record, CardCatalogue catalogue, QWidget *parent = nullptr);

    // Reads the record and shows what it holds.
    void refresh();

    // The day the panel counts from; the current day unless set (for pictures of a given day).
    void setToday(const QDate &today);

    ScoreChart *chartScores = nullptr;
    QLabel *lblEmpty = nullptr;
    QListView *lstDeck = nullptr;
    QLabel *lblTotals = nullptr;
    QLabel *lblDue = nullptr;
    QPushButton *cmdReview = nullptr;
    QLabel *lblMissed = nullptr;
    QLabel *lblCardHistory = nullptr;

signals:
    void reviewDueCardsRequested();
    // The learner asked to read about the card in the card library.
    void cardLookupRequested(int cardId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showCardHistory(const QModelIndex &index);
    QDate today() const;
    QDateTime now() const;

    StudyRecord &record_;
    CardCatalogue catalogue_;
    DeckModel *deck_ = nullptr;
    QDate fixedToday_;
    int shownCardId_ = 0;
};
