#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

// Every process-wide registry of the engine (input, log, state readers,
// script commands, textures, fonts, sprites, layouts, random, clock,
// developer mode, service slots) lives in one context, the way an
// immediate-mode UI keeps all its state in one place. Each Runtime owns a
// context and makes it current while it lives, so a new Runtime starts from
// the defaults and leaves nothing behind; before any Runtime exists the
// process has a context of its own. The static facades (Input, Log,
// TextureStore::Get, ...) read the current context.
class RuntimeContext {
public:
    // Becomes the current context.
    RuntimeContext();
    // Tears its registries down while still current, newest first, then hands
    // back to the context that was current before it (or, when a newer one
    // still lives, leaves that one current).
    ~RuntimeContext();
    RuntimeContext(const RuntimeContext&) = delete;
    RuntimeContext& operator=(const RuntimeContext&) = delete;

    static RuntimeContext& Current();

    // This context's registry of type T, made (default-constructed) on first use.
    template <class T>
    T& Get() {
        const std::size_t id = TypeId<T>();
        if (id < slots_.size() && slots_[id]) return static_cast<Slot<T>&>(*slots_[id]).value;
        auto made = std::make_unique<Slot<T>>();  // may itself make other registries
        T& value = made->value;
        if (id >= slots_.size()) slots_.resize(id + 1);
        slots_[id] = std::move(made);
        madeInOrder_.push_back(id);
        return value;
    }

private:
    struct ProcessTag {};
    explicit RuntimeContext(ProcessTag);

    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T>
    struct Slot final : SlotBase {
        T value;
    };

    void Unlink();
    static std::size_t NextTypeId();
    template <class T>
    static std::size_t TypeId() {
        static const std::size_t id = NextTypeId();
        return id;
    }

    std::vector<std::unique_ptr<SlotBase>> slots_;  // by type id
    std::vector<std::size_t> madeInOrder_;
    RuntimeContext* previous_ = nullptr;
    bool pushed_ = false;
};

}  // namespace eng
