#pragma once

#include <cstdint>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Behaviour attached to a game object. The engine calls the lifecycle hooks in this
/// order: Awake (first activation), OnEnable, Start (before the first Update),
/// FixedUpdate / Update / LateUpdate every step or frame, OnDisable, OnDestroy.
/// An exception thrown by a hook is logged and the frame goes on.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool Enabled() const { return _enabled; }
    /// Disabled components get no updates; OnDisable/OnEnable follow the switch.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the engine the class has no such hook, so it stops calling it on
    // this component: an override must not call them.
    virtual void Update() { _noHooks |= NoUpdate; }
    virtual void LateUpdate() { _noHooks |= NoLateUpdate; }
    virtual void FixedUpdate() { _noHooks |= NoFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    /// Called in the late-update phase after RequestVisibilityCheck, once the component is
    /// started, active and enabled: a renderer it watches may have changed its visibility.
    virtual void OnVisibilityCheck() {}
    /// Asks for one OnVisibilityCheck in the next late-update phase.
    void RequestVisibilityCheck();

private:
    friend class World;
    friend class GameObject;
    friend class Renderer;
    friend class RendererRegistry;
    friend class PassList;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _enableDelivered = false;  // OnEnable called and not yet matched by OnDisable
    bool _started = false;
    static constexpr uint8_t NoUpdate = 1, NoLateUpdate = 2, NoFixedUpdate = 4;
    uint8_t _noHooks = 0;    // per-frame hooks found to be the defaults
    bool _deferred = false;  // added while a scene was being built: awakened when it is complete
    bool _isRenderer = false;
    uint8_t _check = 0;   // OnVisibilityCheck asked for: CheckListed, or CheckParked until enabled
    uint8_t _listed = 0;  // the frame passes (PassList) that list it
    static constexpr uint8_t CheckListed = 1, CheckParked = 2;
    uint64_t _attachOrder = 0;  // rises with every component attached: order among an object's components
};

}  // namespace engine
