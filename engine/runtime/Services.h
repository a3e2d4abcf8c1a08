#pragma once
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace cs {

// The running engine's own copies of what the game reaches from everywhere: its service
// instances, its game state, its class-wide events. One slot per type (or per type and key),
// made on first use and dropped with the engine, newest first. Two engines never share a slot.
class Services {
public:
    Services() = default;
    ~Services() { clear(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The engine's one T, made from args on first use (later calls' args are not used).
    template <class T, class... Args>
    T& get(Args&&... args) {
        return slot<T>(nullptr, std::forward<Args>(args)...);
    }

    // The engine's T for `key` (the address of whatever names the slot), made from args on
    // first use.
    template <class T, class... Args>
    T& slot(const void* key, Args&&... args) {
        const std::type_index type(typeid(T));
        for (Entry& e : entries_)
            if (e.type == type && e.key == key) return *static_cast<T*>(e.value.get());
        // Made by `new` here so that a class may keep its constructor for this registry alone.
        Entry& e = entries_.emplace_back(Entry{type, key, Owned(new T(std::forward<Args>(args)...), [](void* p) { delete static_cast<T*>(p); })});
        return *static_cast<T*>(e.value.get());
    }

    // Drops every slot, newest first.
    void clear() {
        while (!entries_.empty()) {
            // Moved out first: a value's destructor may reach the registry again.
            Owned last = std::move(entries_.back().value);
            entries_.pop_back();
            last.reset();
        }
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        const void* key;
        Owned value;
    };
    std::vector<Entry> entries_;
};

}  // namespace cs
