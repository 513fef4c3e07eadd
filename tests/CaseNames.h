#pragma once
// Test names for a table of cases, made from each case's own fields, so a
// name reads like the case and stays the same from one build to the next.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

inline bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
inline bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// "-1" -> "Minus1", "+5" -> "Plus5": the sign of a number that starts a word.
inline std::string_view SignWord(std::string_view text, std::size_t i) {
    const bool startsWord = i == 0 || !IsAlnum(text[i - 1]);
    if (!startsWord || i + 1 >= text.size() || !IsDigit(text[i + 1])) return "";
    return text[i] == '-' ? "Minus" : text[i] == '+' ? "Plus" : "";
}

// "wait 0.5" -> "Wait0_5", "two fixed columns" -> "TwoFixedColumns", "JACKS_OR_BETTER" stays.
// A test name may hold letters, digits and '_' only; the rest splits words.
inline std::string TestNameOf(std::string_view text) {
    std::string name;
    bool newWord = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsAlnum(c) && c != '_') {
            name += SignWord(text, i);
            newWord = true;
            continue;
        }
        if (newWord && IsDigit(c) && !name.empty() && IsDigit(name.back())) name += '_';  // "1 2" is not "12"
        name += newWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        newWord = false;
    }
    return name.empty() ? "Empty" : name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P: describe is a text field
// of the case (&Case::what) or a function of the case that returns a text.
template <class Case, class Describe>
auto CaseNames(Describe describe) {
    return [describe](const ::testing::TestParamInfo<Case>& info) {
        return TestNameOf(std::string(std::invoke(describe, info.param)));
    };
}

// For a table of plain values: each case is named by its value as printed.
template <class Value>
auto ValueNames() {
    return CaseNames<Value>([](const Value& value) { return ::testing::PrintToString(value); });
}
