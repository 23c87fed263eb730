#pragma once

#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Camera::View {

/// A fresh copy of the template at `path` and its `TView`; null after logging when the
/// template is missing or carries no such view.
template <class TView>
TView* CopyCameraTemplate(const std::string& path) {
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No camera template at " + path);
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    auto* view = copy->GetComponentInChildren<TView>(true);
    if (!view) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("The camera template " + path + " has the wrong view");
        engine::Object::Destroy(copy);
    }
    return view;
}

}  // namespace Game::Camera::View
