/*
 * Checks the include structure of the game's source folders by reading the files as text. Each
 * file's quoted includes are turned into folder-to-folder edges, which are compared with a fixed
 * order of folders; an edge that goes up is reported, along with the loop it closes if there is
 * one. The same pass collects includes not written from the source root, and a second one finds
 * headers kept apart from their sources. One test runs all this on the real tree, and the others
 * run it on a small temporary tree with known faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folders of src/game from the top of the ladder down. A folder includes
// only folders below its own, so news travels up by events, never by an
// include, and no two folders ever need each other.
constexpr std::array<std::string_view, 11> kLadder{
    "scenes", "lobby", "store", "bonuses", "machines", "progress", "presentation", "art", "strategy", "cards", "poker",
};

// The index in kLadder: 0 is the top, and a larger number is further down. A folder that is not
// listed gives nullopt, which callers must test before comparing rungs.
std::optional<std::size_t> RungOf(const std::string& folder) {
    const auto found = std::find(kLadder.begin(), kLadder.end(), folder);
    if (found == kLadder.end()) return std::nullopt;
    return static_cast<std::size_t>(found - kLadder.begin());
}

struct Include {
    std::string where;  // "lobby/UILobby.cpp:12"
    std::string from;   // the including file's folder
    std::string to;     // the included file's folder
};

struct Findings {
    std::vector<std::string> foldersOffTheLadder;
    std::vector<std::string> includesUpTheLadder;
    std::vector<std::string> includesNotFromTheRoot;
    std::vector<std::string> headersAwayFromTheirSource;
};

// An empty list gives an empty string, so tests can compare whole lists as text and a mismatch
// prints readable lines.
std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

std::vector<fs::path> FilesUnder(const fs::path& game) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(game))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), game));
    // Directory iteration has no set order; sorting makes the findings come out the same on each
    // run, which the exact comparisons in the tests below need.
    std::sort(files.begin(), files.end());
    return files;
}

// Needs a path relative to the game folder, since it takes the first component:
// "lobby/UILobby.cpp" gives "lobby".
std::string FolderOf(const fs::path& relative) { return relative.begin()->string(); }

// Every include of one game folder by another; a quoted include that names
// neither the engine nor a game folder goes to `unrooted`, as it would slip
// past the ladder.
std::vector<Include> IncludesBetweenFolders(const fs::path& game, std::vector<std::string>& unrooted) {
    // Spaces are allowed before and after the #, and includes in angle brackets do not match. The
    // second pattern wants a folder and a file after "game/", so "game/X.h" does not count as a
    // game folder include and ends up in `unrooted`.
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]*)")re");
    const std::regex gameFile(R"re(^game/([A-Za-z_]+)/.+)re");
    std::vector<Include> includes;
    for (const fs::path& file : FilesUnder(game)) {
        std::ifstream in(game / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch include;
            if (!std::regex_search(line, include, quoted)) continue;
            const std::string where = file.generic_string() + ":" + std::to_string(number);
            // Kept in a named string because `target` holds iterators into it.
            const std::string path = include[1];
            std::smatch target;
            if (std::regex_match(path, target, gameFile)) {
                // Includes within one folder are dropped here, so the two ends of a recorded
                // include always differ.
                if (target[1] != FolderOf(file)) includes.push_back({where, FolderOf(file), target[1]});
            } else if (!path.starts_with("engine/")) {
                unrooted.push_back(where + " includes \"" + path + "\"");
            }
        }
    }
    return includes;
}

using FolderGraph = std::map<std::string, std::set<std::string>>;

// The shortest way along the includes from `from` to `to`, as "a -> b -> c"; empty when there is none.
std::string WayFrom(const FolderGraph& graph, const std::string& from, const std::string& to) {
    // A breadth-first search. This map records the folder each one was first reached from and also
    // serves as the visited set, so loops in the graph cannot keep the search going. The start
    // maps to an empty name, which ends the walk back.
    std::map<std::string, std::string> cameFrom{{from, ""}};
    std::vector<std::string> frontier{from};
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        // Copied, not referenced: the push_back below may move the vector's elements. The loop
        // counts by index for the same reason.
        const std::string folder = frontier[next];
        if (folder == to) {
            std::string way = to;
            // Walks back from the goal and puts each earlier folder in front. From lobby to cards
            // with lobby -> machines -> cards: "cards", then "machines -> cards", then "lobby ->
            // machines -> cards".
            for (std::string at = cameFrom[to]; !at.empty(); at = cameFrom[at]) way = at + " -> " + way;
            return way;
        }
        const auto edges = graph.find(folder);
        if (edges == graph.end()) continue;
        for (const std::string& onward : edges->second)
            if (cameFrom.emplace(onward, folder).second) frontier.push_back(onward);
    }
    return "";
}

std::vector<std::string> IncludesUpTheLadder(const std::vector<Include>& includes) {
    // The graph needs every include before the first is judged, because the way back may run
    // through files that come later in the list.
    FolderGraph graph;
    for (const Include& include : includes) graph[include.from].insert(include.to);
    std::vector<std::string> found;
    for (const Include& include : includes) {
        const auto from = RungOf(include.from);
        const auto to = RungOf(include.to);
        // A folder without a rung cannot be compared, so it is left to the separate check for
        // folders off the ladder. A larger rung number means the include goes down, as allowed;
        // equal rungs do not occur here.
        if (!from || !to || *to > *from) continue;
        std::string line = include.where + ": " + include.from + " -> " + include.to + " goes up the ladder";
        // The way back runs from the included folder to the including one, so putting the
        // including folder in front makes the full loop. No way back means the include goes up but
        // closes no loop.
        if (const std::string back = WayFrom(graph, include.to, include.from); !back.empty())
            line += " and closes the loop " + include.from + " -> " + back;
        found.push_back(line);
    }
    return found;
}

// A header and a source of the same name belong to one class: they share a folder.
std::vector<std::string> HeadersAwayFromTheirSource(const fs::path& game) {
    // Keyed by file name without extension, with a list as value since several folders may hold a
    // source of the same name. A header can sit beside only one of those, so it is reported
    // against the others. A header with no source at all is skipped.
    std::map<std::string, std::vector<fs::path>> sources;
    std::vector<fs::path> headers;
    for (const fs::path& file : FilesUnder(game)) {
        if (file.extension() == ".cpp") sources[file.stem().string()].push_back(file);
        if (file.extension() == ".h") headers.push_back(file);
    }
    std::vector<std::string> found;
    for (const fs::path& header : headers) {
        const auto same = sources.find(header.stem().string());
        if (same == sources.end()) continue;
        for (const fs::path& source : same->second)
            if (source.parent_path() != header.parent_path())
                found.push_back(header.generic_string() + " is away from " + source.generic_string());
    }
    return found;
}

Findings CheckGameFolders(const fs::path& game) {
    Findings findings;
    // Looks only at the folders directly inside the game folder; deeper ones count as part of
    // their top folder and need no rung.
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.is_directory() && !RungOf(entry.path().filename().string()))
            findings.foldersOffTheLadder.push_back(entry.path().filename().string());
    std::sort(findings.foldersOffTheLadder.begin(), findings.foldersOffTheLadder.end());
    // One reading of the files fills two lists: the call adds to includesNotFromTheRoot while its
    // result is checked against the ladder.
    findings.includesUpTheLadder = IncludesUpTheLadder(IncludesBetweenFolders(game, findings.includesNotFromTheRoot));
    findings.headersAwayFromTheirSource = HeadersAwayFromTheirSource(game);
    return findings;
}

TEST(FolderLadder, TheGameKeepsToTheLadder) {
    const fs::path game = fs::path(VPOKER_SOURCE_DIR) / "src" / "game";
    // Stops here if the path is wrong, as the directory iterators would throw on a missing folder.
    ASSERT_TRUE(fs::is_directory(game)) << game;
    const Findings findings = CheckGameFolders(game);
    EXPECT_TRUE(findings.foldersOffTheLadder.empty())
        << "folders to place on the ladder of this test:" << Listed(findings.foldersOffTheLadder);
    EXPECT_TRUE(findings.includesUpTheLadder.empty())
        << "includes to invert (an event, or an interface the lower folder owns) or files to move:"
        << Listed(findings.includesUpTheLadder);
    EXPECT_TRUE(findings.includesNotFromTheRoot.empty())
        << "includes to write from the source root:" << Listed(findings.includesNotFromTheRoot);
    EXPECT_TRUE(findings.headersAwayFromTheirSource.empty())
        << "headers to move beside their sources:" << Listed(findings.headersAwayFromTheirSource);
}

// The check itself, on a small tree of its own.
class FolderLadderCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The base tree runs lobby -> machines -> cards, strictly down. The tests below add single
        // files to it, so an include from cards back up closes a loop of known length.
        Write("lobby/UILobby.cpp", "#include \"game/lobby/UILobby.h\"\n#include \"game/machines/MachineCtrl.h\"\n");
        Write("lobby/UILobby.h", "#pragma once\n#include \"engine/core/Component.h\"\n");
        Write("machines/MachineCtrl.cpp", "#include \"game/machines/MachineCtrl.h\"\n#include \"game/cards/Win.h\"\n");
        Write("machines/MachineCtrl.h", "#pragma once\n");
        Write("cards/Win.h", "#pragma once\n");
    }

    void Write(const std::string& name, const std::string& text) {
        // An output stream does not create missing folders, so they are made first.
        fs::create_directories((game / name).parent_path());
        std::ofstream(game / name) << text;
    }

    const testsupport::TempFolder game{"vp-ladder"};
};

TEST_F(FolderLadderCheck, ATreeGoingDownTheLadderHasNoFindings) {
    const Findings findings = CheckGameFolders(game.path());
    EXPECT_EQ(Listed(findings.foldersOffTheLadder), "");
    EXPECT_EQ(Listed(findings.includesUpTheLadder), "");
    EXPECT_EQ(Listed(findings.includesNotFromTheRoot), "");
    EXPECT_EQ(Listed(findings.headersAwayFromTheirSource), "");
}

TEST_F(FolderLadderCheck, AnIncludeUpTheLadderIsNamedWithTheLoopItCloses) {
    Write("cards/Win.cpp", "#include \"game/cards/Win.h\"\n\n#include \"game/machines/MachineCtrl.h\"\n");
    Write("cards/Pay.cpp", "  #  include \"game/lobby/UILobby.h\"\n");
    EXPECT_EQ(Listed(CheckGameFolders(game.path()).includesUpTheLadder),
              Listed({"cards/Pay.cpp:1: cards -> lobby goes up the ladder and closes the loop "
                      "cards -> lobby -> machines -> cards",
                      "cards/Win.cpp:3: cards -> machines goes up the ladder and closes the loop "
                      "cards -> machines -> cards"}));
}

TEST_F(FolderLadderCheck, AFolderOffTheLadderIsRefused) {
    Write("widgets/Gauge.cpp", "#include \"game/cards/Win.h\"\n");
    EXPECT_EQ(Listed(CheckGameFolders(game.path()).foldersOffTheLadder), Listed({"widgets"}));
}

TEST_F(FolderLadderCheck, IncludesAroundTheRootAndHeadersAwayFromTheirSourceAreNamed) {
    // Neither include starts with "engine/" or "game/", so both are reported as written, even the
    // one whose relative path leads into another game folder.
    Write("machines/MyCard.cpp", "#include \"../lobby/UILobby.h\"\n#include \"MyCard.h\"\n");
    Write("cards/MyCard.h", "#pragma once\n");
    const Findings findings = CheckGameFolders(game.path());
    EXPECT_EQ(Listed(findings.includesNotFromTheRoot),
              Listed({"machines/MyCard.cpp:1 includes \"../lobby/UILobby.h\"",
                      "machines/MyCard.cpp:2 includes \"MyCard.h\""}));
    EXPECT_EQ(Listed(findings.headersAwayFromTheirSource),
              Listed({"cards/MyCard.h is away from machines/MyCard.cpp"}));
}

}  // namespace
