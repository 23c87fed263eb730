/*
 * Supplies the views and pools that the pool tests share. ViewPool copies views from an in-memory
 * prefab, while RecordingPool creates its own numbered views and logs each hook before passing the
 * call on to the base pool.
 */
#pragma once

#include "Utils/Pools/BaseObjectPool.h"
#include "Utils/Pools/ISelfReturnable.h"
#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class PooledView : public Utils::Pools::PoolableObject {};

/// A view that knows its pool, as the trophy cards do.
class SelfReturningView : public Utils::Pools::PoolableObject, public Utils::Pools::ISelfReturnable<SelfReturningView> {
public:
    // Null when no pool was set or the pool has been freed, since the weak reference does not keep
    // it alive.
    std::shared_ptr<Utils::Pools::ObjectPool<SelfReturningView>> Pool() const override { return pool.lock(); }
    std::weak_ptr<Utils::Pools::ObjectPool<SelfReturningView>> pool;
};

// Builds a prefab in code: the callback adds a T to the root of a copy, so no asset file is
// involved.
template <class T>
std::shared_ptr<engine::Prefab> ViewTemplate(std::string path = "views/pooled") {
    return std::make_shared<engine::Prefab>(std::move(path), [](engine::GameObject& root) { root.AddComponent<T>(); });
}

template <class T>
class ViewPool : public Utils::Pools::BaseObjectPool<T> {
public:
    // Takes no arguments, so tests can create the pool with a plain make_unique or make_shared.
    ViewPool() : Utils::Pools::BaseObjectPool<T>(ViewTemplate<T>()) {}
};

/// Records every hook call as "hook:name", on top of the default hook behaviour.
class RecordingPool : public Utils::Pools::ObjectPool<PooledView> {
public:
    std::vector<std::string> calls;
    int created = 0;

protected:
    PooledView* CreateInstance() override {
        // Incremented before use, so names start at view1 and count creations, not rents.
        auto* object = engine::GameObject::Create("view" + std::to_string(++created));
        calls.push_back("create:" + object->Name());
        return object->AddComponent<PooledView>();
    }
    void OnBeforeRent(PooledView* v) override {
        calls.push_back("rent:" + v->GetGameObject()->Name());
        ObjectPool::OnBeforeRent(v);
    }
    void OnBeforeReturn(PooledView* v) override {
        calls.push_back("return:" + v->GetGameObject()->Name());
        ObjectPool::OnBeforeReturn(v);
    }
    void OnClear(PooledView* v) override {
        // The name is read before the base hook, because clearing ends in the view's destruction.
        calls.push_back("clear:" + v->GetGameObject()->Name());
        ObjectPool::OnClear(v);
    }
};

}  // namespace TestSupport
