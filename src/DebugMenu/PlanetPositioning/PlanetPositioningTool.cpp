/*
 * Turns planet views into polar records and back. Gathering reads each view's position and scale,
 * turns the position into a rounded distance and angle around the mothership, and stores the
 * result in _resultData. Saving copies those records into the global map config, while creating
 * replaces the children of root with new views made from them. Both gathering and creating end in
 * RepositionPlanetsByData, which writes the records onto the views. The records are the shared
 * state, so they must be filled before a save or a rebuild has anything to work on.
 */
#include "DebugMenu/PlanetPositioning/PlanetPositioningTool.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace DebugMenu::PlanetPositioning {

namespace {

using Meta::GlobalMap::View::GlobalMapPlanetView;

constexpr double kPi = 3.14159265358979323846;

void Log(const std::string& text) { core::Log(core::LogLevel::Info, "engine", text); }
void LogError(const std::string& text) { core::Log(core::LogLevel::Error, "engine", text); }

// As numbers print in the editor's console: no trailing zeros.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string ToString(const engine::Vector3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

}  // namespace

// Uses x and y only; z has no effect. A planet exactly at the center gives angle 0, since atan2(0,
// 0) is 0.
int PlanetPositioningTool::AngleOf(const engine::Vector3& planet, const engine::Vector3& center) {
    const double degrees = std::atan2(planet.y - center.y, planet.x - center.x) * 180.0 / kPi;
    // The default rounding mode rounds halves to even.
    int angle = static_cast<int>(std::nearbyint(degrees));
    // atan2 covers -180 to 180, so the lower half turn is shifted up: a planet straight below the
    // center gives -90 and becomes 270. The shift follows the rounding, so -0.4 rounds to 0 and
    // stays 0 instead of turning into 360.
    if (angle < 0) angle += 360;
    return angle;
}

float PlanetPositioningTool::DistanceOf(const engine::Vector3& planet, const engine::Vector3& center) {
    // Halves go to the even neighbour: a squared length of 6.25 gives 2.5 and rounds to 2, while
    // 12.25 gives 3.5 and rounds to 4.
    return static_cast<float>(std::nearbyint(std::sqrt((planet - center).SqrMagnitude())));
}

void PlanetPositioningTool::SavePlanetPositioningData() {
    GatherPlanetDataInternal();
    SavePlanetPositioningDataInternal();
}

std::vector<std::shared_ptr<engine::Sprite>> PlanetPositioningTool::ResourceIcons(const std::string& planetId) const {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    // Both databases are needed, one for the shares and one for the items, so lacking either gives
    // an empty list.
    if (!idleResourceMiningDatabase || !itemsDatabase) return icons;
    // A planet the database lacks is reported by its lookup and gets no icons.
    const auto* mining = idleResourceMiningDatabase->GetPlanetData(planetId);
    if (!mining) return icons;
    // Icons keep the order of the shares. A share whose item is not found is skipped, so the list
    // can be shorter than itemsPercentages.
    for (const auto& share : mining->itemsPercentages)
        if (const auto item = itemsDatabase->GetItem(share.itemId))
            icons.push_back(engine::SpriteLibrary::Get(item->Icon()));
    return icons;
}

void PlanetPositioningTool::GatherPlanetDataInternal() {
    const auto views = GetGameObject()->GetComponentsInChildren<GlobalMapPlanetView>();
    // Returning before the clear keeps the records of the previous gather.
    if (views.empty()) {
        LogError("No planets found");
        return;
    }
    _resultData.clear();
    // Without a mothership the planets are measured from the zero point.
    const engine::Vector3 center = motherShipRoot ? motherShipRoot->Position() : engine::Vector3::Zero();
    for (auto* view : views) {
        const engine::Vector3 position = view->planetTransform ? view->planetTransform->Position() : engine::Vector3{};
        const float distance = DistanceOf(position, center);
        const int angle = AngleOf(position, center);
        // Only x is read, because the scale is kept as one number and written back to all three
        // axes.
        const float rootScale = view->planetRootTransform ? view->planetRootTransform->LocalScale().x : 1.f;
        const std::string id = view->PlanetId();
        auto icons = ResourceIcons(id);
        // The first view with an ID wins; later ones get no record and so are not repositioned
        // either.
        const bool known = std::any_of(_resultData.begin(), _resultData.end(),
                                       [&id](const PlanetPositioningData& record) { return record.PlanetId() == id; });
        if (known) {
            Log("Planet with ID: " + id + " already exists in the list");
            continue;
        }
        _resultData.emplace_back(id, distance, angle, view, rootScale, std::move(icons));
        Log("Planet ID: " + id + ", Distance: " + Number(distance) + ", Angle: " + std::to_string(angle));
    }
    Log("Gathered " + std::to_string(_resultData.size()) + " planets");
    // Gathering also moves the views, since the rounded values are applied at once: with the
    // center at zero, a planet at distance 9.7 and 44.6 degrees lands at 10 and 45.
    RepositionPlanetsByData();
}

void PlanetPositioningTool::SavePlanetPositioningDataInternal() {
    if (_resultData.empty()) {
        LogError("No planets found to save");
        return;
    }
    if (!globalMapConfig) return;
    std::vector<Meta::GlobalMap::Data::GlobalMapPlanetData> planets;
    planets.reserve(_resultData.size());
    for (const auto& record : _resultData) planets.push_back(record.Data());
    globalMapConfig->ValidateGlobalMapPlanetData(planets);
}

void PlanetPositioningTool::RepositionPlanetsByData() {
    for (const auto& record : _resultData) {
        auto* view = record.PlanetView();
        if (!view) {
            LogError("Planet view for ID " + record.PlanetId() + " is missing");
            continue;
        }
        const double radians = record.Angle() * kPi / 180.0;
        const float distance = record.DistanceFromCenter();
        engine::Vector3 position{};
        if (auto* planet = view->planetTransform.Get()) {
            // The current position is read first so that z survives; only x and y come from the
            // record. Distance 10 at 90 degrees gives x of about 0 and y of 10.
            position = planet->Position();
            position.x = static_cast<float>(distance * std::cos(radians));
            position.y = static_cast<float>(distance * std::sin(radians));
            planet->SetPosition(position);
        }
        const float scale = record.PlanetRootScale();
        if (auto* planetRoot = view->planetRootTransform.Get()) planetRoot->SetLocalScale({scale, scale, scale});
        Log("Repositioned Planet ID: " + record.PlanetId() + " to Position: " + ToString(position));
    }
}

void PlanetPositioningTool::CreatePlanetsFromData() {
    if (auto* parent = root.Get())
        while (parent->ChildCount() > 0) {
            // Every child now: a later child's destruction must not wait for the frame's end.
            const std::vector<engine::Transform*> children = parent->Children();
            // Walks the copied list, because destroying a child changes the parent's own.
            for (auto* child : children) engine::Object::DestroyImmediate(child->GetGameObject());
        }
    const auto prefab = config ? config->Prefab() : nullptr;
    for (auto& record : _resultData) {
        if (!prefab) break;
        auto* planet = engine::Object::Instantiate(*prefab, root.Get());
        auto* view = planet ? planet->GetComponent<GlobalMapPlanetView>() : nullptr;
        if (!view) continue;
        view->InitializePlanetData(record.Data());
        view->UpdateIsLocked(false);
        // The record must point at the new view before the final RepositionPlanetsByData, which
        // finds the view to move through the record.
        record.SetPlanetView(view);
    }
    RepositionPlanetsByData();
}

}  // namespace DebugMenu::PlanetPositioning
