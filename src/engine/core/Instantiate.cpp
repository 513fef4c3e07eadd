/*
 * Builds a copy of an object tree detached from any scene, and attaches and activates it only once
 * it is complete. Run copies the objects, then the components while CloneContext::current collects
 * their Refs, then retargets those Refs and calls OnCloned. RunFor does the same for a component's
 * object and finds the component's copy by position. Destroy only queues its target with the
 * Runtime.
 */
#include "engine/core/Instantiate.h"

#include "engine/Runtime.h"
#include "engine/core/CloneContext.h"

namespace eng {

class Instantiator {
public:
    // Copies the tree without waking anything: objects first (so every target
    // exists), then components, then the recorded Refs are pointed into the copy.
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& src, CloneContext& ctx) {
        auto copy = std::make_unique<SceneObject>(src.name());
        copy->activeSelf_ = src.activeSelf_;
        copy->rect_ = src.rect_;
        copy->scale_ = src.scale_;
        copy->rotation_ = src.rotation_;
        copy->rotationY_ = src.rotationY_;
        ctx.Map(&src, copy.get());
        for (auto& ch : src.children_) {
            auto c = CopyTree(*ch, ctx);
            c->parent_ = copy.get();
            copy->children_.push_back(std::move(c));
        }
        return copy;
    }

    static void CopyComponents(const SceneObject& src, SceneObject& dst, CloneContext& ctx) {
        for (std::size_t i = 0; i < src.components_.size(); ++i) {
            // cloners_ runs parallel to components_, so both lists are extended together below and
            // the copy can serve as a template itself.
            auto cloner = src.cloners_[i];
            if (!cloner) continue;  // a component that cannot be copied stays behind
            auto c = cloner(*src.components_[i]);
            ctx.Map(src.components_[i].get(), c.get());
            // Component's copy constructor carries over only the enabled flag, so the owner must
            // be set here.
            c->owner_ = &dst;
            dst.components_.push_back(std::move(c));
            dst.cloners_.push_back(cloner);
        }
        // CopyTree made the children in the same order, so equal indices pair each original with
        // its copy.
        for (std::size_t i = 0; i < src.children_.size(); ++i)
            CopyComponents(*src.children_[i], *dst.children_[i], ctx);
    }

    static void NotifyCloned(SceneObject& o) {
        for (auto& c : o.components_) c->OnCloned();
        for (auto& ch : o.children_) NotifyCloned(*ch);
    }

    static SceneObject& Run(const SceneObject& original, SceneObject* parent) {
        CloneContext ctx;
        // Saved and put back so that an Instantiate running inside a component's copy constructor
        // leaves the outer clone's recording intact.
        CloneContext* outer = CloneContext::current;
        auto copy = CopyTree(original, ctx);
        CloneContext::current = &ctx;
        CopyComponents(original, *copy, ctx);
        CloneContext::current = outer;
        // Needs the finished map, and must precede NotifyCloned because OnCloned may rely on Refs
        // into the copy.
        ctx.Apply();
        NotifyCloned(*copy);

        // Taken before the moves below empty the unique_ptr; the object itself stays at the same
        // address.
        SceneObject& ref = *copy;
        SceneObject* holder = parent ? parent : original.parent_;
        if (holder) {
            copy->parent_ = holder;
            holder->children_.push_back(std::move(copy));
        } else if (Scene* s = original.scene()) {
            s->AdoptRoot(std::move(copy));
        } else {
            Scene* active = Runtime::current().scenes().activeScene();
            (active ? *active : Runtime::current().scenes().persistentScene()).AdoptRoot(std::move(copy));
        }
        // A root has no parent to ask, so it counts as active only when its scene is live.
        const bool parentActive = ref.parent_ ? ref.parent_->activeInHierarchy_ : (ref.scene() && ref.scene()->isLive());
        ref.PropagateActive(parentActive);
        return ref;
    }

    // The copy holds only the components that can be copied, so the place of
    // the component's copy counts those alone.
    static Component& RunFor(const Component& component, SceneObject* parent) {
        const SceneObject& src = component.gameObject();
        SceneObject& copy = Run(src, parent);
        std::size_t index = 0;
        // With components A, B, C where B has no cloner, C sits at 2 in the source but only A is
        // counted, giving index 1 in the copy.
        for (std::size_t i = 0; i < src.components_.size() && src.components_[i].get() != &component; ++i)
            if (src.cloners_[i]) ++index;
        return *copy.components_[index];
    }
};

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Instantiator::Run(original, parent);
}

Component& Instantiate(const Component& component, SceneObject* parent) {
    return Instantiator::RunFor(component, parent);
}

void Destroy(SceneObject& object) { Runtime::current().QueueDestroy(object); }
void Destroy(Component& component) { Runtime::current().QueueDestroy(component); }

}  // namespace eng
