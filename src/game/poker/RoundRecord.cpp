/*
 * Turns a round into one line of text and back, refusing lines that no round could have produced.
 * Encode writes name=value fields. Decode splits them into a map, reads each through a FieldReader
 * that checks form and range, and then lets CheckAgreement compare the fields with each other and
 * with the game's pay table. All these steps report into the reader's single error text, which
 * keeps the first reason, and a record is returned only if that text is still empty.
 */
#include "game/poker/RoundRecord.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "game/poker/BetLadder.h"
#include "game/poker/Coins.h"
#include "game/poker/HandText.h"
#include "game/poker/ModeOfGame.h"
#include "game/poker/PayTableCatalogue.h"

namespace poker {
namespace {

// Fields are split at this mark first and hands within one value at the next, so the two must
// differ. Encode and Decode share them.
constexpr char kFieldEnd = ';';
constexpr char kHandEnd = ',';
constexpr int kMaxBetId = 5;
// Levels count from 0, so the highest level Decode accepts is 3.
constexpr int kStrikeLevels = 4;

using Fields = std::map<std::string, std::string, std::less<>>;

// Keeps empty parts: "a;;b" gives three, and empty text gives one. FieldsOf therefore refuses a
// line with a trailing separator, because the empty last part has no equals sign.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string HandsField(const std::vector<Hand>& hands) {
    std::string text;
    for (const Hand& hand : hands) text += (text.empty() ? "" : std::string(1, kHandEnd)) + HandText::Of(hand);
    return text;
}

// One digit per position in hand order, so holding the first and third cards starts the text with
// "101".
std::string HeldField(const Holds& held) {
    std::string text;
    for (bool isHeld : held) text += isHeld ? '1' : '0';
    return text;
}

// Reads the fields one at a time; the first that does not fit ends the reading with its reason.
class FieldReader {
public:
    explicit FieldReader(Fields fields) : fields_(std::move(fields)) {}

    const std::string& error() const { return error_; }
    bool Has(const std::string& key) const { return fields_.contains(key); }

    // After a failure this still returns a value, E{}, so Decode can read straight through and
    // test the error once at the end.
    template <class E>
    E Name(const std::string& key) {
        const std::optional<E> value = EnumFromName<E>(Text(key));
        if (!value) Fail(key);
        return value.value_or(E{});
    }

    // The whole text must be the number: "12x" stops the parse before the end and fails, as do
    // empty text and a number too large for 64 bits.
    std::int64_t Number(const std::string& key, std::int64_t min, std::int64_t max) {
        const std::string text = Text(key);
        std::int64_t value = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (problem != std::errc{} || end != text.data() + text.size() || value < min || value > max) Fail(key);
        return value;
    }

    // The copy loop is bounded by both sizes, since a text of the wrong length is reported but not
    // returned on.
    Holds Held(const std::string& key) {
        const std::string text = Text(key);
        Holds held{};
        if (text.size() != held.size() || text.find_first_not_of("01") != std::string::npos) Fail(key);
        for (std::size_t p = 0; p < held.size() && p < text.size(); ++p) held[p] = text[p] == '1';
        return held;
    }

    // A missing field is a valid answer here; a field that is present but unreadable is an error.
    std::optional<Hand> OptionalHand(const std::string& key) {
        if (!Has(key)) return std::nullopt;
        return ParseHand(key, Text(key));
    }

    std::vector<Hand> Hands(const std::string& key) {
        std::vector<Hand> hands;
        if (!Has(key)) return hands;
        for (const std::string& text : Split(Text(key), kHandEnd)) hands.push_back(ParseHand(key, text));
        return hands;
    }

    // Later failures never replace the first reason. Callers build the message even when the
    // condition holds, so its expressions must be valid in either case.
    void Require(bool holds, const std::string& what) {
        if (!holds && error_.empty()) error_ = what;
    }

private:
    // A missing "bet" records "no bet" and returns empty text; the parse then fails too, but its
    // "bad bet" comes second and is dropped.
    std::string Text(const std::string& key) {
        const auto it = fields_.find(key);
        if (it != fields_.end()) return it->second;
        Require(false, "no " + key);
        return {};
    }

    Hand ParseHand(const std::string& key, const std::string& text) {
        // Repeats are refused later, for rounds the test tool did not deal.
        const HandText parsed = HandText::Parse(text, HandText::Repeats::Allowed);
        if (!parsed.error.empty()) Require(false, key + " \"" + text + "\": " + parsed.error);
        return parsed.AsHand();
    }

    void Fail(const std::string& key) {
        const auto it = fields_.find(key);
        Require(false, "bad " + key + (it == fields_.end() ? "" : " \"" + it->second + "\""));
    }

    Fields fields_;
    std::string error_;
};

// Cuts at the first equals sign, so a value may contain more of them. A repeated name makes
// emplace report false and refuses the line, rather than letting one of the two win.
std::optional<Fields> FieldsOf(const std::string& text, std::string& error) {
    Fields fields;
    for (const std::string& field : Split(text, kFieldEnd)) {
        const std::size_t equals = field.find('=');
        if (equals == std::string::npos || !fields.emplace(field.substr(0, equals), field.substr(equals + 1)).second) {
            error = "bad field \"" + field + "\"";
            return std::nullopt;
        }
    }
    return fields;
}

bool IsLadderBet(std::int64_t bet) {
    return std::find(BetLadder::kRungs.begin(), BetLadder::kRungs.end(), bet) != BetLadder::kRungs.end();
}

bool IsHandCountOf(PlayMode mode, int hands) {
    if (mode != PlayMode::MultiPlay) return hands == 1;
    return std::find(kMultiPlayHandCounts.begin(), kMultiPlayHandCounts.end(), hands) != kMultiPlayHandCounts.end();
}

// Dereferences r.dealt, so the caller must have made sure there is a dealt hand.
bool KeepsTheHeld(const RoundRecord& r, const Hand& hand) {
    for (std::size_t p = 0; p < hand.size(); ++p)
        if (r.held[p] && hand[p] != (*r.dealt)[p]) return false;
    return true;
}

// Every hand the round holds, named as the log names it.
std::vector<std::pair<std::string, const Hand*>> HandsOf(const RoundRecord& r) {
    // The pointers lead into the record itself, so the list is valid only while the record lives
    // unchanged.
    std::vector<std::pair<std::string, const Hand*>> hands;
    if (r.dealt) hands.emplace_back("dealt", &*r.dealt);
    if (r.drawn) hands.emplace_back("drawn", &*r.drawn);
    for (const Hand& hand : r.extraDrawn) hands.emplace_back("extra", &hand);
    for (const Hand& hand : r.levelsBelow) hands.emplace_back("below", &hand);
    return hands;
}

// What a round of real cards cannot be: a card twice in one hand, a held card gone from its place.
void CheckCards(const RoundRecord& r, FieldReader& read) {
    for (const auto& [name, hand] : HandsOf(r))
        read.Require(!HasRepeat(*hand), "a card twice in the " + name + " hand " + HandText::Of(*hand));
    // Levels below are checked for repeats only, as the record keeps holds for just the level in
    // play.
    if (!r.dealt) return;
    if (r.drawn) read.Require(KeepsTheHeld(r, *r.drawn), "a held card is not at its place in the drawn hand");
    for (const Hand& hand : r.extraDrawn)
        read.Require(KeepsTheHeld(r, hand), "a held card is not at its place in the extra hand " + HandText::Of(hand));
}

// The most coins one hand of the game pays at this bet.
std::int64_t LargestPay(LevelScene game, std::int64_t bet) {
    const PayTableCatalogue::Builder build = PayTableCatalogue::GetBuilder(game);
    const std::int64_t credits = build ? build().rows.LargestPay() : 0;
    // Caps the product at INT64_MAX instead of overflowing. Testing credits first also keeps the
    // division from dividing by zero; a game without a table yields 0.
    return credits > 0 && bet > INT64_MAX / credits ? INT64_MAX : credits * bet;
}

// Level k of the ladder pays 2^k times a hand.
std::int64_t MostWonBelow(const RoundRecord& r) {
    // With a largest pay of 40000 coins and strike 3, levels 0 to 2 give 40000 + 80000 + 160000 =
    // 280000.
    const std::int64_t hand = LargestPay(r.game, r.bet);
    std::int64_t most = 0;
    for (int level = 0; level < r.strike; ++level) most = AddCoins(most, DoubledCoins(hand, level));
    return most;
}

// What one field cannot say alone: the fields agree with the mode and with each other.
void CheckAgreement(const RoundRecord& r, FieldReader& read) {
    // Compares by enum order, so a new game must be declared at or after JACKS_OR_BETTER to be
    // accepted.
    read.Require(r.game >= LevelScene::JACKS_OR_BETTER, "game \"" + std::string(EnumName(r.game)) + "\" is no game");
    read.Require(ModeOfGame(r.game) == r.mode,
                 std::string(EnumName(r.game)) + " is no " + std::string(EnumName(r.mode)) + " game");
    read.Require(IsLadderBet(r.bet), "bet " + std::to_string(r.bet) + " is no rung of the ladder");
    read.Require(IsHandCountOf(r.mode, r.hands), std::to_string(r.hands) + " hands in " + std::string(EnumName(r.mode)));
    read.Require(r.mode == PlayMode::MultiStrike || (r.strike == 0 && r.strikeWin == 0 && !r.freePass),
                 "a strike level outside the multi-strike game");
    read.Require(r.dealt || r.strike > 0, "no dealt hand");
    read.Require(r.dealt || (!r.drawn && r.held == Holds{}), "a draw or holds before the deal");
    // Extra hands exist only once the draw is made: 10 hands need 9 extras after it and none
    // before.
    const bool extraFits = r.mode == PlayMode::MultiPlay && r.drawn ? static_cast<int>(r.extraDrawn.size()) == r.hands - 1
                                                                     : r.extraDrawn.empty();
    read.Require(extraFits, std::to_string(r.extraDrawn.size()) + " extra hands drawn for " + std::to_string(r.hands) + " hands");
    read.Require(static_cast<int>(r.levelsBelow.size()) == r.strike,
                 std::to_string(r.levelsBelow.size()) + " levels below level " + std::to_string(r.strike));
    // This is an upper bound, not a recount of the hands below.
    read.Require(r.strikeWin <= MostWonBelow(r), "strikeWin " + std::to_string(r.strikeWin) + " is more than " +
                                                    std::to_string(r.strike) + " levels below can pay");
    // Forced hands skip the card checks alone; all the agreement checks above still apply.
    if (!r.forced) CheckCards(r, read);
}

}  // namespace

std::string RoundRecord::Encode() const {
    // A vector keeps the fields in this written order. These nine are always present, because
    // Decode reports any of them that is missing.
    std::vector<std::pair<const char*, std::string>> fields{
        {"game", std::string(EnumName(game))},   {"mode", std::string(EnumName(mode))},
        {"bet", std::to_string(bet)},            {"betId", std::to_string(betId)},
        {"hands", std::to_string(hands)},        {"strike", std::to_string(strike)},
        {"strikeWin", std::to_string(strikeWin)}, {"free", freePass ? "1" : "0"},
        {"held", HeldField(held)},
    };
    // From here on, absence carries meaning: Decode reads a missing field as false, no hand or an
    // empty list.
    if (forced) fields.emplace_back("forced", "1");
    if (dealt) fields.emplace_back("dealt", HandText::Of(*dealt));
    if (drawn) fields.emplace_back("drawn", HandText::Of(*drawn));
    if (!extraDrawn.empty()) fields.emplace_back("extra", HandsField(extraDrawn));
    if (!levelsBelow.empty()) fields.emplace_back("below", HandsField(levelsBelow));
    std::string text;
    for (const auto& [name, value] : fields) text += (text.empty() ? "" : std::string(1, kFieldEnd)) + name + "=" + value;
    return text;
}

RoundRecord::Decoded RoundRecord::Decode(const std::string& text) {
    std::string error;
    std::optional<Fields> fields = FieldsOf(text, error);
    if (!fields) return {std::nullopt, error};
    FieldReader read(*std::move(fields));
    RoundRecord r;
    r.game = read.Name<LevelScene>("game");
    r.mode = read.Name<PlayMode>("mode");
    r.bet = read.Number("bet", 1, BetLadder::kRungs.back());
    r.betId = static_cast<int>(read.Number("betId", 1, kMaxBetId));
    r.hands = static_cast<int>(read.Number("hands", 1, kMultiPlayHandCounts.back()));
    r.strike = static_cast<int>(read.Number("strike", 0, kStrikeLevels - 1));
    r.strikeWin = read.Number("strikeWin", 0, INT64_MAX);
    r.freePass = read.Number("free", 0, 1) == 1;
    r.held = read.Held("held");
    // Asking Has first keeps a line without this field from being reported as incomplete.
    r.forced = read.Has("forced") && read.Number("forced", 0, 1) == 1;
    r.dealt = read.OptionalHand("dealt");
    r.drawn = read.OptionalHand("drawn");
    r.extraDrawn = read.Hands("extra");
    r.levelsBelow = read.Hands("below");
    // The cross checks run only on fields that each passed their own check, so strike and hands
    // are within range there.
    if (read.error().empty()) CheckAgreement(r, read);
    if (!read.error().empty()) return {std::nullopt, read.error()};
    return {r, ""};
}

}  // namespace poker
