/*
 * Converts between the script's text and plain values. DecodeValue reads an expected value, either
 * through the JSON decoder or as plain text, and JsonQuote writes one as a JSON literal. The
 * number functions give fixed text, so that output can be compared as strings.
 */
#include "platform/headless/ScriptText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace plat::script_text {
namespace {

// Writes a code point as one to four bytes: the lead byte carries the top bits, and each byte
// after it six more. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads exactly four hex digits, in either case: "00e9" gives 233. Too few characters or another
// character gives nullopt.
std::optional<std::uint32_t> Hex4(std::string_view s, std::size_t at) {
    if (at + 4 > s.size()) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = s[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        v = v * 16 + static_cast<std::uint32_t>(digit);
    }
    return v;
}

// A \uXXXX escape at s[at] (after the backslash and 'u'), joining a surrogate pair.
std::optional<std::uint32_t> UnicodeEscape(std::string_view s, std::size_t& at) {
    auto high = Hex4(s, at);
    if (!high) return std::nullopt;
    // Moves the caller's position past the digits, so decoding goes on right after the escape.
    at += 4;
    if (*high < 0xD800 || *high > 0xDFFF) return high;
    if (*high > 0xDBFF || s.substr(at, 2) != "\\u") return std::nullopt;
    auto low = Hex4(s, at + 2);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    // Skips the second escape: backslash, u and four digits.
    at += 6;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
}

std::optional<char> SimpleEscape(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return std::nullopt;
    }
}

std::optional<std::string> DecodeJson(std::string_view literal) {
    // Relies on DecodeValue having checked that there are two separate quotes around the text.
    const std::string_view body = literal.substr(1, literal.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        // A bare quote inside means the literal ended early, as in `"a" "b"`.
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // A backslash at the end of the body escaped the closing quote, so the literal is not
        // closed.
        if (i + 1 >= body.size()) return std::nullopt;
        const char kind = body[i + 1];
        i += 2;
        if (kind == 'u') {
            auto cp = UnicodeEscape(body, i);
            if (!cp) return std::nullopt;
            AppendUtf8(out, *cp);
        } else if (auto simple = SimpleEscape(kind)) {
            out += *simple;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Only `\n` is special here; `\t` stays two characters. A value that needs a backslash followed by
// an n has to be written as a JSON literal.
std::string WithLineBreaks(std::string_view written) {
    std::string out;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += written[i];
        }
    }
    return out;
}

}  // namespace

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative; without
                // the cast they would pass for control characters and be escaped.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::optional<std::string> DecodeValue(std::string_view written) {
    const bool literal = written.size() >= 2 && written.front() == '"' && written.back() == '"';
    if (literal) return DecodeJson(written);
    // An opening quote without a closing one, or a lone quote, is an error and not plain text.
    if (!written.empty() && written.front() == '"') return std::nullopt;
    return WithLineBreaks(written);
}

std::string ThreeDecimals(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string out = buf;
    // A small negative such as -0.0004 rounds to this; dropping the sign makes it equal to zero as
    // text.
    if (out == "-0.000") out = "0.000";
    return out;
}

std::string ShortNumber(double value) {
    // The decimal point stops the loop, so zeros before it survive: "10.000" shrinks to "10." and
    // then to "10".
    std::string out = ThreeDecimals(value);
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string LogLineText(const eng::Log::Line& line) {
    // Every level other than Error prints as I.
    return (line.level == eng::Log::Level::Error ? "E " : "I ") + line.text;
}

}  // namespace plat::script_text
