#pragma once

#include "Utils/Pools/ObjectPool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Utils::Pools {

/// A pool of copies of one template, kept under a root object, with a warm-up that
/// spreads the copying over frames.
template <class T>
class BaseObjectPool : public ObjectPool<T> {
public:
    /// Throws std::invalid_argument for a null template.
    explicit BaseObjectPool(std::shared_ptr<engine::Prefab> prefab) : _template(std::move(prefab)) {
        if (!_template) throw std::invalid_argument("BaseObjectPool: parameter 'prefab' is null");
    }
    ~BaseObjectPool() override { *_alive = false; }

    /// Idle and returned instances are kept under `root` (world positions kept);
    /// the idle ones move there now. Null keeps them at the scene's top level.
    void SetParent(engine::Transform* root) {
        _root = root;
        this->ForEachIdle([root](T* instance) { instance->GetTransform()->SetParent(root, true); });
    }

    /// Rents up to `threshold` instances a frame until `preloadCount` were rented by
    /// this call, counting idle instances still in the pool, then returns them all.
    /// From an empty pool the count is rounded up to a multiple of `threshold`.
    /// Cancelled by the token of the pool's cancellation source: the instances rented
    /// so far then stay active outside the pool.
    /// Throws std::logic_error without a cancellation source and std::invalid_argument
    /// for a threshold below 1 (which would never finish).
    tasks::Task<void> PreloadAsync(int preloadCount, int threshold) {
        if (!this->Cts()) throw std::logic_error("BaseObjectPool.PreloadAsync: no cancellation source was set");
        if (threshold < 1) throw std::invalid_argument("BaseObjectPool.PreloadAsync: threshold must be at least 1");
        return Preload(this, _alive, this->Cts()->Token(), preloadCount, threshold);
    }

protected:
    T* CreateInstance() override {
        engine::GameObject* copy = engine::Object::Instantiate(*_template);
        T* instance = copy->GetComponent<T>();
        if (!instance) instance = copy->GetComponentInChildren<T>(true);
        if (!instance) {
            engine::Object::Destroy(copy);
            throw std::runtime_error("BaseObjectPool: template \"" + _template->Path() +
                                     "\" has no component of the pooled type");
        }
        return instance;
    }

    void OnBeforeReturn(T* instance) override {
        if (engine::Transform* root = _root.Get()) instance->GetTransform()->SetParent(root, true);
        ObjectPool<T>::OnBeforeReturn(instance);
    }

private:
    // Static with the pool passed in, so a pool freed while a warm-up waits is never
    // touched again: `alive` tells, and cancellation ends the wait.
    static tasks::Task<void> Preload(BaseObjectPool* pool, std::shared_ptr<bool> alive, tasks::CancellationToken token,
                                     int preloadCount, int threshold) {
        std::vector<engine::Handle<T>> rented;
        while (static_cast<int>(rented.size()) < preloadCount) {
            const int missing = preloadCount - pool->Count();
            if (missing <= 0) break;
            for (int i = 0, batch = std::min(missing, threshold); i < batch; ++i) {
                T* instance = pool->Rent();
                if (engine::Transform* root = pool->_root.Get()) instance->GetTransform()->SetParent(root, true);
                rented.emplace_back(instance);
            }
            co_await tasks::NextFrame(token);
            if (!*alive) throw tasks::OperationCanceled();
        }
        // One destroyed by someone else meanwhile is left out rather than failing the rest.
        for (auto& instance : rented)
            if (ObjectPool<T>::IsUsable(instance)) pool->Return(instance.Get());
    }

    engine::Handle<engine::Transform> _root;
    std::shared_ptr<engine::Prefab> _template;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Utils::Pools
