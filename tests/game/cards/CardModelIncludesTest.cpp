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

// Which folders of src/game each folder's files include from.
FolderGraph IncludesBetweenGameFolders() {
    const fs::path game = fs::path(VPOKER_SOURCE_DIR) / "src" / "game";
    const std::regex include(R"re(#include "game/([A-Za-z_]+)/)re");
    FolderGraph graph;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const std::string folder = fs::relative(entry.path(), game).begin()->string();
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

}  // namespace
