// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownTabWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// One tab of the bar, as a screen reader meets it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The bar is held through a QPointer, which reads as null once the bar is destroyed, so a
    // cached tab then reports itself invalid instead of touching a dead widget.
    TabAccessible(QTabBar *bar, int index) : bar_(bar), index_(index) {}

    // Valid only while the bar lives and still has a tab at index_; removing tabs turns the cached
    // interfaces past the new count invalid rather than letting them point past the end.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    // A tab has no QObject of its own, so it is reached only through the bar's interface.
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name: {
            // The access letter's mark is no part of what is read.
            QString name = bar_->tabText(index_);
            // Only the first "&" is dropped, and only when a character follows it: "&Cards" reads
            // "Cards", "&&Cards" reads "&Cards", and "Draw &" is kept whole.
            const qsizetype mark = name.indexOf(u'&');
            if (mark >= 0 && mark + 1 < name.size())
                name.remove(mark, 1);
            return name;
        }
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        // A hidden bar gives its tabs no place, so a screen reader cannot put them on screen;
        // otherwise the tab's rectangle is mapped from bar to screen coordinates.
        if (!isValid() || !bar_->isVisible())
            return QRect();
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // A tab counts as shown only when the bar and that tab are both visible; this is what
        // hides the tabs of a bar behind the front panel.
        const bool shown = bar_->isVisible() && bar_->isTabVisible(index_);
        state.invisible = !shown;
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        state.selectable = true;
        state.focusable = true;
        // Selected, and with it focused, only for the current tab of a shown bar, so a hidden bar
        // reports no focused tab although its currentIndex stays set.
        state.selected = shown && index_ == bar_->currentIndex();
        state.focused = state.selected;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other kind asked for gets null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        // Pressing makes the tab current, as a click would; a disabled tab or an interface whose
        // bar or tab is gone does nothing.
        if (name == pressAction() && isValid() && bar_->isTabEnabled(index_))
            bar_->setCurrentIndex(index_);
    }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The bar's own interface, which makes one TabAccessible per tab index the first time that index
// is asked for and keeps it.
class ShownTabBarAccessible : public QAccessibleWidget
{
public:
    explicit ShownTabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    ~ShownTabBarAccessible() override
    {
        // The tab interfaces were registered with QAccessible, so they are deleted through it by
        // their ids when the bar's interface goes.
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // A tab asked for again returns the interface made the first time, so a screen reader
        // meets one stable object per index; the id is kept, and accessibleInterface turns it back
        // into the interface.
        if (const auto made = tabs_.constFind(index); made != tabs_.cend())
            return QAccessible::accessibleInterface(*made);
        auto *tab = new TabAccessible(bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the tabs made so far; a tab never handed out by child() gives -1.
        for (auto made = tabs_.cbegin(); made != tabs_.cend(); ++made)
            if (QAccessible::accessibleInterface(made.value()) == child)
                return made.key();
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        // A tab is reported as the focused child only while the bar itself has the keyboard focus
        // and some tab is current; an empty bar has current index -1 and gives null.
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }

private:
    // The widget is the QTabBar handed to the constructor.
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    // Keyed by tab index; mutable because the const child() and focusChild() fill it.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface *shownTabBarAccessible(const QString &className, QObject *object)
{
    // Qt offers installed factories a class name; only ShownTabBar gets this interface, and null
    // lets Qt build the usual one for everything else.
    if (className == QLatin1String("ShownTabBar"))
        return new ShownTabBarAccessible(static_cast<ShownTabBar *>(object));
    return nullptr;
}

} // namespace

ShownTabBar::ShownTabBar(QWidget *parent) : QTabBar(parent)
{
    // A function-local static is initialised once, so the factory is installed by the first
    // ShownTabBar built and never again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(shownTabBarAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

ShownTabWidget::ShownTabWidget(QWidget *parent) : QTabWidget(parent)
{
    auto *bar = new ShownTabBar(this);
    // The name Qt gives the bar of a tab widget.
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    // The bar is swapped in from the constructor, before any tab has been added.
    setTabBar(bar);
}
