/*
 * Turns departure entities into tween sequences that run on after Run has returned. Depart reads
 * all it needs from the entity, switches the ship's physics, input, cooldowns and HUD off, then
 * queues delay, door and slide. The completion callback brings these back through a weak aspect, a
 * packed entity and a view handle, because any of them may be gone by then. The sequences are also
 * kept in a list, which Destroy uses to kill them.
 */
#include "Game/ShipDeparture/Ecs/Systems/ShipDepartureSystem.h"

#include <memory>
#include <utility>

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"
#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Common/Ecs/Components/InProgress.h"
#include "Game/Hud/Ecs/Components/ShowHUD.h"
#include "Game/MotherShip/Ecs/Components/MotherShipViewComponent.h"
#include "Game/MotherShip/View/MotherShipView.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDeparture.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureEndPosition.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureSettings.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureStartPosition.h"
#include "platform/ecs/World.h"
#include "platform/tween/TweenRunner.h"

namespace Game::ShipDeparture::Ecs::Systems {

using ::Ecs::Utils::EcsUtils;

ShipDepartureSystem::ShipDepartureSystem(ecs::World& world, ::Ecs::MainAspect& aspect,
                                         std::shared_ptr<Hud::Services::GameHUDController> hud)
    : _world(world), _aspect(aspect), _hud(std::move(hud)) {}

// Collects the entities before touching them, because adding InProgress while walking the iterator
// could change the set being walked.
void ShipDepartureSystem::Run() {
    if (_aspect.ShipDepartureIt.Empty()) return;
    std::vector<ecs::Entity> departures;
    for (const ecs::Entity entity : _aspect.ShipDepartureIt) departures.push_back(entity);
    for (const ecs::Entity entity : departures) {
        // Marked first: the sequence lasts many frames and must start once.
        _aspect.InProgress.Add(entity);
        Depart(entity);
    }
}

// Builds one sequence for each pair of mothership and ship that both have a view. Total length is
// the sum of the three steps: a delay of 0.5, a door time of 1 and a departure time of 2 complete
// at 3.5.
void ShipDepartureSystem::Depart(ecs::Entity departure) {
    const engine::Vector3 start = _aspect.ShipDepartureStartPosition.Get(departure).Value;
    const engine::Vector3 end = _aspect.ShipDepartureEndPosition.Get(departure).Value;
    // Copied by value, since the completion callback still needs the settings long after this call
    // has ended.
    const auto settings = _aspect.ShipDepartureSettings.Get(departure).Value;
    const tasks::CancellationToken sceneToken = _aspect.ShipDepartureSettings.Get(departure).SceneToken;
    // A scene already on its way out starts nothing it could not finish.
    if (sceneToken.IsCancellationRequested()) return;
    // A raw entity could be stale by the time the sequence completes; the packed form is checked
    // when it is unpacked.
    const ecs::PackedEntity packedDeparture = _world.PackEntity(departure);
    std::weak_ptr<::Ecs::MainAspect> weakAspect = _world.GetAspectShared<::Ecs::MainAspect>();

    for (const ecs::Entity motherShipEntity : _aspect.MotherShipIt) {
        auto* motherShip = _aspect.MotherShipView.Get(motherShipEntity).View.Get();
        for (const ecs::Entity shipEntity : _aspect.PlayerIt) {
            auto* ship = _aspect.Player.Get(shipEntity).View.Get();
            // Checked before anything is switched off, so a pair without views leaves input,
            // cooldowns and HUD untouched.
            if (!ship || !motherShip) continue;
            ship->NoPhysic(true);
            EcsUtils::CoreInputOn(_aspect, false);
            EcsUtils::CooldownsOn(_aspect, false);
            _hud->Draw(false);

            auto& runner = tween::TweenRunner::Current();
            tween::Sequence sequence = runner.CreateSequence();
            sequence.AppendInterval(settings.SequenceDelay);
            // The door moves only in y: closed at y 2 with a height of 3, it slides from 2 to 5
            // while x and z keep their closed values.
            if (auto* door = motherShip->Door()) {
                engine::Handle<engine::Transform> doorTransform = door->GetTransform();
                const engine::Vector3 closed = doorTransform->Position();
                const float height = motherShip->DoorHeight();
                auto open = runner.FromTo<float>(
                    [doorTransform, closed](float y) {
                        // The handle is resolved on each tick, so a door destroyed midway is
                        // skipped.
                        if (auto* t = doorTransform.Get()) t->SetPosition({closed.x, y, closed.z});
                    },
                    closed.y, closed.y + height, settings.OpenDoorDuration);
                open.SetEase(tween::Ease::OutQuad);
                sequence.Append(open);
            } else {
                // Without a door the same time still passes, so the slide starts at the same
                // moment either way.
                sequence.AppendInterval(settings.OpenDoorDuration);
            }
            engine::Handle<engine::Transform> root = ship->MainRoot();
            auto slide = runner.FromTo<engine::Vector3>(
                [root](engine::Vector3 p) {
                    if (auto* t = root.Get()) t->SetPosition(p);
                },
                start, end, settings.DepartureDuration);
            slide.SetEase(tween::Ease::OutQuad);
            sequence.Append(slide);
            // Linear over the whole sequence leaves the OutQuad easing of the door and the slide
            // undistorted.
            sequence.SetEase(tween::Ease::Linear);
            sequence.SetLoops(1);
            // The scene's end kills the sequence before its next tick, callbacks and all.
            sequence.SetLink([sceneToken] { return !sceneToken.IsCancellationRequested(); });
            engine::Handle<Player::View::PlayerView> shipHandle = ship;
            // Runs when the slide has ended; the world may have been torn down meanwhile, so it is
            // checked before any component is touched.
            sequence.OnComplete([weakAspect, packedDeparture, shipHandle, settings] {
                auto aspect = weakAspect.lock();
                ecs::World* world = aspect ? aspect->GetWorld() : nullptr;
                if (!world || world->IsDestroyed()) return;
                if (auto* view = shipHandle.Get()) {
                    // The body is synced while physics is still off, since the slide moved the
                    // root by tween; only then does physics take over again.
                    view->SyncBody();
                    view->NoPhysic(false);
                }
                ecs::Entity hud = ecs::NullEntity;
                // NewEntity writes the new entity into `hud`, which then receives the fade
                // duration.
                aspect->ShowHUD.NewEntity(hud);
                aspect->Duration.Add(hud).Value = settings.HUDFadeDuration;
                EcsUtils::CoreInputOn(*aspect, true);
                EcsUtils::CooldownsOn(*aspect, true);
                ecs::Entity entity = ecs::NullEntity;
                // Unpack fails if the departure entity no longer exists, and the tag may already
                // have been removed; both cases are skipped.
                if (packedDeparture.Unpack(*world, entity) && aspect->ShipDeparture.Has(entity))
                    aspect->ShipDeparture.Remove(entity);
            });
            _sequences.push_back(sequence);
        }
    }
}

// Kills every sequence started by this system, so none keeps moving transforms after the systems
// are gone.
void ShipDepartureSystem::Destroy() {
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
}

}  // namespace Game::ShipDeparture::Ecs::Systems
