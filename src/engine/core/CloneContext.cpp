/*
 * Links Ref's copy constructor to the clone in progress; with no current context, a copied Ref
 * simply keeps its target.
 */
#include "engine/core/CloneContext.h"

namespace eng {

CloneContext* CloneContext::current = nullptr;

void RecordRefCopy(void* ref, CloneRetarget retarget) {
    if (CloneContext::current) CloneContext::current->Record(ref, retarget);
}

Object* CopyInClone(const CloneContext& clone, const Object* original) { return clone.CopyOf(original); }

}  // namespace eng
