/*
 * Keeps the round in play as encoded text under one settings key, and decodes it again on load.
 */
#include "game/machines/StoredRound.h"

#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"

namespace stored_round {
namespace {
constexpr const char* kNone = "no round in play";
}  // namespace

void Save(const poker::RoundRecord& round) { eng::Settings::Store().SetString(kKey, round.Encode()); }

void Clear() { eng::Settings::Store().DeleteKey(kKey); }

std::optional<poker::RoundRecord> Load() {
    const std::optional<std::string> text = eng::SettingsReader::Text(kKey, kNone);
    if (!text) return std::nullopt;
    poker::RoundRecord::Decoded decoded = poker::RoundRecord::Decode(*text);
    // On text that fails to decode, record is empty, so after the refusal is reported the return
    // below gives none.
    if (!decoded.record) eng::SettingsReader::Refuse(kKey, *text, "cannot be played (" + decoded.error + ")", kNone);
    return std::move(decoded.record);
}

}  // namespace stored_round
