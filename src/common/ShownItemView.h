// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

// An item view whose cells a screen reader finds only while the view can be seen. Qt judges a
// cell "showing" by where it would be drawn and "focused" by the view's current cell, even
// when the view is hidden with the panel (or page) behind the front one; here a hidden view has
// no place for its cells and no current cell. The current cell, also one chosen while the view
// was hidden, comes back when the view shows again, and is then told as a change of the current
// cell to whatever follows it.
template <class View>
class ShownItemView : public View
{
public:
    using View::View;

    QRect visualRect(const QModelIndex &index) const override
    {
        return this->isVisible() ? View::visualRect(index) : QRect();
    }

protected:
    void hideEvent(QHideEvent *event) override
    {
        keepCurrentAside();
        // A cell made current while hidden is put aside too.
        QObject::disconnect(whileHidden_);
        if (QItemSelectionModel *selection = this->selectionModel())
            whileHidden_ = QObject::connect(selection, &QItemSelectionModel::currentChanged, this,
                                            [this](const QModelIndex &current) {
                                                if (current.isValid())
                                                    keepCurrentAside();
                                            });
        View::hideEvent(event);
    }

    void showEvent(QShowEvent *event) override
    {
        QObject::disconnect(whileHidden_);
        View::showEvent(event);
        QItemSelectionModel *selection = this->selectionModel();
        if (selection && keptCurrent_.isValid() && !selection->currentIndex().isValid())
            selection->setCurrentIndex(keptCurrent_, QItemSelectionModel::NoUpdate);
        keptCurrent_ = QPersistentModelIndex();
    }

private:
    void keepCurrentAside()
    {
        QItemSelectionModel *selection = this->selectionModel();
        if (!selection || !selection->currentIndex().isValid())
            return;
        keptCurrent_ = selection->currentIndex();
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    QPersistentModelIndex keptCurrent_;
    QMetaObject::Connection whileHidden_;
};
