#pragma once
#include <cassert>
#include <memory>

namespace cs {

// Everything the scene tree owns (objects and components) carries a life token. The token
// outlives its owner, so a Ref can tell that its target is gone.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { *token_ = false; }

    bool alive() const { return *token_; }
    const std::shared_ptr<bool>& token() const { return token_; }

protected:
    void markDead() { *token_ = false; }

private:
    std::shared_ptr<bool> token_;
};

// A weak reference to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->token() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.get() ? other.get()->token() : nullptr) {}

    T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced an empty or destroyed reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; token_.reset(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> token_;
};

}  // namespace cs
