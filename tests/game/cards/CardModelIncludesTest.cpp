#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using FolderGraph = std::map<std::string, std::set<std::string>>;

// Sources of the card model that still read the table's controller; their includes are left
// out until the rules stand on their own. The list may only shrink.
const std::set<std::string> kStillReadTheTable = {
    "cards/CardData.cpp", "cards/Pay.cpp", "cards/PayTableCatalogue.cpp", "cards/Win.cpp", "cards/WinRules.cpp",
};

// Which folders of src/game each folder's files include from.
FolderGraph IncludesBetweenGameFolders() {
    const fs::path game = fs::path(VPOKER_SOURCE_DIR) / "src" / "game";
    const std::regex include(R"re(#include "game/([A-Za-z_]+)/)re");
    FolderGraph graph;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), game);
        if (kStillReadTheTable.contains(relative.generic_string())) continue;
        const std::string folder = relative.begin()->string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, include) && m[1] != folder) graph[folder].insert(m[1]);
        }
    }
    return graph;
}

// A way from `from` back to `to` along the includes, as "a -> b -> c"; empty when there is none.
std::string WayBack(const FolderGraph& graph, const std::string& from, const std::string& to,
                    std::set<std::string>& seen) {
    if (!seen.insert(from).second) return "";
    const auto edges = graph.find(from);
    if (edges == graph.end()) return "";
    for (const std::string& next : edges->second) {
        if (next == to) return from + " -> " + to;
        if (const std::string rest = WayBack(graph, next, to, seen); !rest.empty()) return from + " -> " + rest;
    }
    return "";
}

// The card model is the shared vocabulary: what builds on it may include it,
// never the other way round, or a change anywhere rebuilds and entangles everything.
TEST(CardModelIncludes, NoIncludeCycleRunsThroughTheCardModel) {
    const FolderGraph graph = IncludesBetweenGameFolders();
    ASSERT_FALSE(graph.empty()) << "no sources found under " << VPOKER_SOURCE_DIR;
    std::set<std::string> seen;
    EXPECT_EQ(WayBack(graph, "cards", "cards", seen), "");
}

TEST(CardModelIncludes, EveryExemptSourceStillNeedsItsExemption) {
    const fs::path game = fs::path(VPOKER_SOURCE_DIR) / "src" / "game";
    const std::regex above(R"re(#include "game/(?!cards/)[A-Za-z_]+/)re");
    for (const std::string& name : kStillReadTheTable) {
        std::ifstream in(game / name);
        bool includesAbove = false;
        for (std::string line; std::getline(in, line);) includesAbove = includesAbove || std::regex_search(line, above);
        EXPECT_TRUE(includesAbove) << name << " no longer reaches above the card model: drop it from the list";
    }
}

}  // namespace
