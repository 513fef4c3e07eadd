#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every project include of the folder's files that names none of the allowed folders, as "file: include".
std::vector<std::string> IncludesOutside(const std::string& folder, const std::vector<std::string>& allowed) {
    const fs::path root = fs::path(VPOKER_SOURCE_DIR) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> outside;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string path = m[1];
            const bool ok = std::any_of(allowed.begin(), allowed.end(),
                                        [&](const std::string& a) { return path.starts_with(a + "/"); });
            if (!ok) outside.push_back(fs::relative(entry.path(), root).string() + ": " + path);
        }
    }
    return outside;
}

// The rules are a library: the core includes only itself and the standard library.
TEST(CoreIncludes, ThePokerCoreIncludesNothingButItself) {
    EXPECT_EQ(IncludesOutside("game/poker", {"game/poker"}), std::vector<std::string>{});
}

// The analyzer reads the rules from the core alone, so it runs with no engine, table or scene.
TEST(CoreIncludes, TheStrategyCodeIncludesOnlyItselfAndTheCore) {
    EXPECT_EQ(IncludesOutside("game/strategy", {"game/strategy", "game/poker"}), std::vector<std::string>{});
}

}  // namespace
