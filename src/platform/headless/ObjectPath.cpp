/*
 * Splits a written path into names at its slashes, then searches the live scenes for objects whose
 * own name is the last one and whose ancestors fit the rest. A leading slash demands the whole
 * chain up to the root; without it, ancestors in between may be left out.
 */
#include "platform/headless/ObjectPath.h"

#include "engine/core/SceneManager.h"

namespace plat {

ObjectPath::ObjectPath(std::string_view written) : written_(written) {
    fromRoot_ = !written.empty() && written.front() == '/';
    if (fromRoot_) written.remove_prefix(1);
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = written.find('/', start);
        const std::string_view segment = written.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty name, as in "", "A//B" or "A/", spoils the path but is still stored, so
        // segments_ has at least one entry and back() is valid.
        if (segment.empty()) valid_ = false;
        segments_.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
}

std::vector<eng::SceneObject*> ObjectPath::FindAll(const eng::SceneManager& scenes) const {
    std::vector<eng::SceneObject*> found;
    if (!valid_) return found;
    for (eng::Scene* scene : scenes.liveScenes())
        for (auto& root : scene->roots())
            root->ForEachDescendant([&](eng::SceneObject& o) {
                if (Matches(o)) found.push_back(&o);
            });
    return found;
}

bool ObjectPath::Matches(const eng::SceneObject& object) const {
    if (object.name() != segments_.back()) return false;
    return fromRoot_ ? MatchesFromRoot(object) : MatchesAncestors(object);
}

bool ObjectPath::MatchesFromRoot(const eng::SceneObject& object) const {
    const eng::SceneObject* o = &object;
    for (auto it = segments_.rbegin(); it != segments_.rend(); ++it, o = o->parent())
        if (!o || o->name() != *it) return false;
    // The names must end exactly where the chain does: "/B" does not match a B that lies under A.
    return o == nullptr;
}

// The earlier segments must name ancestors in order, nearest last; taking the
// nearest ancestor that fits each segment finds a match whenever one exists.
bool ObjectPath::MatchesAncestors(const eng::SceneObject& object) const {
    const eng::SceneObject* o = object.parent();
    // Matches has already compared the last name, so the search starts one before it.
    for (auto it = segments_.rbegin() + 1; it != segments_.rend(); ++it) {
        while (o && o->name() != *it) o = o->parent();
        if (!o) return false;
        // Moves past the ancestor just used, so that it cannot serve twice: "A/A/B" needs two
        // ancestors named A.
        o = o->parent();
    }
    return true;
}

}  // namespace plat
