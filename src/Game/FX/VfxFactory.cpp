/*
 * Lends out pooled effect instances and takes them back on a timer. Initialize builds the pools; a
 * timed play then goes through RentAt, which places an instance, and PlayAndReturn and ReturnVfx,
 * which start it, wait out its lifetime and give it back. Single plays skip that timer: SingleAt
 * keeps a rented instance per id in _singleVfx until StopSingleVfx drops it. The cancellation
 * source _cts both ends pending returns and marks the factory as disposed.
 */
#include "Game/FX/VfxFactory.h"

#include <stdexcept>
#include <string>

#include "Game/FX/View/ChangeableColorVfx.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Waits.h"

namespace Game::FX {

namespace {

constexpr int kVfxIdCount = static_cast<int>(kVfxIdNames.size());
constexpr std::size_t kPrewarmCapacity = 128;
// Far behind everything the cameras look at.
constexpr engine::Vector3 kPrewarmPosition{0.f, 0.f, -1000.f};

// Used in error messages; an id without a listed name is shown as its bare number.
std::string NameOf(VfxId id) {
    const std::string number = std::to_string(static_cast<int>(id));
    for (const auto& [name, value] : kVfxIdNames)
        if (value == id) return std::string(name) + " (" + number + ")";
    return number;
}

// A template made for Register without a PoolableFx: its first particle system plays.
std::shared_ptr<engine::Prefab> WithPoolableFx(std::shared_ptr<engine::Prefab> effect) {
    auto inner = std::move(effect);
    const std::string path = inner->Path();
    // The wrapper keeps the inner prefab alive through its capture and runs for each copy built,
    // so the component is added per instance.
    return std::make_shared<engine::Prefab>(path, [inner](engine::GameObject& root) {
        inner->Build(root);
        // An authored PoolableFx stays as it is, with its own prewarm count.
        if (root.GetComponent<View::PoolableFx>()) return;
        auto* poolable = root.AddComponent<View::PoolableFx>();
        poolable->vfx = root.GetComponentInChildren<engine::ParticleSystem>(true);
        // Zero makes PrewarmPool discard its probe copy and start with an empty pool.
        poolable->prewarmCount = 0;
    });
}

// Unity's `transform.up = v`.
engine::Quaternion UpAlong(engine::Vector3 upVector) {
    // Up turned to (1, 0, 0) is a quarter turn about z.
    return engine::Quaternion::FromToRotation(engine::Vector3::Up(), upVector);
}

}  // namespace

VfxFactory::VfxFactory() : VfxFactory(std::make_shared<Configs::VfxServiceConfig>()) {}

// A null config becomes an empty one, so the other methods use _config without a null check.
VfxFactory::VfxFactory(std::shared_ptr<Configs::VfxServiceConfig> config)
    : _config(config ? std::move(config) : std::make_shared<Configs::VfxServiceConfig>()) {
    _vfxPools.reserve(kVfxIdCount);
    _prewarmTemp.reserve(kPrewarmCapacity);
}

VfxFactory::~VfxFactory() { Dispose(); }

void VfxFactory::Initialize() {
    if (_initialized) return;
    // Set before the work starts: PrewarmPool calls Root(), which calls Initialize again, and this
    // flag ends that recursion. The root must also exist before prewarming, since the copies are
    // parented to it.
    _initialized = true;
    _root = engine::GameObject::Create(VFX_ROOT);
    PrewarmAllVfx();
}

void VfxFactory::PrewarmAllVfx() {
    for (const Configs::VfxData& data : _config->VFXData()) PrewarmPool(data.id, data.vfx);
    for (const Configs::VfxData& data : _registered) {
        // Erasing an id without a pool does nothing, so kinds that exist just through Register
        // take the same path.
        _vfxPools.erase(data.id);  // Register replaces a configured kind
        PrewarmPool(data.id, data.vfx);
    }
    _registered.clear();
}

void VfxFactory::PrewarmPool(VfxId id, const std::shared_ptr<engine::Prefab>& poolable) {
    if (_vfxPools.count(id))
        throw std::invalid_argument("VfxFactory: an item with the same key has already been added. Key: " + NameOf(id));
    auto pool = std::make_unique<Pool>(poolable);
    _prewarmTemp.clear();
    // The count is on the template's PoolableFx: a first copy is made to read it.
    View::PoolableFx* first = pool->Rent();
    const int count = first->PrewarmCount();
    if (count <= 0) {
        // The probe copy is destroyed rather than returned, leaving nothing idle in the pool.
        engine::Object::DestroyImmediate(first->GetGameObject());
    } else {
        _prewarmTemp.push_back(first);
        // The first copy counts towards the total: a count of 5 rents four more.
        for (int i = 1; i < count; ++i) _prewarmTemp.push_back(pool->Rent());
    }
    for (View::PoolableFx* instance : _prewarmTemp) {
        instance->GetTransform()->SetParent(Root(), true);
        instance->GetTransform()->SetPosition(kPrewarmPosition);
    }
    // Returned in a separate pass after the renting is done; a copy returned earlier could be
    // handed out again by the next Rent, and the pool would end up with fewer than count
    // instances.
    for (View::PoolableFx* instance : _prewarmTemp) pool->Return(instance);
    _prewarmTemp.clear();
    // Stored last, so a failure while making copies leaves no half-filled pool under this id.
    _vfxPools.emplace(id, std::move(pool));
}

void VfxFactory::Register(VfxId id, std::shared_ptr<engine::Prefab> effect) {
    if (!effect) throw std::invalid_argument("VfxFactory.Register: parameter 'effect' is null");
    auto poolable = WithPoolableFx(std::move(effect));
    if (!_initialized) {
        // Before initialisation the template is just queued, and a later call for the same id
        // replaces the earlier one.
        std::erase_if(_registered, [id](const Configs::VfxData& d) { return d.id == id; });
        _registered.push_back({id, std::move(poolable)});
        return;
    }
    // The old pool has to go first, because PrewarmPool throws for an id that already has one.
    _vfxPools.erase(id);
    PrewarmPool(id, poolable);
}

engine::Transform* VfxFactory::Root() {
    Initialize();
    engine::GameObject* root = _root.Get();
    // The handle yields null once the root object is destroyed, and so does this method.
    return root ? root->GetTransform() : nullptr;
}

VfxFactory::Pool& VfxFactory::PoolOf(VfxId id) {
    Initialize();
    auto found = _vfxPools.find(id);
    if (found == _vfxPools.end())
        throw std::out_of_range("VfxFactory: no effect is configured for VfxId " + NameOf(id));
    return *found->second;
}

// Does not initialise the factory, so the answer is 0 before Initialize as well as for an unknown
// id.
int VfxFactory::IdleCount(VfxId id) const {
    auto found = _vfxPools.find(id);
    return found == _vfxPools.end() ? 0 : found->second->Count();
}

View::PoolableFx* VfxFactory::RentAt(VfxId id, engine::Vector3 position) {
    // Tested first, so a disposed factory neither initialises itself nor rents. The pool lookup
    // then comes before the main loop test, so an unknown id throws even where no loop runs.
    if (_cts.IsCancellationRequested()) throw tasks::OperationCanceled();
    Pool& pool = PoolOf(id);
    // Without a main loop nothing would ever give it back.
    if (!tasks::Scheduler::Current()) return nullptr;
    View::PoolableFx* vfx = pool.Rent();
    engine::Transform* transform = vfx->GetTransform();
    transform->SetParent(Root(), true);
    transform->SetPosition(position);
    return vfx;
}

tasks::Task<void> VfxFactory::PlayAndReturn(VfxId id, View::PoolableFx* vfx) {
    // Play runs during this call, not after a wait; the returned task covers just the delay and
    // the return.
    vfx->Play();
    // The largest start lifetime: the longest any particle of it lives.
    const float delay = vfx->VFX() ? vfx->VFX()->Main().startLifetime : 0.f;
    return ReturnVfx(id, vfx, delay);
}

tasks::Task<void> VfxFactory::ReturnVfx(VfxId id, View::PoolableFx* vfx, float delay) {
    // The instance may be destroyed during the wait, so a handle is kept across it instead of
    // relying on the raw pointer.
    engine::Handle<View::PoolableFx> instance(vfx);
    // With a longest lifetime of 0.9 the instance goes back after 0.9 scaled seconds. Cancellation
    // leaves the coroutine here, so the return below is skipped.
    co_await tasks::Delay(delay, tasks::TimeKind::Scaled, _cts.Token());
    // Gone with its scene meanwhile: nothing to give back.
    if (!instance || instance->IsDestroying() || instance->GetGameObject()->IsDestroying()) co_return;
    // Looked up after the wait because Register may have replaced the pool meanwhile; a reference
    // taken earlier would dangle.
    auto found = _vfxPools.find(id);
    if (found != _vfxPools.end()) found->second->Return(instance.Get());
}

tasks::Task<void> VfxFactory::PlayVfx(VfxId id, engine::Vector3 position) {
    View::PoolableFx* vfx = RentAt(id, position);
    if (!vfx) co_return;
    co_await PlayAndReturn(id, vfx);
}

tasks::Task<void> VfxFactory::PlayVfxWithRotation(VfxId id, engine::Vector3 position, const engine::Transform* target) {
    View::PoolableFx* vfx = RentAt(id, position);
    if (!vfx) co_return;
    engine::Vector3 direction{};
    if (target) {
        direction = target->Position() - position;
        // Very short vectors count as no direction, which avoids dividing by a length near zero.
        // From the origin, a target at (3, 4, 0) gives (0.6, 0.8, 0).
        direction = direction.Magnitude() > 1e-5f ? direction.Normalized() : engine::Vector3{};
    }
    // A pooled instance keeps the turn of its last play unless it is set every time.
    vfx->GetTransform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::Forward(), direction));
    co_await PlayAndReturn(id, vfx);
}

tasks::Task<void> VfxFactory::PlayChangeableColorVfx(VfxId id, engine::Vector3 position,
                                                     std::vector<engine::Color> color) {
    View::PoolableFx* vfx = RentAt(id, position);
    if (!vfx) co_return;
    // An instance without the component still plays, with the colours it already has. The vector
    // is taken by value, so it belongs to the coroutine and does not depend on the caller's copy.
    if (auto* changeable = vfx->GetGameObject()->GetComponent<View::ChangeableColorVfx>())
        changeable->SetupColors(color);
    co_await PlayAndReturn(id, vfx);
}

tasks::Task<void> VfxFactory::PlayVfx(VfxId id, engine::Vector3 position, engine::Vector3 upVector) {
    View::PoolableFx* vfx = RentAt(id, position);
    if (!vfx) co_return;
    vfx->GetTransform()->SetRotation(UpAlong(upVector));
    co_await PlayAndReturn(id, vfx);
}

tasks::Task<void> VfxFactory::PlayVfx(VfxId id, engine::Vector3 position, engine::Vector3 upVector,
                                      engine::Vector3 scale) {
    View::PoolableFx* vfx = RentAt(id, position);
    if (!vfx) co_return;
    vfx->GetTransform()->SetRotation(UpAlong(upVector));
    vfx->GetTransform()->SetLocalScale(scale);
    co_await PlayAndReturn(id, vfx);
}

View::PoolableFx* VfxFactory::SingleAt(VfxId id, engine::Vector3 position) {
    // Called before _singleVfx is touched, so an id without a pool throws without leaving an empty
    // entry in the map.
    Pool& pool = PoolOf(id);
    engine::Handle<View::PoolableFx>& single = _singleVfx[id];
    // The handle is empty for a new id and after the instance was destroyed; both cases rent
    // another one.
    if (!single) single = pool.Rent();
    View::PoolableFx* vfx = single.Get();
    vfx->GetTransform()->SetParent(Root(), true);
    vfx->GetTransform()->SetPosition(position);
    return vfx;
}

void VfxFactory::PlaySingleVfx(VfxId id, engine::Vector3 position) {
    View::PoolableFx* vfx = SingleAt(id, position);
    // Still showing particles counts as playing: a second call only moves it.
    if (!vfx->VFX() || !vfx->VFX()->IsAlive()) vfx->Play();
}

tasks::Task<void> VfxFactory::PlaySingleVfxAsync(VfxId id, engine::Vector3 position,
                                                 tasks::CancellationToken cancellationToken) {
    // PlaySingleVfx has no disposal test of its own, so this one makes the task fail after
    // Dispose.
    if (_cts.IsCancellationRequested()) throw tasks::OperationCanceled();
    PlaySingleVfx(id, position);
    if (!tasks::Scheduler::Current()) co_return;
    // A copy of the handle, so StopSingleVfx can erase the map entry during the wait; the task
    // then goes on until the remaining particles are gone.
    engine::Handle<View::PoolableFx> single = _singleVfx[id];
    // Named, not written in the awaiting statement: g++ 12 destroys the captures of a
    // lambda made there twice (scripts/check-awaits.sh rejects it).
    auto playing = [single] { return single && single->VFX() && single->VFX()->IsAlive(); };
    co_await tasks::WaitWhile(playing, cancellationToken);
}

tasks::Task<void> VfxFactory::PlaySingleVfxAsync(VfxId id, engine::Vector3 position,
                                                 const tasks::CancellationSource& cancellation) {
    // The token is taken before the task is returned, so the wait holds no reference to the
    // caller's source.
    return PlaySingleVfxAsync(id, position, cancellation.Token());
}

void VfxFactory::StopSingleVfx(VfxId id) {
    auto found = _singleVfx.find(id);
    if (found == _singleVfx.end()) return;
    // Copied out first, since erasing the entry invalidates `found`.
    engine::Handle<View::PoolableFx> single = found->second;
    _singleVfx.erase(found);
    if (single) single->Stop();
}

// Bypasses RentAt, so no parent or position is set here and no timed return is started.
View::PoolableFx* VfxFactory::Spawn(VfxId id) { return PoolOf(id).Rent(); }

void VfxFactory::ReturnPoolableVfx(VfxId id, View::PoolableFx* vfx) { PoolOf(id).Return(vfx); }

void VfxFactory::Dispose() {
    // Makes a repeated call harmless: the destructor calls this too, possibly after an explicit
    // Dispose.
    if (_cts.IsCancellationRequested() || _cts.IsDisposed()) return;
    _cts.Cancel();
}

}  // namespace Game::FX
