#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Log.h"

namespace plat {

// Text forms the script language reads and prints.
namespace script_text {

// A JSON string literal, quotes included; UTF-8 passes through as it is.
std::string JsonQuote(std::string_view text);

// An expected VALUE as written: a JSON string literal ("a \"b\"\n") is
// decoded; anything else is taken as it is, with `\n` as a line break.
// Nullopt for a malformed literal.
std::optional<std::string> DecodeValue(std::string_view written);

// Fixed three decimals ("0.500"); never "-0.000".
std::string ThreeDecimals(double value);
// At most three decimals, trailing zeros dropped ("1", "0.5", "16.667").
std::string ShortNumber(double value);

// A log line as `log` prints it: its level's letter, then its text ("E not find button!").
std::string LogLineText(const eng::Log::Line& line);

}  // namespace script_text
}  // namespace plat
