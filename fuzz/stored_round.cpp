// Any text under the round-in-play key, as another program or a damaged file
// may leave it: a text that loads is a round the tables can play, by the
// rules of a round, and writing it again gives the same text back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/poker/RoundRecord.h"

namespace {
using poker::Hand;
using poker::RoundRecord;

bool Playable(const RoundRecord& r) {
    const bool multi = r.mode == PlayMode::MultiPlay;
    return r.game >= LevelScene::JACKS_OR_BETTER && r.bet > 0 && r.betId >= 1 && r.betId <= 5 &&
           (multi ? r.hands >= 5 && r.hands <= 25 : r.hands == 1) && r.strike >= 0 && r.strike <= 3 && r.strikeWin >= 0 &&
           static_cast<int>(r.levelsBelow.size()) == r.strike && (r.dealt || r.strike > 0) &&
           (!r.drawn || r.dealt) && (r.extraDrawn.empty() || (multi && r.drawn));
}

// Five cards of one deck: each a card, none twice.
bool Dealable(const Hand& hand) {
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].rank < CardType::_2 || hand[i].rank > CardType::_A || hand[i].suit < 0 || hand[i].suit > 3) return false;
        for (std::size_t j = i + 1; j < hand.size(); ++j)
            if (hand[i] == hand[j]) return false;
    }
    return true;
}

// A hand the draw ended with: what was held stays where it was.
bool DrawnFrom(const RoundRecord& r, const Hand& drawn) {
    if (!Dealable(drawn)) return false;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (r.held[i] && drawn[i] != (*r.dealt)[i]) return false;
    return true;
}

// Hands the developer's test tool forced may repeat a card and replace a held
// one; the record says so.
bool ByTheRules(const RoundRecord& r) {
    if (r.forced) return true;
    if (r.dealt && !Dealable(*r.dealt)) return false;
    if (r.drawn && !DrawnFrom(r, *r.drawn)) return false;
    for (const auto& hand : r.extraDrawn)
        if (!DrawnFrom(r, hand)) return false;
    for (const auto& hand : r.levelsBelow)
        if (!Dealable(hand)) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RoundRecord::Decoded decoded = RoundRecord::Decode(text);
    if (!decoded.record) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    if (!Playable(*decoded.record) || !ByTheRules(*decoded.record)) std::abort();
    const std::string written = decoded.record->Encode();
    const RoundRecord::Decoded again = RoundRecord::Decode(written);
    if (!again.record || again.record->Encode() != written) std::abort();
    return 0;
}
