// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryContent.h"
#include "common/Panel.h"

#include <memory>
#include <vector>

class CardListModel;
class CardPageView;
class CardSearch;
class NoteSaver;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class StudyRecord;

// The card library: every card as a picture, filtered as the learner types; a page for each
// card with its texts, symbol key, record and the learner's notes; and the guide's overview
// pages. Previous and Next step through the cards the list shows.
class LibraryPanel : public Panel
{
    Q_OBJECT
public:
    LibraryPanel(LibraryContent content, StudyRecord &record, QWidget *parent = nullptr);
    ~LibraryPanel() override;

    const LibraryContent &content() const { return content_; }

    // Filters the list by what was typed (as the search box does on each keystroke).
    void txtSearch_Change();
    // Shows the card's page; a card the list does not show is looked up with the search cleared.
    void showCard(int cardId);
    void showList();
    void showOverview(int pageIndex);
    void cmdPrevious_Click();
    void cmdNext_Click();
    // Saves a note still waiting for the pause after typing.
    bool saveNotes();

    QWidget *firstControl() const override;

    QLineEdit *txtSearch = nullptr;
    QLabel *lblCount = nullptr;
    QListView *lstCards = nullptr;
    QComboBox *cboOverview = nullptr;
    CardPageView *pageCard = nullptr;
    QTextBrowser *txtOverview = nullptr;
    QPushButton *cmdOverviewBack = nullptr;
    QStackedWidget *pages = nullptr;

private:
    QWidget *buildListPage();
    QWidget *buildOverviewPage();
    void step(int offset);
    QStringList recordLines(int cardId);

    LibraryContent content_;
    StudyRecord &record_;
    std::unique_ptr<CardSearch> search_;
    CardListModel *model_ = nullptr;
    NoteSaver *notes_ = nullptr;
};
