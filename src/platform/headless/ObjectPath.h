#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneManager;
class SceneObject;
}  // namespace eng

namespace plat {

// An object named by a script: its name, optionally after some of its
// ancestors in order ("MachineMultiPlay/btnDeal" is a btnDeal anywhere below
// a MachineMultiPlay), or its full path from a scene root when it starts
// with "/". Searched in the live scenes, shown or hidden.
class ObjectPath {
public:
    // Not valid() when the path or one of its segments is empty ("a//b").
    explicit ObjectPath(std::string_view written);

    bool valid() const { return valid_; }
    const std::string& written() const { return written_; }
    std::vector<eng::SceneObject*> FindAll(const eng::SceneManager& scenes) const;

private:
    bool Matches(const eng::SceneObject& object) const;
    bool MatchesFromRoot(const eng::SceneObject& object) const;
    bool MatchesAncestors(const eng::SceneObject& object) const;

    std::string written_;
    std::vector<std::string> segments_;
    bool fromRoot_ = false;
    bool valid_ = true;
};

}  // namespace plat
