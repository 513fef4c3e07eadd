#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/poker/WinType.h"

// Credits a hand pays at bet levels 1-5 (entry k is level k + 1).
using PayRow = std::array<std::int64_t, 5>;

// A pay table: winning hands with their pays, kept in insertion order, which
// is both the display order and the tie-break order of the evaluator.
class WinPayMap {
public:
    using Row = std::pair<WinType, PayRow>;

    WinPayMap() = default;
    WinPayMap(std::initializer_list<Row> rows);

    // Replaces the pays of a listed hand in place, or appends a new row.
    void Set(WinType type, const PayRow& pays);
    bool Contains(WinType type) const { return Find(type) != nullptr; }
    const PayRow* Find(WinType type) const;
    PayRow* Find(WinType type);
    // The most credits any row pays at any level; 0 for an empty table.
    std::int64_t LargestPay() const;

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    bool operator==(const WinPayMap&) const = default;

private:
    std::vector<Row> rows_;
};
