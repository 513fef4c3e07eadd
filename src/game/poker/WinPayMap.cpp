/*
 * Keeps hands and their pays in a vector, with one linear search behind both setting and lookup.
 */
#include "game/poker/WinPayMap.h"

#include <algorithm>

WinPayMap::WinPayMap(std::initializer_list<Row> rows) {
    // A hand listed twice keeps its first place but takes the later pays.
    for (const Row& row : rows) Set(row.first, row.second);
}

void WinPayMap::Set(WinType type, const PayRow& pays) {
    if (PayRow* row = Find(type))
        *row = pays;
    else
        rows_.emplace_back(type, pays);
}

const PayRow* WinPayMap::Find(WinType type) const {
    auto it = std::find_if(rows_.begin(), rows_.end(), [type](const Row& row) { return row.first == type; });
    return it == rows_.end() ? nullptr : &it->second;
}

PayRow* WinPayMap::Find(WinType type) { return const_cast<PayRow*>(static_cast<const WinPayMap&>(*this).Find(type)); }

std::int64_t WinPayMap::LargestPay() const {
    std::int64_t largest = 0;
    // A pay array has five entries, so max_element has something to point at.
    for (const Row& row : rows_) largest = std::max(largest, *std::max_element(row.second.begin(), row.second.end()));
    return largest;
}
