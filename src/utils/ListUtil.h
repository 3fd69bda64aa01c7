#pragma once

#include <algorithm>

namespace ListUtil {

/// The first record of the list with that identifier, or none. The list keeps its ownership.
template <class Id, class List>
auto *searchById(const Id &id, const List &list)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto &item) { return item->id() == id; });
    return found == list.end() ? nullptr : found->get();
}

} // namespace ListUtil
