#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

// Base of everything a Ref can point at. The lifetime token dies with the
// object, so a Ref can tell that its target is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) {}  // a copy is a new object with a lifetime of its own
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> lifetime() const { return alive_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Runtime;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
    bool destroyRequested_ = false;
};

// While a template is being copied (Instantiate), each Ref copied inside it is
// recorded with the function that later points it into the copy. The copying
// itself lives in CloneContext.h, so this header stays light.
class CloneContext;
using CloneRetarget = void (*)(void* ref, const CloneContext& clone);
void RecordRefCopy(void* ref, CloneRetarget retarget);
// The copy of an object of the template, or null for one outside it.
Object* CopyInClone(const CloneContext& clone, const Object* original);

// A reference that knows when its target was destroyed: `if (ref)` is false
// from then on, and get() returns nullptr instead of a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) { RecordForClone(); }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        life_ = other.life_;
        return *this;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) { Reset(other.get()); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->lifetime() : std::weak_ptr<const void>{};
    }
    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    // Only for a target known to be alive; a dead one is a fault of the caller.
    T& operator*() const {
        T* target = get();
        assert(target && "Ref dereferenced after its target was destroyed");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    void RecordForClone() {
        if (ptr_) RecordRefCopy(this, &Retarget);
    }
    static void Retarget(void* self, const CloneContext& clone) {
        Ref& ref = *static_cast<Ref*>(self);
        if (Object* copy = CopyInClone(clone, static_cast<const Object*>(ref.ptr_))) ref.Reset(static_cast<T*>(copy));
    }
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

// What a registration keeps of the object it belongs to: whether that object
// is gone. Without an owner it never ends by itself.
class OwnerLife {
public:
    OwnerLife() = default;
    explicit OwnerLife(const Object& owner) : life_(owner.lifetime()), owned_(true) {}
    bool Ended() const { return owned_ && life_.expired(); }

private:
    std::weak_ptr<const void> life_;
    bool owned_ = false;
};

// A callback that does nothing once its owner is destroyed, for completions
// and clicks that may come after the object that asked for them is gone.
template <class F>
auto WhileAlive(const Object& owner, F callback) {
    return [life = OwnerLife(owner), callback = std::move(callback)](auto&&... args) {
        if (!life.Ended()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace eng
