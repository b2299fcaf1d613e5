#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

/// Base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> lifetime() const {
        if (!token_)
            token_ = std::make_shared<char>();
        return token_;
    }

protected:
    ~Tracked() = default;

private:
    mutable std::shared_ptr<const void> token_;
};

/// A pointer that does not own, and becomes empty when its object is destroyed. `T` may be an interface that knows
/// nothing of `Tracked`, as long as the object it is made from does.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U* object) : object_(object) {
        if (object)
            lifetime_ = object->lifetime();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : object_(other.get()), lifetime_(other.lifetime_) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    explicit operator bool() const { return !lifetime_.expired(); }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    T& operator*() const {
        if (lifetime_.expired())
            throw std::logic_error("an empty handle is used");
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Handle<U> as() const {
        Handle<U> result;
        if ((result.object_ = dynamic_cast<U*>(get())))
            result.lifetime_ = lifetime_;
        return result;
    }

private:
    template <class>
    friend class Handle;

    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace engine
