/*
 * Collects enabled controllers, sorts them by depth and rebuilds them. RebuildDirty repeats this
 * until nothing is pending or the passes run out, while ForceRebuild goes once over a subtree.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutController.h"

namespace eng {
namespace {
// Bounds the work when controllers keep changing each other's inputs; what is still pending then
// waits for the next RebuildDirty call.
constexpr int kMaxPasses = 4;

int Depth(const SceneObject& o) {
    int depth = 0;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Deepest first; at one depth, fitters before groups; otherwise in the order they were shown.
std::vector<LayoutController*> InRebuildOrder(std::vector<LayoutController*> controllers) {
    std::vector<std::pair<int, LayoutController*>> keyed;
    keyed.reserve(controllers.size());
    for (LayoutController* c : controllers) keyed.emplace_back(Depth(c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->orderAtSameDepth() < b.second->orderAtSameDepth();
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) controllers[i] = keyed[i].second;
    return controllers;
}
}  // namespace

void LayoutRebuilder::RebuildDirty() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        std::vector<LayoutController*> pending;
        for (LayoutController* c : LayoutController::enabledControllers())
            if (c->NeedsRebuild()) pending.push_back(c);
        if (pending.empty()) return;
        // The need is tested again right before each rebuild, because earlier rebuilds in the same
        // pass can change the sizes it depends on.
        for (LayoutController* c : InRebuildOrder(std::move(pending)))
            if (c->NeedsRebuild()) c->Rebuild();
    }
}

void LayoutRebuilder::ForceRebuild(SceneObject& root) {
    std::vector<LayoutController*> under;
    for (LayoutController* c : LayoutController::enabledControllers())
        if (&c->gameObject() == &root || c->gameObject().IsChildOf(root)) under.push_back(c);
    // A single pass: a controller whose inputs change after its turn is left for RebuildDirty to
    // pick up.
    for (LayoutController* c : InRebuildOrder(under)) c->Rebuild();
}

}  // namespace eng
