#include "Game/FX/VfxFactory.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Waits.h"

namespace Game::FX {

namespace {

constexpr const char* kChannel = "Vfx";

std::string NameOf(VfxId id) {
    for (const auto& [name, value] : kVfxIdNames)
        if (value == id) return std::string(name);
    return std::to_string(static_cast<int>(id));
}

// The turn that takes the up axis onto `direction` in the XY plane.
engine::Quaternion UpToward(engine::Vector3 direction) {
    const float degrees = std::atan2(-direction.x, direction.y) * 57.2957795f;
    return engine::Quaternion::Euler(0.f, 0.f, degrees);
}

}  // namespace

VfxFactory::VfxFactory() : _root(engine::GameObject::Create("VfxFactory")) {}

VfxFactory::~VfxFactory() { Dispose(); }

void VfxFactory::Register(VfxId id, std::shared_ptr<engine::Prefab> effect) { _templates[id] = std::move(effect); }

int VfxFactory::IdleCount(VfxId id) const {
    auto found = _idle.find(id);
    if (found == _idle.end()) return 0;
    int count = 0;
    for (const auto& effect : found->second) count += effect ? 1 : 0;
    return count;
}

engine::ParticleSystem* VfxFactory::Take(VfxId id) {
    auto& idle = _idle[id];
    while (!idle.empty()) {
        engine::Handle<engine::ParticleSystem> effect = idle.back();
        idle.pop_back();
        if (effect) {
            effect->GetGameObject()->SetActive(true);
            return effect.Get();
        }
    }
    auto found = _templates.find(id);
    if (found == _templates.end() || !found->second || !_root) {
        core::Log(core::LogLevel::Error, kChannel, "No vfx template for " + NameOf(id));
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*found->second, _root->GetTransform());
    engine::ParticleSystem* effect = copy ? copy->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (!effect) {
        core::Log(core::LogLevel::Error, kChannel, "Vfx template of " + NameOf(id) + " has no particle system");
        if (copy) engine::Object::Destroy(copy);
    }
    return effect;
}

void VfxFactory::GiveBack(VfxId id, engine::ParticleSystem* effect) {
    if (!effect || _cts.IsDisposed()) return;
    effect->Stop(true);
    effect->GetGameObject()->SetActive(false);
    _idle[id].push_back(effect);
}

tasks::Task<void> VfxFactory::Play(VfxId id, engine::ParticleSystem* effect) {
    engine::Handle<engine::ParticleSystem> handle(effect);
    effect->Play();
    const float lifetime = effect->Main().duration + effect->Main().startLifetime;
    try {
        co_await tasks::Delay(lifetime, tasks::TimeKind::Scaled, _cts.Token());
    } catch (const tasks::OperationCanceled&) {
        co_return;  // the factory is gone, and its root with every instance
    }
    GiveBack(id, handle.Get());
}

tasks::Task<void> VfxFactory::PlayVfx(VfxId id, engine::Vector3 position) {
    return PlayVfxWithRotation(id, position, nullptr);
}

tasks::Task<void> VfxFactory::PlayVfxWithRotation(VfxId id, engine::Vector3 position, const engine::Transform* target) {
    if (_cts.IsDisposed() || !tasks::Scheduler::Current()) return tasks::Task<void>::Completed();
    engine::ParticleSystem* effect = Take(id);
    if (!effect) return tasks::Task<void>::Completed();
    engine::Transform* transform = effect->GetTransform();
    transform->SetPosition(position);
    if (target) {
        const engine::Vector3 direction = target->Position() - position;
        if (direction.Magnitude() >= 1e-5f) transform->SetRotation(UpToward(direction));
    }
    return Play(id, effect);
}

tasks::Task<void> VfxFactory::PlaySingleVfxAsync(VfxId id, engine::Vector3 position,
                                                 std::optional<tasks::CancellationSource> cancellation) {
    if (_cts.IsDisposed() || !tasks::Scheduler::Current()) co_return;
    engine::Handle<engine::ParticleSystem>& single = _singles[id];
    if (!single) single = Take(id);
    engine::ParticleSystem* effect = single.Get();
    if (!effect) co_return;
    effect->GetTransform()->SetPosition(position);
    if (!effect->IsPlaying()) effect->Play();
    tasks::CancellationSource linked =
        cancellation ? tasks::CancellationSource::CreateLinked({_cts.Token(), cancellation->Token()})
                     : tasks::CancellationSource::CreateLinked({_cts.Token()});
    engine::Handle<engine::ParticleSystem> handle = single;
    try {
        co_await tasks::WaitWhile([handle] { return handle && handle->IsAlive(); }, linked.Token());
    } catch (const tasks::OperationCanceled&) {}
    linked.Dispose();
}

void VfxFactory::Dispose() {
    if (_cts.IsDisposed()) return;
    _cts.Cancel();
    _cts.Dispose();
    _idle.clear();
    _singles.clear();
    if (engine::GameObject* root = _root.Get(); root && !root->IsDestroying()) engine::Object::Destroy(root);
}

}  // namespace Game::FX
