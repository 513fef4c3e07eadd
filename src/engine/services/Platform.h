#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

// What the game asks of the operating system beyond drawing and sound.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Writes the current frame as a PNG; false (with a logged error) when it cannot.
    virtual bool CaptureScreenshot(const std::string& path) = 0;
    virtual bool OpenURL(const std::string& url) = 0;
    // A phone's view intent on uri, limited to the app of package; false where
    // there is no such bridge (every desktop).
    virtual bool StartViewIntent(const std::string& /*uri*/, const std::string& /*package*/) { return false; }
};

class NullPlatform final : public IPlatform {
public:
    bool CaptureScreenshot(const std::string&) override { return false; }
    bool OpenURL(const std::string&) override { return false; }
};

class Platform {
public:
    static IPlatform& Current();
    static void Install(std::shared_ptr<IPlatform> platform);  // null restores the null platform
};

}  // namespace eng
