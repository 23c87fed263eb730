/*
 * Sets up the joystick view once, at init: the configured path leads to a prefab, the prefab to a
 * copy in the scene, and the copy's JoystickView to a new entity, through which DeviceInputSystem
 * finds it. Each failed step logs and returns before the entity is created, so no entity is made
 * here without a view.
 */
#include "Game/Input/Ecs/Systems/CreateJoystickSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Input/Ecs/Components/JoystickViewReference.h"
#include "Game/Input/Providers/InputConfigsForEcs.h"
#include "Game/Input/View/JoystickView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/engine/GameObject.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/engine/Resources.h"

namespace Game::Input::Ecs::Systems {

CreateJoystickSystem::CreateJoystickSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _configs(group.GetService<Providers::InputConfigsForEcs>()) {}

void CreateJoystickSystem::Init() {
    if (!_configs) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No CreateJoystickConfig for the run: no joystick view");
        return;
    }
    const std::string& path = _configs->CreateJoystickConfig().JoystickView();
    // The run steers without a joystick view; a missing template only loses the visual.
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No joystick view template at " + path);
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    // The true argument extends the search to inactive objects, so a template may keep its view
    // switched off.
    auto* view = copy->GetComponentInChildren<View::JoystickView>(true);
    if (!view) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("The joystick template " + path + " has no JoystickView");
        // The copy is already in the scene; without this it would stay there with nothing
        // referring to it.
        engine::Object::Destroy(copy);
        return;
    }
    // NewEntity fills this in and returns the new component; only the component is used here.
    ecs::Entity entity = ecs::NullEntity;
    _aspect.Joystick.NewEntity(entity).View = view;
}

}  // namespace Game::Input::Ecs::Systems
