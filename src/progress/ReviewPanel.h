// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardCatalogue.h"
#include "ReviewSession.h"
#include "common/Announce.h"
#include "common/Panel.h"

#include <memory>

class CardPictureBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class RandomSource;
class SettingsStore;
class StudyRecord;

// The review in the main window's panel stack: the due meanings one by one, each as a
// question (the card's picture, turned for a reversed meaning, its name, and the options),
// new ones first as a flash card; right or wrong shown at once with the right answer
// marked; Next (Enter) goes on, Undo (Ctrl+Z) takes the answer back; a summary at the end,
// with the review's own choices (level, questions per review, new meanings a day).
class ReviewPanel : public Panel
{
    Q_OBJECT
public:
    ReviewPanel(StudyRecord &record, const CardCatalogue &deck, RandomSource &random, SettingsStore &settings,
                QWidget *parent = nullptr);

    // Starts a review of what is due now; with nothing to ask, the summary says when the next
    // meaning falls due.
    void start();
    // The clock the review reads (for tests and pictures of a given moment).
    void setClock(ReviewSession::Clock clock);
    // Shows the "Look up in the library" button once something answers cardLookupRequested().
    void setLookUpAvailable(bool available);

    const ReviewSession *session() const { return session_.get(); }

    QWidget *firstControl() const override;

    QLabel *lblProgress = nullptr;
    CardPictureBox *picCard = nullptr;
    QLabel *lblCardName = nullptr;
    QLabel *lblInstruction = nullptr;
    QLabel *lblFlashCard = nullptr;
    QListWidget *lstOptions = nullptr;
    QLabel *lblFeedback = nullptr;
    QLabel *lblSummary = nullptr;
    QPushButton *cmdAnswer = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLookUp = nullptr;
    QPushButton *cmdDone = nullptr;
    QComboBox *cboLevel = nullptr;
    QSpinBox *spnSessionSize = nullptr;
    QSpinBox *spnNewPerDay = nullptr;

    void cmdAnswer_Click();
    void cmdUndo_Click();
    void cmdNext_Click();

signals:
    void cardLookupRequested(int cardId);
    // The learner closed the summary.
    void finished();

private:
    void showStep();
    void showCard();
    void showQuestion();
    void showFeedback();
    void showSummary(const QString &text);
    void saveSettings();
    void setQuestionControlsVisible(bool question, bool flashCard, bool feedback);

    StudyRecord &record_;
    const CardCatalogue &deck_;
    RandomSource &random_;
    SettingsStore &settings_;
    ReviewSession::Clock clock_;
    std::unique_ptr<ReviewSession> session_;
    QWidget *settingsRow_ = nullptr;
    QString failure_; // a write that failed, told in the summary
    int listedPosition_ = -1; // the question the option list was built for
    Announcer announcer_;
};
