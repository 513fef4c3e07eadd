#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Scene;
class SceneManager;
class SceneObject;

// An object named by a path: its name, optionally after some of its
// ancestors in order ("MachineMultiPlay/btnDeal" is a btnDeal anywhere below
// a MachineMultiPlay), or its full path from a scene root when it starts
// with "/". Searched in tree order, shown or hidden.
class ObjectPath {
public:
    // The one object a path names, or why there is none.
    struct Found {
        SceneObject* object = nullptr;
        std::string error;  // empty when object is set
    };

    // Not valid() when the path or one of its segments is empty ("a//b").
    explicit ObjectPath(std::string_view written);

    bool valid() const { return valid_; }
    const std::string& written() const { return written_; }
    bool Matches(const SceneObject& object) const;

    // In every live scene, or in one scene.
    std::vector<SceneObject*> FindAll(const SceneManager& scenes) const;
    std::vector<SceneObject*> FindAll(const Scene& scene) const;
    SceneObject* FindFirst(const SceneManager& scenes) const;
    SceneObject* FindFirst(const Scene& scene) const;
    // Exactly one match in the live scenes; none, several or a bad path is an error.
    Found FindOne(const SceneManager& scenes) const;

private:
    bool MatchesFromRoot(const SceneObject& object) const;
    bool MatchesAncestors(const SceneObject& object) const;
    std::string AmbiguityError(const std::vector<SceneObject*>& found) const;

    std::string written_;
    std::vector<std::string> segments_;
    bool fromRoot_ = false;
    bool valid_ = true;
};

}  // namespace eng
