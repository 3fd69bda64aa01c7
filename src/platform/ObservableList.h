#pragma once

#include "platform/ObjectList.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

/// The list behind every list on screen. It shares the ownership of its items, and an item that
/// leaves it stays alive until the watchers have been told.
template <class T>
class ObservableList : public ObjectList
{
public:
    using Item = std::shared_ptr<T>;
    using Order = std::function<bool(const T &, const T &)>;

    /// The owner is the QObject parent too, which keeps the QML engine from collecting the list.
    explicit ObservableList(QObject *owner) : ObjectList(owner) {}

    int count() const override { return static_cast<int>(m_items.size()); }
    const SharedList<T> &items() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    /// None outside the list.
    T *at(int row) const { return row >= 0 && row < count() ? m_items[row].get() : nullptr; }

    /// By identity; -1 when the item is not listed.
    int indexOf(const QObject *item) const
    {
        const auto found = std::ranges::find(m_items, item, &Item::get);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }

    /// Rows are given new items rather than rebuilt, so a reloaded list keeps its scroll position.
    void assign(SharedList<T> items)
    {
        if (m_order)
            std::ranges::stable_sort(items, itemOrder());

        const int before = count();
        const int after = static_cast<int>(items.size());
        if (after < before)
            beginRemoveRows({}, after, before - 1);
        else if (after > before)
            beginInsertRows({}, before, after - 1);
        m_items.swap(items);
        if (after < before)
            endRemoveRows();
        else if (after > before)
            endInsertRows();

        if (const int kept = std::min(before, after); kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        setAvailable(true);
        if (after != before)
            emit countChanged();
    }

    /// Takes the outcome of a read. A failed one empties the list: stale records must not be edited.
    void assignLoaded(std::optional<SharedList<T>> loaded)
    {
        const bool available = loaded.has_value();
        assign(std::move(loaded).value_or(SharedList<T>()));
        setAvailable(available);
    }

    /// Adds at the end, or at the item's place when the list is sorted.
    void append(Item item)
    {
        const auto place = m_order ? std::ranges::upper_bound(m_items, item, itemOrder()) : m_items.end();
        const int row = static_cast<int>(place - m_items.begin());
        beginInsertRows({}, row, row);
        m_items.insert(place, std::move(item));
        endInsertRows();
        emit countChanged();
    }

    void replace(int row, Item item)
    {
        m_items.at(row).swap(item);
        emit dataChanged(index(row), index(row));
    }

    void remove(const QObject *item)
    {
        const int row = indexOf(item);
        if (row < 0)
            return;
        const Item leaving = m_items[row];
        beginRemoveRows({}, row, row);
        m_items.erase(m_items.begin() + row);
        endRemoveRows();
        emit countChanged();
    }

    /// Sorts now, and keeps the order for whatever joins the list later.
    void sortBy(Order order)
    {
        m_order = std::move(order);
        assign(m_items);
    }

protected:
    QObject *objectAt(int row) const override { return at(row); }

private:
    auto itemOrder() const
    {
        return [this](const Item &a, const Item &b) { return m_order(*a, *b); };
    }

    SharedList<T> m_items;
    Order m_order;
};
