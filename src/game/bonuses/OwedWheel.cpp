/*
 * Keeps an unpaid wheel in the settings store as an owed flag and a comma-separated text of disc
 * segments. Owe sets the flag, Spun adds the segments and Paid removes both. Load reads the flag
 * first, since a spin counts only while a wheel is owed.
 */
#include "game/bonuses/OwedWheel.h"

#include <charconv>

#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/SettingsTransaction.h"

namespace {
constexpr char kSeparator = ',';
constexpr const char* kNewSpin = "a new spin";
}  // namespace

void OwedWheel::Owe() { eng::Settings::Store().SetInt(kOwedKey, 1); }

void OwedWheel::Spun(const Spin& spin) {
    // The flag is written again in the same transaction as the spin, because Load refuses a spin
    // that has no owed flag.
    eng::SettingsTransaction together;
    Owe();
    eng::Settings::Store().SetString(kSpinKey, Encode(spin));
}

void OwedWheel::Paid() {
    eng::SettingsTransaction together;
    eng::Settings::Store().DeleteKey(kOwedKey);
    eng::Settings::Store().DeleteKey(kSpinKey);
}

OwedWheel::Stored OwedWheel::Load() {
    Stored stored;
    stored.owed = eng::SettingsReader::OneOf(kOwedKey, 0, {0, 1}) == 1;
    const std::optional<std::string> text = eng::SettingsReader::Text(kSpinKey, stored.owed ? kNewSpin : "no wheel");
    if (!text) return stored;
    if (!stored.owed) {
        eng::SettingsReader::Refuse(kSpinKey, *text, "is the spin of no wheel owed", "no wheel");
        return stored;
    }
    stored.spin = Decode(*text);
    if (!stored.spin)
        eng::SettingsReader::Refuse(kSpinKey, *text, "is not a segment of each of the three discs", kNewSpin);
    return stored;
}

void OwedWheel::RefuseSpin(const Spin& spin) {
    eng::SettingsReader::Refuse(kSpinKey, Encode(spin), "names a segment no disc has", kNewSpin);
}

std::string OwedWheel::Encode(const Spin& spin) {
    std::string text;
    for (std::int32_t segment : spin) text += (text.empty() ? "" : std::string(1, kSeparator)) + std::to_string(segment);
    return text;
}

std::optional<OwedWheel::Spin> OwedWheel::Decode(const std::string& text) {
    Spin spin{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t disc = 0; disc < spin.size(); ++disc) {
        // A comma must stand before the second and third numbers: "3,17,5" passes, while "3,17" is
        // already at its end here and is refused.
        if (disc > 0 && (at == end || *at++ != kSeparator)) return std::nullopt;
        const auto [stop, error] = std::from_chars(at, end, spin[disc]);
        // from_chars accepts a minus sign, so the lower bound needs its own check.
        if (error != std::errc() || spin[disc] < 0 || spin[disc] >= kMostSegments) return std::nullopt;
        at = stop;
    }
    // Text left after the third number, as in "3,17,5,", refuses the whole spin.
    if (at != end) return std::nullopt;
    return spin;
}
