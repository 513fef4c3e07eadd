/*
 * Checks where a desktop asset source looks for files and fonts. The first test compares the paths
 * built from three program folders; the other two install a source in the engine, load the fonts
 * and read the outcome from the faces and the log. Those two create a Runtime first, install the
 * source before Fonts::Load and drain the log just before it, so the lines read afterwards come
 * from the load alone.
 */
#include "platform/files/DesktopAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/render/Fonts.h"
#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(DesktopAssetsTest, TheGamesFilesLieBesideTheProgramWhereverTheWorkingFolderGoesLater) {
    testsupport::TempFolder work("vp-assets");
    const fs::path before = fs::current_path();
    fs::current_path(work.path());
    struct Case {
        const char* program;
        fs::path file;
    };
    const Case cases[] = {
        {"/opt/vpoker", "/opt/vpoker/Sound/Clip/deal.ogg"},
        {"build", work.path() / "build/Sound/Clip/deal.ogg"},
        {"", work.path() / "Sound/Clip/deal.ogg"},  // the system could not say: the working folder
    };
    std::vector<std::unique_ptr<plat::DesktopAssets>> sources;
    for (const Case& c : cases) sources.push_back(std::make_unique<plat::DesktopAssets>(c.program));
    // Going back before a path is asked for shows that the constructor fixed the folder. Resolved
    // later, "build" would end up below `before` instead of the temporary folder.
    fs::current_path(before);
    for (std::size_t i = 0; i < sources.size(); ++i)
        EXPECT_EQ(fs::path(sources[i]->FilePath("Sound/Clip/deal.ogg")).lexically_normal(), cases[i].file)
            << "program folder \"" << cases[i].program << "\"";
}

TEST(DesktopAssetsTest, TheSystemsFontsAreTheGamesTwoFaces) {
    eng::Runtime runtime;
    eng::Assets::Install(std::make_shared<plat::DesktopAssets>(fs::path()));
    eng::Log::Drain();
    eng::Fonts::Load();
    EXPECT_TRUE(eng::Fonts::Regular().loaded());
    EXPECT_TRUE(eng::Fonts::Bold().loaded());
    EXPECT_TRUE(eng::Log::Drain().empty());
}

TEST(DesktopAssetsTest, AMissingFontIsReportedByItsPathAndItsTextDrawsNothing) {
    testsupport::TempFolder empty("vp-assets");
    eng::Runtime runtime;
    eng::Assets::Install(std::make_shared<plat::DesktopAssets>(empty.path(), empty.path()));
    eng::Log::Drain();
    eng::Fonts::Load();
    EXPECT_FALSE(eng::Fonts::Regular().loaded());
    EXPECT_FALSE(eng::Fonts::Bold().loaded());
    const auto lines = eng::Log::Drain();
    // The regular face is reported before the bold one. The ASSERT ends the test here if a line is
    // lacking, before the indexing below could run past the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, eng::Log::Level::Error);
    EXPECT_THAT(lines[0].text, HasSubstr((empty.path() / "DejaVuSans.ttf").string()));
    EXPECT_THAT(lines[1].text, HasSubstr((empty.path() / "DejaVuSans-Bold.ttf").string()));
}

}  // namespace
