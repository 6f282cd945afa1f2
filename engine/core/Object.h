#pragma once
// Base of scene objects and components, and the weak reference that reads as destroyed.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Errors.h"

namespace kibo {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool isDestroyed() const { return destroyed_; }

protected:
    void markDestroyed() { destroyed_ = true; }

private:
    bool destroyed_ = false;
};

// A non-owning handle to a scene object or component. Once its target is destroyed (at the end of the
// frame, or at once) it reads as empty, like a stale handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(target)->shared_from_this());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    T* get() const {
        std::shared_ptr<T> locked = ptr_.lock();
        if (!locked || static_cast<const Object*>(locked.get())->isDestroyed()) return nullptr;
        return locked.get();
    }
    std::shared_ptr<T> lock() const {
        std::shared_ptr<T> locked = ptr_.lock();
        if (!locked || static_cast<const Object*>(locked.get())->isDestroyed()) return nullptr;
        return locked;
    }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingReferenceError("The referenced object has been destroyed or was never set.");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { ptr_.reset(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(ptr_.lock()));
    }

    friend bool operator==(const Ref& a, const Ref& b) {
        return !a.ptr_.owner_before(b.ptr_) && !b.ptr_.owner_before(a.ptr_);
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace kibo
