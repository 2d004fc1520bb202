/*
 * Provides the cursor with which the config checks walk a table and report what is wrong at the
 * exact place. Indexing by field or row yields a new cursor with a longer path, and the Expect
 * methods append that path and a reason to a shared list when a rule fails. The list is held by
 * reference, so it must outlive every cursor made from it.
 */
#pragma once

#include "data/Enums.h"
#include "data/FindRow.h"
#include "framework/AssetJson.h"

#include <string>
#include <vector>

namespace holdout {

/// A place in an asset file, to which problems are pinned.
class Entry {
public:
    Entry(std::string_view asset, std::vector<std::string>& problems)
        : _where(fmt::format("config/{}.json: ", asset)), _problems(problems) {}

    // The file prefix ends in a space, so the first field gets no dot: gunDatas, then [0], then
    // damage gives "config/GunConfigAsset.json: gunDatas[0].damage".
    Entry operator[](std::string_view field) const {
        return Within(fmt::format("{}{}", _where.ends_with(' ') ? "" : ".", field));
    }
    Entry operator[](std::size_t index) const { return Within(fmt::format("[{}]", index)); }

    void Expect(bool holds, std::string_view reason) const {
        if (!holds) _problems.push_back(fmt::format("{}: {}", _where, reason));
    }
    void ExpectPositive(std::string_view field, double value) const {
        (*this)[field].Expect(value > 0, "must be above 0");
    }

    /// The same for every number of a record.
    template <class Row>
    void ExpectAllPositive(const Row& row) const {
        // Strings, enumerations, lists and nested records are skipped and need checks of their
        // own. A bool counts as arithmetic, so a false one would be reported.
        ForEachRecordField(row, [&]<class T>(std::string_view name, const T& value) {
            if constexpr (std::is_arithmetic_v<T>) ExpectPositive(name, value);
        });
    }

    template <class Row, class Check>
    void Each(const std::vector<Row>& rows, Check check) const {
        for (std::size_t i = 0; i < rows.size(); ++i) check((*this)[i], rows[i]);
    }

    /// At least one row, numbered 1, 2, 3 in order.
    template <class Row, class Number>
    void ExpectNumbered(const std::vector<Row>& rows, Number Row::*number) const {
        // An empty list needs its own test, as the loop would pass it in silence. The cast below
        // lets the number be an enumeration as well as an integer.
        Expect(!rows.empty(), "has no rows");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            (*this)[i].Expect(static_cast<std::size_t>(rows[i].*number) == i + 1,
                              fmt::format("must be number {}", i + 1));
        }
    }

    /// Exactly one row for each member of the enumeration, but for one that may have none.
    template <class Row, class Name>
    void ExpectOneEach(const std::vector<Row>& rows, Name Row::*name,
                       std::optional<std::type_identity_t<Name>> spare = {}) const {
        for (const Name member : EnumValues<Name>()) {
            // The spare member may have no row or one, but two are still reported. Without a
            // spare, the comparison with the empty optional is false, so a count of 0 fails.
            const auto count = std::ranges::count(rows, member, name);
            Expect(count == 1 || (count == 0 && member == spare), fmt::format("has {} rows for {}", count, member));
        }
    }

    template <class Row>
    void ExpectEveryQuality(const std::vector<Row>& rows) const {
        for (const Quality quality : EnumValues<Quality>()) {
            Expect(FindRow(rows, &Row::quality, quality),
                   fmt::format("none is {}, so such fragments are lost", quality));
        }
    }

    // Weights 0, 5, 0 pass; 0, 0, 0 and -1, 5 fail. The list must not be empty, since std::min and
    // std::max need an element.
    void ExpectDrawable(std::initializer_list<int> weights) const {
        Expect(std::min(weights) >= 0 && std::max(weights) > 0, "needs a positive weight and no negative one");
    }

private:
    // Works on a copy, so one cursor can serve any number of sibling fields.
    Entry Within(const std::string& step) const {
        Entry inner = *this;
        inner._where += step;
        return inner;
    }

    std::string _where;
    std::vector<std::string>& _problems;
};

} // namespace holdout
