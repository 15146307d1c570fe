// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardCatalogue.h"
#include "common/Panel.h"

#include <QDate>

class DeckModel;
class ForecastChart;
class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class ScoreChart;
class SettingsStore;
class StudyCalendar;
class StudyRecord;

// How the learner stands: scores over time, the meanings falling due in the coming days and
// the days studied (three tabs); the deck with each meaning's chance of recall; what is due
// now and the way into a review; the card chosen in the deck, its history and a way to look
// it up; measured and desired retention; the most missed cards and the cards mistaken for
// each other; the totals. The figures on the right scroll, so no text is ever cut.
//
// It sits in the main window's panel stack like any panel and reads the record afresh each
// time it is shown and whenever something is recorded while it is shown. The shell connects
// reviewDueCardsRequested() to the same action as the menu item.
class ProgressPanel : public Panel
{
    Q_OBJECT
public:
    ProgressPanel(StudyRecord &record, CardCatalogue catalogue, SettingsStore &settings, QWidget *parent = nullptr);

    // Reads the record and shows what it holds.
    void refresh();

    // The day the panel counts from; the current day unless set (for pictures of a given day).
    void setToday(const QDate &today);
    // Shows the "Look up in the library" button once something answers cardLookupRequested().
    void setLookUpAvailable(bool available);

    QTabWidget *tabCharts = nullptr;
    ScoreChart *chartScores = nullptr;
    ForecastChart *chartForecast = nullptr;
    StudyCalendar *calStudied = nullptr;
    QLabel *lblEmpty = nullptr;
    QListView *lstDeck = nullptr;
    QScrollArea *scrFigures = nullptr;
    QLabel *lblDue = nullptr;
    QPushButton *cmdReview = nullptr;
    QLabel *lblCardHistory = nullptr;
    QPushButton *cmdLookUp = nullptr;
    QLabel *lblRetention = nullptr;
    QSpinBox *spnRetention = nullptr;
    QLabel *lblMissed = nullptr;
    QLabel *lblConfusions = nullptr;
    QLabel *lblTotals = nullptr;

signals:
    void reviewDueCardsRequested();
    // The learner asked to read about the card in the card library.
    void cardLookupRequested(int cardId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showCardHistory(const QModelIndex &index);
    void retentionChosen(int percent);
    QDate today() const;
    QDateTime now() const;

    StudyRecord &record_;
    CardCatalogue catalogue_;
    SettingsStore &settings_;
    DeckModel *deck_ = nullptr;
    QDate fixedToday_;
    int shownCardId_ = 0;
    bool lookUpAvailable_ = false;
};
