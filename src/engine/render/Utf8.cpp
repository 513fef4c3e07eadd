/*
 * Decodes UTF-8 one code point at a time, the lead byte setting the length, first bits and
 * smallest legal value, and DecodeUtf8 repeats that until the text ends.
 */
#include "engine/render/Utf8.h"

namespace eng {
namespace {
struct LeadByte {
    int length;         // bytes in the sequence, 0 when not a lead byte
    char32_t bits;      // payload of the lead byte
    char32_t smallest;  // below this the sequence is overlong
};

LeadByte Classify(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool IsSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }
}  // namespace

char32_t NextCodepoint(std::string_view text, std::size_t& pos) {
    // pos must be below text.size(), since this byte is read before the length check.
    const auto lead = Classify(static_cast<unsigned char>(text[pos]));
    if (lead.length == 0 || pos + lead.length > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    char32_t cp = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    // C0 80 would decode to 0, below the smallest 0x80 for two bytes, so it is refused as
    // overlong.
    if (cp < lead.smallest || IsSurrogate(cp) || cp > 0x10FFFF) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += lead.length;
    return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each step consumes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(NextCodepoint(text, pos));
    return out;
}

}  // namespace eng
