#pragma once
// Object: the base of nodes and components, carrying the life token that weak handles watch.
// Handle<T>: a non-owning pointer that reads as empty once its object has been destroyed. Tasks,
// tweens and callbacks hold handles, never raw pointers, to anything they may outlive.

#include <memory>

namespace engine {

class Object {
public:
    Object() : m_life(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Expires exactly when the object is destroyed.
    std::weak_ptr<char> lifeToken() const { return m_life; }

private:
    std::shared_ptr<char> m_life;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : m_object(object)
    {
        if (object)
            m_life = object->lifeToken();
    }

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return m_life.expired(); }
    void reset() { *this = Handle(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<char> m_life;
};

} // namespace engine
