#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Prefab;
class Transform;

namespace detail {
/// Shared by an object and every handle to it; cleared when the object is freed.
struct Life {
    bool alive = true;
};
}  // namespace detail

/// Base of everything the scene graph owns: a name, and a lifetime that handles can watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// True from the Destroy call until the object is freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    /// Schedules the object (a game object with its children, or one component) for
    /// destruction at the end of the frame. A second call is ignored and logged;
    /// false when nothing was scheduled.
    static bool Destroy(Object* object);
    /// Destroys at once. Not allowed inside lifecycle callbacks of the same object.
    static void DestroyImmediate(Object* object);
    /// Keeps a root object (and its children) across single-mode scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    /// A fresh copy of a template. `beforeAwake` runs once the whole hierarchy exists
    /// and before any of its components is awakened (the place for injection).
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent,
                                   const std::function<void(GameObject&)>& beforeAwake);

    const std::shared_ptr<detail::Life>& LifeToken() const { return _life; }

protected:
    std::string _name;
    bool _destroying = false;

private:
    friend class World;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
