/*
 * Turns whole numbers into text with a locale's digit grouping and minus sign. SetLocale looks a
 * tag up in a fixed table and stores a pointer to the entry in the current RuntimeContext, and N0
 * and locale read through that pointer. The table is constexpr, so the stored pointer stays valid.
 */
#include "engine/ui/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/RuntimeContext.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

struct LocaleDigits {
    std::string_view tag;
    std::string_view groupSeparator;
    int firstGroup = 3;   // digits in the group nearest the units
    int laterGroups = 3;  // digits in every group after it
    std::string_view minus = "-";
};

constexpr std::string_view kNarrowNbsp = "\u202F";
constexpr std::string_view kNbsp = "\u00A0";
constexpr std::string_view kMinusSign = "\u2212";

// The order matters: the first entry is the default locale, and the first entry of each language
// is the fallback for its unlisted regions.
constexpr std::array kLocales{
    LocaleDigits{"en-US", ","},        LocaleDigits{"en-GB", ","},        LocaleDigits{"en-AU", ","},
    LocaleDigits{"en-CA", ","},        LocaleDigits{"en-IN", ",", 3, 2},  LocaleDigits{"hi-IN", ",", 3, 2},
    LocaleDigits{"de-DE", "."},        LocaleDigits{"de-AT", "."},        LocaleDigits{"de-CH", "\u2019"},
    LocaleDigits{"fr-FR", kNarrowNbsp}, LocaleDigits{"fr-CA", kNbsp},     LocaleDigits{"fr-CH", kNarrowNbsp},
    LocaleDigits{"es-ES", "."},        LocaleDigits{"es-MX", ","},        LocaleDigits{"it-IT", "."},
    LocaleDigits{"pt-BR", "."},        LocaleDigits{"pt-PT", kNbsp},      LocaleDigits{"nl-NL", "."},
    LocaleDigits{"da-DK", "."},        LocaleDigits{"tr-TR", "."},        LocaleDigits{"id-ID", "."},
    LocaleDigits{"ru-RU", kNbsp},      LocaleDigits{"uk-UA", kNbsp},      LocaleDigits{"pl-PL", kNbsp},
    LocaleDigits{"cs-CZ", kNbsp},      LocaleDigits{"sv-SE", kNbsp, 3, 3, kMinusSign},
    LocaleDigits{"nb-NO", kNbsp, 3, 3, kMinusSign},
    LocaleDigits{"fi-FI", kNbsp, 3, 3, kMinusSign},
    LocaleDigits{"ja-JP", ","},        LocaleDigits{"zh-CN", ","},        LocaleDigits{"zh-TW", ","},
    LocaleDigits{"ko-KR", ","},        LocaleDigits{"th-TH", ","},        LocaleDigits{"vi-VN", "."},
};

bool SameTag(std::string_view a, std::string_view b) {
    // Treats '_' as '-' and ignores ASCII case, so "de_de" matches "de-DE".
    auto norm = [](char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return norm(x) == norm(y);
           });
}

// A tag without a separator is returned whole, since find_first_of then gives npos and substr
// takes everything.
std::string_view Language(std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); }

// Exact tags are tried over the whole table before languages, or "en-GB" would stop at en-US. An
// unlisted "en-ZA" falls through to the second loop and gets en-US.
const LocaleDigits* Find(const std::string& tag) {
    for (const auto& l : kLocales)
        if (SameTag(l.tag, tag)) return &l;
    for (const auto& l : kLocales)
        if (SameTag(Language(l.tag), Language(tag))) return &l;
    return nullptr;
}

struct NumberLocale {
    const LocaleDigits* digits = &kLocales[0];
};
// Returns a reference to the stored pointer, so SetLocale can assign through it.
const LocaleDigits*& Current() { return RuntimeContext::Current().Get<NumberLocale>().digits; }

// Builds the text from the units leftwards. With groups of 3 then 2, 1234567 yields "567", then
// "34,567", then "12,34,567".
std::string Grouped(std::uint64_t magnitude, const LocaleDigits& l) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    int inGroup = 0, groupSize = l.firstGroup;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Tested before a digit is added, so a separator goes in only when another digit follows
        // and 123 gets no leading one. Separators are inserted as whole strings, which keeps the
        // bytes of multi-byte ones in order.
        if (inGroup == groupSize) {
            out.insert(0, l.groupSeparator);
            inGroup = 0;
            groupSize = l.laterGroups;
        }
        out.insert(out.begin(), *it);
        ++inGroup;
    }
    return out;
}

}  // namespace

std::string NumberFormat::N0(std::int64_t value) {
    const LocaleDigits& l = *Current();
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = Grouped(magnitude, l);
    return value < 0 ? std::string(l.minus) + text : text;
}

bool NumberFormat::SetLocale(const std::string& tag) {
    const LocaleDigits* found = Find(tag);
    if (!found) {
        Log::Error("NumberFormat: unknown locale \"" + tag + "\", keeping " + locale());
        return false;
    }
    Current() = found;
    return true;
}

std::string NumberFormat::locale() { return std::string(Current()->tag); }

}  // namespace eng
