#pragma once

#include <algorithm>
#include <vector>

namespace holdout {

/// The row of a level counted from 1, or the nearest there is. Throws when there are none.
template <class Row>
const Row& LevelRow(const std::vector<Row>& rows, int level) {
    return rows.at(static_cast<std::size_t>(std::max(std::min(level, static_cast<int>(rows.size())), 1) - 1));
}

} // namespace holdout
