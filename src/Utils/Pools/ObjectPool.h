#pragma once

#include "Utils/Pools/ICancellationTokenPool.h"
#include "Utils/Pools/ObjectDisposedError.h"
#include "platform/core/Log.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace Utils::Pools {

/// A first-in-first-out store of idle instances of one component type. Rented
/// instances are active; returned ones are inactive and wait for the next Rent.
/// Idle instances are held by handle, so one destroyed by someone else (a scene
/// unload, say) is skipped instead of being handed out again. Main thread only.
template <class T>
class ObjectPool : public ICancellationTokenPool, public di::IDisposable {
public:
    /// Feature pools bound with BindInterfacesAndSelfTo are found by the cancellation
    /// service and disposed with their container.
    using Interfaces = di::Interfaces<ICancellationTokenPool>;

    static constexpr int MaxPoolCount = std::numeric_limits<std::int32_t>::max();

    ObjectPool() {
        // Checked here rather than on the class, so views may name their pool type
        // (ISelfReturnable<View>) before they are complete.
        static_assert(std::derived_from<T, engine::Component>, "pooled types are components");
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() override = default;

    /// Idle instances waiting in the pool (those destroyed meanwhile are not counted).
    int Count() const {
        int count = 0;
        for (const auto& idle : _q) count += IsUsable(idle.handle) ? 1 : 0;
        return count;
    }

    /// The oldest idle instance, or a new one from CreateInstance; passed through
    /// OnBeforeRent (activated) before it is handed out.
    /// Throws ObjectDisposedError after Dispose.
    T* Rent() {
        ThrowIfDisposed();
        T* instance = TakeOldest();
        if (!instance) instance = CreateInstance();
        OnBeforeRent(instance);
        return instance;
    }

    /// Puts an instance back (OnBeforeReturn: deactivated). Throws ObjectDisposedError
    /// after Dispose, std::invalid_argument for a null or destroyed instance and
    /// std::logic_error "Reached Max PoolSize" when the pool is full. An instance that
    /// is already idle here is refused and logged, so it never gets two renters.
    void Return(T* instance) {
        ThrowIfDisposed();
        if (!instance || instance->IsDestroying() || !instance->GetGameObject() ||
            instance->GetGameObject()->IsDestroying())
            throw std::invalid_argument("ObjectPool.Return: parameter 'instance' is null or destroyed");
        if (IsIdle(instance)) {
            core::Log(
                core::LogLevel::Warning, "Pools",
                "ObjectPool: \"" + instance->GetGameObject()->Name() + "\" is already in the pool; return refused");
            return;
        }
        if (_q.size() >= static_cast<size_t>(MaxPoolCount) - 1) throw std::logic_error("Reached Max PoolSize");
        OnBeforeReturn(instance);
        _q.push_back({instance, engine::Handle<T>(instance)});
        _index[instance] = engine::Handle<T>(instance);
    }

    /// Empties the pool oldest first: OnBeforeRent (when asked), then OnClear
    /// (destroys the object) for each idle instance.
    void Clear(bool callOnBeforeRent) {
        while (T* instance = TakeOldest()) {
            if (callOnBeforeRent) OnBeforeRent(instance);
            OnClear(instance);
        }
        _q.clear();
        _index.clear();
    }

    /// Clears the pool and refuses every later Rent and Return. Rented instances are
    /// left alone. A second call does nothing.
    void Dispose() override { Dispose(true); }

    /// Keeps the source whose token ends the pool's async work.
    void SetCancellationToken(tasks::CancellationSource cts) override { _cts = std::move(cts); }

protected:
    virtual T* CreateInstance() = 0;
    virtual void OnBeforeRent(T* instance) { instance->GetGameObject()->SetActive(true); }
    virtual void OnBeforeReturn(T* instance) { instance->GetGameObject()->SetActive(false); }
    virtual void OnClear(T* instance) {
        if (instance && instance->GetGameObject()) engine::Object::Destroy(instance->GetGameObject());
    }
    virtual void Dispose(bool disposing) {
        if (_isDisposed) return;
        if (disposing) Clear(false);
        _isDisposed = true;
    }

    bool IsDisposed() const { return _isDisposed; }
    const std::optional<tasks::CancellationSource>& Cts() const { return _cts; }

    /// Alive and not being destroyed.
    static bool IsUsable(const engine::Handle<T>& handle) {
        const T* instance = handle.Get();
        return instance && !instance->IsDestroying() && instance->GetGameObject() &&
               !instance->GetGameObject()->IsDestroying();
    }

    /// Calls `visit` on every usable idle instance, oldest first.
    template <class Visit>
    void ForEachIdle(Visit&& visit) const {
        for (const auto& idle : _q)
            if (IsUsable(idle.handle)) visit(idle.handle.Get());
    }

private:
    struct Idle {
        const T* address;  // the key in _index, kept for when the handle has died
        engine::Handle<T> handle;
    };

    void ThrowIfDisposed() const {
        if (_isDisposed) throw ObjectDisposedError("ObjectPool was already disposed.");
    }

    bool IsIdle(const T* instance) {
        auto it = _index.find(instance);
        if (it == _index.end()) return false;
        if (it->second.Get() == instance) return true;
        _index.erase(it);  // a freed idle instance whose address has been reused
        return false;
    }

    /// Pops idle entries until a usable one comes out; null when none is left.
    T* TakeOldest() {
        while (!_q.empty()) {
            Idle idle = std::move(_q.front());
            _q.pop_front();
            auto it = _index.find(idle.address);
            // Only drop the index entry that belongs to this very entry: a dead entry's
            // address may have been taken by a newer idle instance.
            if (it != _index.end() && (!it->second.Get() || it->second.Get() == idle.handle.Get())) _index.erase(it);
            if (IsUsable(idle.handle)) return idle.handle.Get();
        }
        return nullptr;
    }

    bool _isDisposed = false;
    std::deque<Idle> _q;
    std::unordered_map<const T*, engine::Handle<T>> _index;
    std::optional<tasks::CancellationSource> _cts;
};

}  // namespace Utils::Pools
