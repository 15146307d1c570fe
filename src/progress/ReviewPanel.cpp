// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewPanel.h"

#include "ProgressTexts.h"
#include "StudyRecord.h"
#include "carddata/CardPictureBox.h"
#include "common/Controls.h"
#include "common/EnterKey.h"
#include "common/ShownItemView.h"
#include "common/Theme.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Logical size of the card picture; the card name below it wraps at the same width, and showCard
// asks the catalogue for this size times the screen's pixel ratio so the picture stays sharp on
// dense screens.
const QSize pictureSize(110, 190);

// A label with no text yet that wraps and takes its text as plain text, so a card name or
// description is shown exactly as written, with no markup read into it.
QLabel *wrappingText(const QString &name, QWidget *parent)
{
    QLabel *label = goldText(name, QString(), QRect(), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *made = new QPushButton(text, parent);
    made->setObjectName(name);
    return made;
}

// The right mark is tested first, so an option that is both right and chosen shows only as the
// right answer: right = true and chosen = true gives "✓ Right answer: " followed by the text.
QString optionText(const QString &text, bool right, bool chosen)
{
    if (right)
        return QStringLiteral("\u2713 Right answer: ") + text;
    if (chosen)
        return QStringLiteral("\u2717 Your choice: ") + text;
    return text;
}

} // namespace

// The clock defaults to the local time now; the layout is a title row with the progress on the
// right, the card column beside the answer column, the row of review choices, then the buttons.
ReviewPanel::ReviewPanel(StudyRecord &record, const CardCatalogue &deck, RandomSource &random, SettingsStore &settings,
                         QWidget *parent)
    : Panel(QStringLiteral("picReview"), parent), record_(record), deck_(deck), random_(random), settings_(settings),
      clock_([] { return QDateTime::currentDateTime(); })
{
    setAccessibleName(QStringLiteral("Review"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->addWidget(goldLabel(QStringLiteral("lblReviewTitle"), QStringLiteral("Review"), QRect(), this, true));
    lblProgress = goldLabel(QStringLiteral("lblProgress"), QString(), QRect(), this);
    top->addWidget(lblProgress, 1, Qt::AlignRight);
    layout->addLayout(top);

    auto *middle = new QHBoxLayout;
    auto *cardColumn = new QVBoxLayout;
    picCard = new CardPictureBox(QStringLiteral("picCard"), this);
    picCard->setFixedSize(pictureSize);
    cardColumn->addWidget(picCard);
    lblCardName = wrappingText(QStringLiteral("lblCardName"), this);
    lblCardName->setFixedWidth(pictureSize.width());
    cardColumn->addWidget(lblCardName);
    cardColumn->addStretch(1);
    middle->addLayout(cardColumn);

    auto *answerColumn = new QVBoxLayout;
    lblInstruction = wrappingText(QStringLiteral("lblInstruction"), this);
    answerColumn->addWidget(lblInstruction);
    lblFlashCard = wrappingText(QStringLiteral("lblFlashCard"), this);
    Theme::setTextColour(lblFlashCard, Theme::silver);
    lblFlashCard->setFocusPolicy(Qt::StrongFocus); // reachable, so a screen reader reads it
    answerColumn->addWidget(lblFlashCard, 1);
    lstOptions = new ShownItemView<QListWidget>(this);
    lstOptions->setObjectName(QStringLiteral("lstOptions"));
    lstOptions->setAccessibleName(QStringLiteral("Options"));
    lstOptions->setWordWrap(true);
    lstOptions->setTextElideMode(Qt::ElideNone);
    lstOptions->setResizeMode(QListView::Adjust);
    lstOptions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstOptions->setSpacing(2);
    answerColumn->addWidget(lstOptions, 1);
    lblFeedback = wrappingText(QStringLiteral("lblFeedback"), this);
    answerColumn->addWidget(lblFeedback);
    lblSummary = wrappingText(QStringLiteral("lblSummary"), this);
    lblSummary->setFocusPolicy(Qt::StrongFocus);
    answerColumn->addWidget(lblSummary, 1);
    middle->addLayout(answerColumn, 1);
    layout->addLayout(middle, 1);

    settingsRow_ = new QWidget(this);
    auto *choices = new QHBoxLayout(settingsRow_);
    choices->setContentsMargins(0, 0, 0, 0);
    // The stored choices are put into the controls before the valueChanged connections below are
    // made, so filling them in here writes nothing back to the settings.
    const ReviewSettings stored = ReviewSettings::read(settings_);
    cboLevel = new QComboBox(settingsRow_);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    cboLevel->addItems({QStringLiteral("Beginner (3 options)"), QStringLiteral("Intermediate (5 options)"),
                        QStringLiteral("Advanced (7 options)")});
    // Its list's entries are told only while the list is open.
    cboLevel->setView(new ShownItemView<QListView>(cboLevel));
    cboLevel->setCurrentIndex(stored.level);
    spnSessionSize = new QSpinBox(settingsRow_);
    spnSessionSize->setObjectName(QStringLiteral("spnSessionSize"));
    // Each spin box keeps its value inside its range, so a stored value outside 1 to 200 questions
    // or 0 to 50 new meanings shows as the nearest end of the range, and it is stored only once
    // the learner changes a choice.
    spnSessionSize->setRange(1, 200);
    spnSessionSize->setValue(stored.sessionSize);
    spnNewPerDay = new QSpinBox(settingsRow_);
    spnNewPerDay->setObjectName(QStringLiteral("spnNewPerDay"));
    spnNewPerDay->setRange(0, 50);
    spnNewPerDay->setValue(stored.newPerDay);
    // The ampersand in each caption marks the key that focuses the control through its buddy
    // label; the accessible name drops it and the colon, so "Ne&w a day:" becomes "New a day".
    const auto addChoice = [&](const QString &caption, QWidget *control) {
        QLabel *label = goldLabel(QString(), caption, QRect(), settingsRow_);
        label->setBuddy(control);
        control->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        choices->addWidget(label);
        choices->addWidget(control);
    };
    addChoice(QStringLiteral("&Level:"), cboLevel);
    addChoice(QStringLiteral("&Questions:"), spnSessionSize);
    addChoice(QStringLiteral("Ne&w a day:"), spnNewPerDay);
    choices->addStretch(1);
    layout->addWidget(settingsRow_);
    connect(cboLevel, &QComboBox::currentIndexChanged, this, &ReviewPanel::saveSettings);
    connect(spnSessionSize, &QSpinBox::valueChanged, this, &ReviewPanel::saveSettings);
    connect(spnNewPerDay, &QSpinBox::valueChanged, this, &ReviewPanel::saveSettings);

    auto *buttons = new QHBoxLayout;
    cmdLookUp = button(QStringLiteral("cmdLookUp"), QStringLiteral("&Look up in the library"), this);
    // The look-up button starts hidden and marked unavailable; setQuestionControlsVisible shows it
    // only during feedback, and only once setLookUpAvailable has set the property to true.
    cmdLookUp->hide();
    cmdLookUp->setProperty("available", false);
    cmdUndo = button(QStringLiteral("cmdUndo"), QStringLiteral("&Undo"), this);
    cmdUndo->setToolTip(QStringLiteral("Take the answer back (Ctrl+Z)"));
    cmdAnswer = button(QStringLiteral("cmdAnswer"), QStringLiteral("&Answer"), this);
    cmdNext = button(QStringLiteral("cmdNext"), QStringLiteral("&Next"), this);
    cmdDone = button(QStringLiteral("cmdDone"), QStringLiteral("&Done"), this);
    buttons->addWidget(cmdLookUp);
    buttons->addStretch(1);
    for (QPushButton *each : {cmdUndo, cmdAnswer, cmdNext, cmdDone})
        buttons->addWidget(each);
    layout->addLayout(buttons);

    connect(cmdAnswer, &QPushButton::clicked, this, &ReviewPanel::cmdAnswer_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &ReviewPanel::cmdUndo_Click);
    connect(cmdNext, &QPushButton::clicked, this, &ReviewPanel::cmdNext_Click);
    connect(cmdDone, &QPushButton::clicked, this, &ReviewPanel::finished);
    connect(cmdLookUp, &QPushButton::clicked, this, [this] {
        // question() is read only when the session holds at least one question.
        if (session_ && session_->count() > 0)
            emit cardLookupRequested(session_->question().item.cardId);
    });
    // The Answer button follows the keywords ticked and the option chosen (one put aside while
    // the panel was hidden comes back when it shows).
    const auto followChoice = [this] {
        if (session_ && session_->step() == ReviewSession::Step::Question)
            showStep();
    };
    connect(lstOptions, &QListWidget::itemChanged, this, followChoice);
    connect(lstOptions, &QListWidget::currentRowChanged, this, followChoice);
    // With this context Ctrl+Z acts only while the focus is inside this panel, and cmdUndo_Click
    // ignores it unless an answer is being shown.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, &ReviewPanel::cmdUndo_Click);
    pressOnEnter(this, {cmdAnswer, cmdNext, cmdDone});

    showSummary(QString());
}

// start hands clock_ to each new ReviewSession and also reads it for the summary's times, so a
// clock set here applies from the next start.
void ReviewPanel::setClock(ReviewSession::Clock clock)
{
    clock_ = std::move(clock);
}

// The choice is kept as a property of the button; showStep runs again so the visibility of the
// button follows at once while a review is shown.
void ReviewPanel::setLookUpAvailable(bool available)
{
    cmdLookUp->setProperty("available", available);
    if (session_)
        showStep();
}

// The control that gets the focus for each step: the summary with no review or at its end, the
// flash card text, the option list while a question waits, and the Next button during feedback.
QWidget *ReviewPanel::firstControl() const
{
    if (!session_ || session_->step() == ReviewSession::Step::Finished)
        return lblSummary;
    switch (session_->step()) {
    case ReviewSession::Step::FlashCard:
        return lblFlashCard;
    case ReviewSession::Step::Question:
        return lstOptions;
    default:
        return cmdNext;
    }
}

// The stored settings are read first, so any setting other than these three keeps its stored value
// when they are written back.
void ReviewPanel::saveSettings()
{
    ReviewSettings chosen = ReviewSettings::read(settings_);
    chosen.level = cboLevel->currentIndex();
    chosen.sessionSize = spnSessionSize->value();
    chosen.newPerDay = spnNewPerDay->value();
    chosen.write(settings_);
}

// listedPosition_ goes back to -1 so the option list is rebuilt for the first question, even
// though the last review may have ended with its list built for position 0.
void ReviewPanel::start()
{
    failure_.clear();
    listedPosition_ = -1;
    session_ = std::make_unique<ReviewSession>(record_, deck_, random_, ReviewSettings::read(settings_), clock_);
    if (!session_->start()) {
        // With nothing to ask, the schedule is searched for at most one due meaning whose card the
        // catalogue still holds, so the summary can say when it falls due.
        const ReviewSelection due = selectDue(record_.schedule(), clock_(), 1, [this](int id) { return deck_.contains(id); });
        showSummary(nothingDueText(due, clock_()));
        return;
    }
    showStep();
}

// One switch for every control: a question shows the card, the options and Answer; feedback adds
// Undo, Next and Look up while Answer hides; a flash card shows its text and Next; with none of
// them, the summary, the row of choices and Done. For example showFeedback passes true, false,
// true.
void ReviewPanel::setQuestionControlsVisible(bool question, bool flashCard, bool feedback)
{
    picCard->setVisible(question || flashCard);
    lblCardName->setVisible(question || flashCard);
    lblInstruction->setVisible(question || flashCard);
    lblFlashCard->setVisible(flashCard);
    lstOptions->setVisible(question);
    lblFeedback->setVisible(feedback);
    cmdAnswer->setVisible(question && !feedback);
    cmdUndo->setVisible(feedback);
    cmdNext->setVisible(feedback || flashCard);
    cmdLookUp->setVisible(feedback && cmdLookUp->property("available").toBool());
    lblSummary->setVisible(!question && !flashCard);
    settingsRow_->setVisible(!question && !flashCard);
    cmdDone->setVisible(!question && !flashCard);
}

// The first three steps each have their own view; Finished falls through to the summary, which
// gives the right count of the asked count, when the next meaning falls due, and any write that
// failed, after a blank line.
void ReviewPanel::showStep()
{
    switch (session_->step()) {
    case ReviewSession::Step::FlashCard:
    case ReviewSession::Step::Question:
        showQuestion();
        return;
    case ReviewSession::Step::Feedback:
        showFeedback();
        return;
    case ReviewSession::Step::Finished:
        break;
    }
    // The right count goes in the first placeholder and the asked count in the second, so 7 right
    // of 10 asked reads "You answered 7 of 10 right."
    QString text = QStringLiteral("You answered %1 of %2 right.").arg(session_->rightCount()).arg(session_->askedCount());
    const std::optional<QDateTime> next = session_->nextDue();
    text += next ? QStringLiteral(" The next meaning falls due %1.").arg(whenDueText(*next, clock_()))
                 : QStringLiteral(" Nothing more is scheduled.");
    if (!failure_.isEmpty())
        text += QStringLiteral("\n\n") + failure_;
    showSummary(text);
}

// A reversed meaning mirrors the picture on both axes, which turns it upside down, and adds
// "Reversed" to the name; a card the catalogue lacks shows an empty name. The progress counts from
// 1, so position 0 of 10 reads "1 of 10".
void ReviewPanel::showCard()
{
    const ReviewQuestion &question = session_->question();
    const CatalogueCard *card = deck_.card(question.item.cardId);
    const bool reversed = question.item.side == CardSide::Reversed;
    QImage picture = deck_.picture(question.item.cardId, pictureSize * devicePixelRatioF());
    picCard->setPicture(reversed ? picture.mirrored(true, true) : picture);
    const QString name = card ? card->name : QString();
    lblCardName->setText(reversed ? name + QStringLiteral("\nReversed") : name);
    picCard->setAccessibleName(reversed ? name + QStringLiteral(", reversed") : name);
    lblProgress->setText(QStringLiteral("%1 of %2").arg(session_->position() + 1).arg(session_->count()));
}

void ReviewPanel::showQuestion()
{
    const ReviewSession::Step step = session_->step();
    const bool flashCard = step == ReviewSession::Step::FlashCard;
    setQuestionControlsVisible(!flashCard, flashCard, false);
    showCard();
    const ReviewQuestion &question = session_->question();
    const CatalogueCard *card = deck_.card(question.item.cardId);
    const QString who = picCard->accessibleName();
    const QString where = lblProgress->text();
    if (flashCard) {
        lblInstruction->setText(QStringLiteral("New: read this, then press Next to be asked."));
        lblFlashCard->setText(question.isKeywords() ? QStringLiteral("Keywords: ") + card->keywords.join(QStringLiteral(", "))
                                                    : descriptionOf(*card, question.item.side));
        announcer_.tell(lblFlashCard, QStringLiteral("%1, new, %2. %3").arg(who, where, lblFlashCard->text()), true);
        return;
    }
    const QString instruction = question.isKeywords()
                                    ? QStringLiteral("Tick the %1 keywords of this card (Space ticks), then Answer.")
                                          .arg(question.toFind())
                                    : QStringLiteral("Choose its description (arrow keys), then Answer.");
    lblInstruction->setText(instruction);
    // Blocking the list's signals stops clearing, ticking and choosing rows here from calling
    // followChoice, which would run showStep again from inside this one.
    const QSignalBlocker quiet(lstOptions);
    // Built once per question: a tick, or an answer taken back, keeps what the list holds.
    if (listedPosition_ != session_->position()) {
        listedPosition_ = session_->position();
        lstOptions->clear();
        for (const QString &option : question.options) {
            auto *item = new QListWidgetItem(option, lstOptions);
            if (question.isKeywords()) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        }
        lstOptions->setCurrentRow(0);
        announcer_.tell(lstOptions, QStringLiteral("%1, %2. %3").arg(who, where, instruction), true);
    }
    // Answer is allowed only when exactly as many keywords are ticked as the card has: with 3 to
    // find, 2 ticks or 4 ticks both leave it disabled.
    int ticked = 0;
    for (int row = 0; row < lstOptions->count(); ++row)
        ticked += lstOptions->item(row)->checkState() == Qt::Checked ? 1 : 0;
    cmdAnswer->setEnabled(question.isKeywords() ? ticked == question.toFind() : lstOptions->currentRow() >= 0);
}

// The rows built for the question are reused: each row's text and colour now mark the right
// options and the chosen ones, and the loop stops at the shorter of the list and the options.
void ReviewPanel::showFeedback()
{
    setQuestionControlsVisible(true, false, true);
    showCard();
    const ReviewQuestion &question = session_->question();
    const ReviewSession::Feedback &feedback = *session_->feedback();
    const QSignalBlocker quiet(lstOptions);
    for (int row = 0; row < lstOptions->count() && row < question.options.size(); ++row) {
        QListWidgetItem *item = lstOptions->item(row);
        const bool right = question.isRight(row);
        const bool chosen = std::find(feedback.chosen.begin(), feedback.chosen.end(), row) != feedback.chosen.end();
        item->setText(optionText(question.options[row], right, chosen));
        item->setForeground(right ? QColor(120, 220, 130) : chosen ? QColor(240, 110, 100) : Theme::silver);
    }
    QString text;
    if (question.isKeywords())
        text = QStringLiteral("%1 of %2 keywords found (%3). The card's keywords are marked.")
                   .arg(feedback.found)
                   .arg(question.toFind())
                   .arg(gradeName(feedback.grade));
    else if (feedback.right)
        text = QStringLiteral("Right.");
    else
        text = QStringLiteral("Not this one: you picked the description of %1. The right one is marked.")
                   .arg(deck_.name(feedback.pickedCardId));
    lblFeedback->setText(text + QStringLiteral(" Press Enter to go on, Ctrl+Z to take the answer back."));
    // The feedback is read out from the Next button, where the focus lands during feedback.
    announcer_.tell(cmdNext, lblFeedback->text(), true);
}

// With no text given, the summary tells how to start a review; the progress is cleared because no
// question is shown.
void ReviewPanel::showSummary(const QString &text)
{
    setQuestionControlsVisible(false, false, false);
    lblProgress->clear();
    lblSummary->setText(text.isEmpty() ? QStringLiteral("Start a review from the Progress menu (Ctrl+R).") : text);
    announcer_.tell(lblSummary, lblSummary->text(), true);
}

// The same rules that enable the Answer button are checked again here, since Enter or a direct
// call can reach this method; the chosen rows are indices into the question's options.
void ReviewPanel::cmdAnswer_Click()
{
    if (!session_ || session_->step() != ReviewSession::Step::Question)
        return;
    std::vector<int> chosen;
    if (session_->question().isKeywords()) {
        for (int row = 0; row < lstOptions->count(); ++row)
            if (lstOptions->item(row)->checkState() == Qt::Checked)
                chosen.push_back(row);
        // A keyword answer with too few or too many ticks is ignored rather than graded.
        if (static_cast<int>(chosen.size()) != session_->question().toFind())
            return;
    } else if (lstOptions->currentRow() >= 0) {
        chosen.push_back(lstOptions->currentRow());
    } else {
        return;
    }
    session_->answer(chosen);
    showStep();
}

// The list is not rebuilt after an undo, because its position is unchanged, so the marks and
// colours of the feedback are taken off here; the learner's ticks and current row stay as they
// were.
void ReviewPanel::cmdUndo_Click()
{
    if (!session_ || session_->step() != ReviewSession::Step::Feedback)
        return;
    session_->undo();
    const ReviewQuestion &question = session_->question();
    const QSignalBlocker quiet(lstOptions);
    for (int row = 0; row < lstOptions->count() && row < question.options.size(); ++row) {
        lstOptions->item(row)->setText(question.options[row]);
        lstOptions->item(row)->setForeground(Theme::silver);
    }
    showStep();
    // The focus goes back to the options, so the learner can change the answer at once.
    lstOptions->setFocus();
}

// next() moves the session on and records the answer; a failed write's message is kept for the
// summary, and a later call with no message leaves it in place until start clears it.
void ReviewPanel::cmdNext_Click()
{
    if (!session_)
        return;
    const RecordOutcome outcome = session_->next();
    if (!outcome.message.isEmpty())
        failure_ = outcome.message;
    showStep();
}
