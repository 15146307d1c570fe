// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrontStack.h"

#include <functional>
#include <utility>
#include <vector>

// A panel of a FrontStack made the first time anything uses it, so that a window opens without
// paying for the panels behind the front one. Its place in the stack is held from the start, so a
// panel made late lies where it would lie had it been made with the window. It is used as a
// pointer to the panel: `slot->control`, `Panel *panel = slot`.
template <class P>
class LazyPanel
{
public:
    using Make = std::function<P *(QWidget *parent)>;
    using Step = std::function<void(P &)>;

    LazyPanel() = default;
    LazyPanel(const LazyPanel &) = delete;
    LazyPanel &operator=(const LazyPanel &) = delete;

    // Holds the panel's place in the stack; make builds it, as a child of parent, on first use.
    void reserve(FrontStack &stack, QWidget *parent, const QRect &geometry, Make make)
    {
        stack_ = &stack;
        place_ = stack.reservePlace(parent, geometry);
        make_ = std::move(make);
    }

    P *get()
    {
        if (!panel_ && make_)
            build();
        return panel_;
    }
    operator P *() { return get(); }
    P *operator->() { return get(); }

    bool isBuilt() const { return panel_ != nullptr; }

    // Runs step on the panel now if it is built, otherwise right after it is built: what a panel
    // should show from the start is prepared without making the panel just for that.
    void whenBuilt(Step step)
    {
        if (panel_)
            step(*panel_);
        else
            pending_.push_back(std::move(step));
    }

private:
    void build()
    {
        QWidget *place = std::exchange(place_, nullptr);
        panel_ = std::exchange(make_, nullptr)(place->parentWidget());
        stack_->addInPlace(panel_, place);
        for (const Step &step : std::exchange(pending_, {}))
            step(*panel_);
    }

    FrontStack *stack_ = nullptr;
    QWidget *place_ = nullptr;
    Make make_;
    std::vector<Step> pending_;
    P *panel_ = nullptr;
};
