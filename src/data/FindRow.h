#pragma once

#include <algorithm>
#include <vector>

namespace holdout {

/// The first row whose field holds the key, or null.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
    const auto row = std::ranges::find(rows, key, field);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace holdout
