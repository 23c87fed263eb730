/*
 * Places and turns the shuttle markers on the global map from saved flight progress. Initialize
 * waits for the map and then makes one root object; until that root exists, Tick does nothing.
 * After that a frame walks the profile's mining data, takes a marker per planet from the factory,
 * and computes position and rotation from the same progress value. No flight state is kept between
 * frames, so a marker lands in the right place after a pause or a load. The static methods hold
 * the geometry and depend on their arguments alone.
 */
#include "Meta/Shuttles/Services/ShuttleProgressViewMover.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Factories/ShuttleProgressViewFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Services {

namespace {

// The blend of two turns along the shorter way, normalised.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    // A quaternion and its negative are the same turn. A negative dot means the two lie on
    // opposite sides, and blending them as they are would swing the long way round.
    if (engine::Quaternion::Dot(a, b) < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    // A straight blend shortens the quaternion: halfway between two perpendicular ones the length
    // is about 0.71, so it must be normalised to be a rotation again.
    return engine::Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
        .Normalized();
}

}  // namespace

ShuttleProgressViewMover::ShuttleProgressViewMover(
    std::shared_ptr<Configs::ShuttlesConfig> config, std::shared_ptr<Factories::ShuttleProgressViewFactory> factory,
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _config(std::move(config)), _factory(std::move(factory)), _globalMap(std::move(globalMap)),
      _profile(std::move(profile)) {
    if (!_config || !_factory || !_globalMap || !_profile)
        throw std::invalid_argument("ShuttleProgressViewMover is missing a dependency");
}

ShuttleProgressViewMover::~ShuttleProgressViewMover() = default;

void ShuttleProgressViewMover::Initialize() {
    // The callback captures this, so the subscription is held in a member. When the map is already
    // there, CreateRoot runs inside this call.
    _mapReady = _globalMap->WhenMapReady([this] { CreateRoot(); });
}

void ShuttleProgressViewMover::CreateRoot() {
    _mapReady.Reset();
    // A live root is kept, so a repeated call does not add a second one and strand the markers
    // under the first.
    if (_root.Get()) return;
    auto* map = _globalMap->GetGlobalMap();
    // Without a map the parent is null and the root is still made, just not under the map.
    auto* parent = map ? map->RootTransform() : nullptr;
    auto* root = engine::GameObject::Create(GlobalMapRootName)->GetTransform();
    root->SetParent(parent, false);
    root->SetLocalRotation(engine::Quaternion::Identity());
    root->SetLocalScale({1.f, 1.f, 1.f});
    // The root sits exactly at its parent's origin. This matters beyond tidiness: its world
    // position is passed to the path as the mothership end of the trips.
    root->SetLocalPosition(engine::Vector3());
    _root = root;
}

void ShuttleProgressViewMover::Tick() {
    if (!_root.Get()) return;
    UpdateMiningProgressViews();
    UpdateProgressViewsActivity();
}

// Works in world positions, read anew each frame, so markers follow a map or planet that moves. A
// planet lacking mining progress, a marker, a path or a live view is skipped without stopping the
// others.
void ShuttleProgressViewMover::UpdateMiningProgressViews() {
    auto* root = _root.Get();
    const float toPlanet = _config->ProgressValueToPlanetPosition();
    const float startTurn = _config->ProgressValueToStartTurnToStart();
    const float endTurn = _config->ProgressValueToEndTurnToStart();
    for (const auto& planet : _profile->PlanetMiningDatas()) {
        if (!planet || !planet->MiningProgressData()) continue;
        const std::string& planetId = planet->PlanetId();
        // Asked for before the path is checked, so a planet without a path still gets its marker.
        auto* marker = _factory->GetViewToPlanet(planetId, root);
        if (!marker) continue;
        // Logged by the config; the marker then waits at the mothership.
        const auto* path = _config->GetShuttlePlanetMovementData(planetId);
        if (!path) continue;
        auto* planetView = _globalMap->GetGlobalMapPlanetView(planetId);
        auto* planetTransform = planetView ? planetView->planetTransform.Get() : nullptr;
        if (!planetTransform) continue;
        const engine::Vector3 start = path->GetStartPosition(root->Position());
        const engine::Vector3 target = path->GetTargetPosition(planetTransform->Position());
        const float progress = planet->MiningProgressData()->LastFlightProgress();
        MoveProgressView(*marker->GetTransform(), start, target, progress, toPlanet);
        RotateProgressView(*marker->GetTransform(), start, target, progress, startTurn, endTurn);
    }
}

// Passes on the same list the placing loop walked, unfiltered: null entries and planets without
// mining progress are still in it.
void ShuttleProgressViewMover::UpdateProgressViewsActivity() {
    _factory->UpdateActiveToPlanets(_profile->PlanetMiningDatas());
}

// Splits progress at toPlanet into two legs and turns each into a 0 to 1 share of the way. With
// toPlanet 0.5, progress 0.25 gives t 0.5, halfway out; progress 0.75 gives (0.75 - 0.5) / 0.5 =
// 0.5, halfway back. At exactly 0.5 the return leg begins with t 0, which is the target, so the
// legs meet without a jump.
engine::Vector3 ShuttleProgressViewMover::MovedPosition(engine::Vector3 start, engine::Vector3 target, float progress,
                                                        float toPlanet) {
    const bool outbound = IsMovingToPlanet(progress, toPlanet);
    // A mark of 0 or less: the marker is always on its way back, at the start.
    float t = toPlanet > 0.f ? (outbound ? progress : progress - toPlanet) / toPlanet : 1.f;
    // Keeps the marker on the segment between start and target when progress runs past the end of
    // a leg.
    t = engine::Mathf::Clamp01(t);
    return outbound ? start + (target - start) * t : target + (start - target) * t;
}

// Looks along the forward axis and uses the flight direction as up, so the sprite stays flat to
// the map and its up axis points where it flies. Between the two marks it blends from out to back:
// with marks 0.4 and 0.6, progress 0.45 gives f = 0.25.
engine::Quaternion ShuttleProgressViewMover::TurnedRotation(engine::Vector3 start, engine::Vector3 target,
                                                            float progress, float startTurn, float endTurn) {
    const engine::Quaternion out = engine::Quaternion::LookRotation(engine::Vector3::Forward(), target - start);
    const engine::Quaternion back = engine::Quaternion::LookRotation(engine::Vector3::Forward(), start - target);
    if (progress < startTurn) return out;
    if (progress > endTurn) return back;
    // Equal marks get here only when progress equals them both; the check avoids dividing zero by
    // zero.
    const float f = startTurn == endTurn ? 0.f : engine::Mathf::Clamp01((progress - startTurn) / (endTurn - startTurn));
    return Nlerp(out, back, f);
}

void ShuttleProgressViewMover::MoveProgressView(engine::Transform& marker, engine::Vector3 start,
                                                engine::Vector3 target, float progress, float toPlanet) {
    marker.SetPosition(MovedPosition(start, target, progress, toPlanet));
}

void ShuttleProgressViewMover::RotateProgressView(engine::Transform& marker, engine::Vector3 start,
                                                  engine::Vector3 target, float progress, float startTurn,
                                                  float endTurn) {
    marker.SetRotation(TurnedRotation(start, target, progress, startTurn, endTurn));
}

}  // namespace Meta::Shuttles::Services
