/*
 * Serves a global map that does not exist until a test calls Build, so both the mapless and the
 * ready state can be checked. Build creates the view and its root, then raises the ready event;
 * until then Root gives null and the map counts as not created.
 */
#pragma once

#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "platform/engine/GameObject.h"

namespace NotificationTests {

/// A built map (or none): a map view with its planets' root, nothing else.
class FakeGlobalMap final : public Meta::GlobalMap::Services::IGlobalMapService {
public:
    /// Makes the map view with its root at `at`, then says the map is ready.
    void Build(engine::Vector3 at = {}) {
        auto* object = engine::GameObject::Create("GlobalMap");
        view = object->AddComponent<Meta::GlobalMap::View::GlobalMapView>();
        auto* root = engine::GameObject::Create("Planets");
        root->GetTransform()->SetParent(object->GetTransform(), false);
        root->GetTransform()->SetPosition(at);
        view->rootTransform = root->GetTransform();
        // Raised last, so a listener that asks for Root or the view from its handler gets the
        // finished map.
        mapReady.Raise();
    }
    engine::Transform* Root() const { return view ? view->RootTransform() : nullptr; }

    bool IsPlanetViewsCreated() const override { return view != nullptr; }
    core::Event<>& OnMapReady() override { return mapReady; }
    engine::Vector2 GetGlobalMapSize() const override { return {30.f, 30.f}; }
    Meta::GlobalMap::View::GlobalMapView* GetGlobalMap() const override { return view; }
    Meta::GlobalMap::View::GlobalMapPlanetView* GetGlobalMapPlanetView(const std::string&) const override {
        return nullptr;
    }
    std::optional<engine::Vector3> GetPlanetPosition(const std::string&) const override { return std::nullopt; }
    void RemovePlanetView(const std::string&) override {}
    tasks::Task<> Initialize() override { return tasks::Task<>::Completed(); }

    // Null means not built; IsPlanetViewsCreated and Root both read this one pointer.
    Meta::GlobalMap::View::GlobalMapView* view = nullptr;
    core::Event<> mapReady;
};

}  // namespace NotificationTests
