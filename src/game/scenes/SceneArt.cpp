/*
 * Splits the indices of art::ArtJobs() into two lists by one yes-or-no test, so each job lands in
 * exactly one list and none is baked twice or left out.
 */
#include "game/scenes/SceneArt.h"

#include <algorithm>
#include <string_view>

#include "game/art/ArtCatalog.h"
#include "game/art/ArtNames.h"

namespace scene_art {
namespace {
// The loading screen shows the lobby's background, the title and the experience bar as its progress bar.
constexpr std::string_view kLoadingPictures[] = {art::names::kLobbyBackground, art::names::kTitleLogo,
                                                  art::names::kExpBarFill};

// One matching piece is enough: the job then counts as a loading job with its other pieces too,
// because jobs are not divided.
bool ShownWhileLoading(const art::ArtJob& job) {
    return std::any_of(job.pieces.begin(), job.pieces.end(), [](const art::ArtPiece& piece) {
        return std::find(std::begin(kLoadingPictures), std::end(kLoadingPictures), piece.name) !=
               std::end(kLoadingPictures);
    });
}

// Indices come out in ascending order and are valid for the list ArtJobs() returns.
std::vector<std::size_t> Jobs(bool shownWhileLoading) {
    std::vector<std::size_t> jobs;
    const auto& all = art::ArtJobs();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (ShownWhileLoading(all[i]) == shownWhileLoading) jobs.push_back(i);
    return jobs;
}
}  // namespace

std::vector<std::size_t> JobsShownWhileLoading() { return Jobs(true); }
std::vector<std::size_t> JobsForTheLobby() { return Jobs(false); }

}  // namespace scene_art
