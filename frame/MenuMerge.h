#pragma once

#include <algorithm>
#include <set>
#include <vector>

namespace torvanel {

// The menu bar while a map window is active: the window's top-level menus
// take the place of all the frame's menus of the same group number, and the
// whole bar is ordered by group number, each side's menus of one group in
// their own order.
template <typename Menu>
std::vector<Menu> MergeMenus(const std::vector<Menu>& frameMenus, const std::vector<Menu>& childMenus)
{
    std::set<int> childGroups;
    for (const Menu& m : childMenus)
        childGroups.insert(m.group);
    std::vector<Menu> merged;
    for (const Menu& m : frameMenus)
        if (!childGroups.contains(m.group))
            merged.push_back(m);
    merged.insert(merged.end(), childMenus.begin(), childMenus.end());
    std::stable_sort(merged.begin(), merged.end(), [](const Menu& a, const Menu& b) { return a.group < b.group; });
    return merged;
}

}  // namespace torvanel
