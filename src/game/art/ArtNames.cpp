/*
 * Turns a rank and suit into the names and list positions of the card pictures. FaceIconIndex
 * decides which pairs are valid, and FaceIconName, FaceIconNames and FourColourFaceIconName all
 * build on its answer. The name lists are made on first use and handed out by reference.
 */
#include "game/art/ArtNames.h"

#include <algorithm>
#include <array>

namespace art {
namespace {
// Indexed by suit, so the order must match the suit numbers.
constexpr std::array<const char*, kSuitCount> kSuitWords{"Spade", "Heart", "Club", "Diamond"};
constexpr std::array<CardType, 3> kCourtRanks{CardType::_J, CardType::_Q, CardType::_K};

// The card view's table: a rank's four entries by suit.
constexpr std::array<int, kSuitCount> kJackSlots{2, 1, 0, 3};
constexpr std::array<int, kSuitCount> kQueenSlots{10, 9, 8, 11};
// Together the three tables use each slot from 0 to 11 once, which is what lets FaceIconNames fill
// its list without gaps.
constexpr std::array<int, kSuitCount> kKingSlots{6, 5, 4, 7};

char RankLetter(CardType rank) {
    switch (rank) {
        case CardType::_J: return 'J';
        case CardType::_Q: return 'Q';
        // Means K alone, since FaceIconName turns away other ranks before asking.
        default: return 'K';
    }
}
}  // namespace

const std::vector<std::string>& SuitNames() {
    // The variable hides the namespace of the same name, but a name before :: ignores variables,
    // so this compiles.
    static const std::vector<std::string> names{names::kSuitSpade, names::kSuitHeart, names::kSuitClub,
                                                names::kSuitDiamond};
    return names;
}

int FaceIconIndex(CardType rank, int suit) {
    if (suit < 0 || suit >= kSuitCount) return -1;
    switch (rank) {
        case CardType::_J: return kJackSlots[suit];
        case CardType::_Q: return kQueenSlots[suit];
        case CardType::_K: return kKingSlots[suit];
        default: return -1;
    }
}

std::string FaceIconName(CardType rank, int suit) {
    if (FaceIconIndex(rank, suit) < 0) return {};
    return std::string("face") + RankLetter(rank) + kSuitWords[static_cast<std::size_t>(suit)];
}

const std::vector<std::string>& FaceIconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list(kCourtRanks.size() * kSuitCount);
        // The king of clubs has slot 4, so list[4] becomes faceKClub.
        for (CardType rank : kCourtRanks)
            for (int suit = 0; suit < kSuitCount; ++suit)
                list[static_cast<std::size_t>(FaceIconIndex(rank, suit))] = FaceIconName(rank, suit);
        return list;
    }();
    return names;
}

const std::string& FourColourSuitName(int suit) {
    static const std::vector<std::string> names{names::kSuitSpade, names::kSuitHeart, names::kSuitClubGreen,
                                                names::kSuitDiamondBlue};
    // A suit out of range is clamped: -1 gives the spade, 9 the blue diamond.
    return names[static_cast<std::size_t>(std::clamp(suit, 0, kSuitCount - 1))];
}

std::string FourColourFaceIconName(CardType rank, int suit) {
    const std::string name = FaceIconName(rank, suit);
    // An empty name stays empty and does not turn into a bare "Four".
    return name.empty() || !IsRecolouredSuit(suit) ? name : name + "Four";
}

}  // namespace art
