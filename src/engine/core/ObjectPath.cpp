/*
 * Splits a path into names once, then tests objects by comparing names from the last segment up
 * through their parents. FindAll gathers the matches scene by scene, and the FindFirst overloads
 * and FindOne are built on it, so looking for a single object still searches whole scenes. A path
 * that is not valid matches nothing; FindOne is the search that reports why.
 */
#include "engine/core/ObjectPath.h"

#include "engine/core/SceneManager.h"

namespace eng {
namespace {
// Enough names to tell the matches apart without flooding the line.
constexpr std::size_t kMatchesNamed = 4;
}  // namespace

// written_ is copied before the leading slash is dropped, so error messages quote the path as
// given. The loop adds at least one segment even for an empty path, which is what lets Matches use
// back(). "/a//b" gives "a", "" and "b", and the empty one makes it invalid.
ObjectPath::ObjectPath(std::string_view written) : written_(written) {
    fromRoot_ = !written.empty() && written.front() == '/';
    if (fromRoot_) written.remove_prefix(1);
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = written.find('/', start);
        const std::string_view segment = written.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty()) valid_ = false;
        segments_.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
}

std::vector<SceneObject*> ObjectPath::FindAll(const Scene& scene) const {
    std::vector<SceneObject*> found;
    if (!valid_) return found;
    for (const auto& root : scene.roots())
        root->ForEachDescendant([&](SceneObject& o) {
            if (Matches(o)) found.push_back(&o);
        });
    return found;
}

std::vector<SceneObject*> ObjectPath::FindAll(const SceneManager& scenes) const {
    std::vector<SceneObject*> found;
    for (Scene* scene : scenes.liveScenes())
        for (SceneObject* o : FindAll(*scene)) found.push_back(o);
    return found;
}

SceneObject* ObjectPath::FindFirst(const Scene& scene) const {
    const std::vector<SceneObject*> found = FindAll(scene);
    return found.empty() ? nullptr : found.front();
}

SceneObject* ObjectPath::FindFirst(const SceneManager& scenes) const {
    const std::vector<SceneObject*> found = FindAll(scenes);
    return found.empty() ? nullptr : found.front();
}

ObjectPath::Found ObjectPath::FindOne(const SceneManager& scenes) const {
    if (!valid_) return {nullptr, "bad PATH \"" + written_ + "\""};
    const std::vector<SceneObject*> found = FindAll(scenes);
    if (found.empty()) return {nullptr, "no object at PATH \"" + written_ + "\""};
    if (found.size() > 1) return {nullptr, AmbiguityError(found)};
    return {found.front(), {}};
}

std::string ObjectPath::AmbiguityError(const std::vector<SceneObject*>& found) const {
    std::string message = "ambiguous PATH \"" + written_ + "\": " + std::to_string(found.size()) + " objects (";
    // Six matches print four paths and then ", ...", while the count before them still says 6.
    for (std::size_t i = 0; i < found.size() && i < kMatchesNamed; ++i) message += (i ? ", " : "") + found[i]->path();
    if (found.size() > kMatchesNamed) message += ", ...";
    return message + ")";
}

bool ObjectPath::Matches(const SceneObject& object) const {
    if (!valid_ || object.name() != segments_.back()) return false;
    return fromRoot_ ? MatchesFromRoot(object) : MatchesAncestors(object);
}

bool ObjectPath::MatchesFromRoot(const SceneObject& object) const {
    const SceneObject* o = &object;
    for (auto it = segments_.rbegin(); it != segments_.rend(); ++it, o = o->parent())
        if (!o || o->name() != *it) return false;
    // The first segment must have matched a root, so no parent may be left. "/A/B" fails for a B
    // whose path is /X/A/B, because o stops at X.
    return o == nullptr;
}

// The earlier segments must name ancestors in order, nearest last; taking the
// nearest ancestor that fits each segment finds a match whenever one exists.
bool ObjectPath::MatchesAncestors(const SceneObject& object) const {
    const SceneObject* o = object.parent();
    // Starts at the second segment from the end, since Matches has already compared the last. A
    // path of one name skips the loop and matches at any depth.
    for (auto it = segments_.rbegin() + 1; it != segments_.rend(); ++it) {
        while (o && o->name() != *it) o = o->parent();
        if (!o) return false;
        // Steps past the ancestor just used, so one object cannot stand for two segments: "A/A/B"
        // needs two separate ancestors named A.
        o = o->parent();
    }
    return true;
}

}  // namespace eng
