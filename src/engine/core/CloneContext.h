#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// While a template is being copied, Refs copied inside it are recorded here so
// that those pointing into the template can be pointed into the copy.
class CloneContext {
public:
    static CloneContext* current;
    void Record(void* ref, CloneRetarget retarget) { fixups_.push_back({ref, retarget}); }
    void Map(const Object* from, Object* to) { map_[from] = to; }
    Object* CopyOf(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    void Apply() {
        for (const Fixup& f : fixups_) f.retarget(f.ref, *this);
    }

private:
    struct Fixup {
        void* ref;
        CloneRetarget retarget;
    };
    std::vector<Fixup> fixups_;
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace eng
