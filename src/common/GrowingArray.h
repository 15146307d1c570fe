// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QtGlobal>

// A dynamic array that may have no bounds yet. Growing an array without bounds
// creates it with the single element T{}; growing a dimensioned one appends T{}.
template <typename T>
class GrowingArray
{
public:
    bool isDimensioned() const { return items_.has_value(); }
    void erase() { items_.reset(); }
    void grow()
    {
        if (!items_)
            items_.emplace(1, T{});
        else
            items_->push_back(T{});
    }
    // Upper bound, or -1 for an array without bounds.
    int upperBound() const { return items_ ? static_cast<int>(items_->size()) - 1 : -1; }
    int size() const { return items_ ? static_cast<int>(items_->size()) : 0; }
    T &last() { return items_->back(); }
    T value(int index) const
    {
        return items_ && index >= 0 && index < size() ? (*items_)[static_cast<std::size_t>(index)] : T{};
    }
    void set(int index, const T &value)
    {
        if (items_ && index >= 0 && index < size())
            (*items_)[static_cast<std::size_t>(index)] = value;
    }
    bool contains(const T &value) const
    {
        if (!items_)
            return false;
        for (const T &item : *items_)
            if (item == value)
                return true;
        return false;
    }

private:
    std::optional<std::vector<T>> items_;
};

using LongArray = GrowingArray<qint32>;

inline bool LongArrayIsDimensioned(const LongArray &array) { return array.isDimensioned(); }
inline bool LongArrayContains(qint32 value, const LongArray &array) { return array.contains(value); }
