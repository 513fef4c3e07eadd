#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class FontStyle { Regular, Bold };

// A file's whole contents and where they came from, for messages.
struct AssetBytes {
    std::string origin;
    std::vector<unsigned char> bytes;  // empty: missing or unreadable
};

// Where the game's files come from. The game names what it wants (one of its
// fonts, a file by its path among the game's own, "Sound/Clip/deal.ogg") and
// the backend knows where that lies: beside the program, in the system's font
// folder, among a page's preloaded files.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    virtual AssetBytes ReadFont(FontStyle style) const = 0;
    // The path or address a device that opens files itself (sound) is handed.
    virtual std::string FilePath(const std::string& relative) const = 0;
};

// No fonts; the game's files under the working folder (tests).
class NullAssetSource final : public IAssetSource {
public:
    AssetBytes ReadFont(FontStyle style) const override {
        return {style == FontStyle::Bold ? "bold font (no asset source)" : "regular font (no asset source)", {}};
    }
    std::string FilePath(const std::string& relative) const override { return relative; }
};

class Assets {
public:
    static IAssetSource& Source();
    static void Install(std::shared_ptr<IAssetSource> source);  // null restores the null source
};

}  // namespace eng
