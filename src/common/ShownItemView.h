// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

// An item view whose cells a screen reader finds only while the view can be seen. Qt judges a
// cell "showing" by where it would be drawn and "focused" by the view's current cell, even
// when the view is hidden with the panel behind the front one; here a hidden view has no place
// for its cells and no current cell. The current cell comes back when the view shows again.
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
        if (QItemSelectionModel *selection = this->selectionModel()) {
            keptCurrent_ = selection->currentIndex();
            const QSignalBlocker quiet(selection);
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        View::hideEvent(event);
    }

    void showEvent(QShowEvent *event) override
    {
        if (QItemSelectionModel *selection = this->selectionModel(); selection && keptCurrent_.isValid()) {
            const QSignalBlocker quiet(selection);
            selection->setCurrentIndex(keptCurrent_, QItemSelectionModel::NoUpdate);
        }
        keptCurrent_ = QPersistentModelIndex();
        View::showEvent(event);
    }

private:
    QPersistentModelIndex keptCurrent_;
};
