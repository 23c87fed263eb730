#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <utility>

namespace UI::Notifications {

class RisingNotificationPools {
public:
    /// A pool of notifications over `prefab` whose idle views wait under a new inactive
    /// object named `rootName`, so views warming up or waiting are not drawn at the origin.
    template <class TPool>
    static std::shared_ptr<TPool> Create(std::shared_ptr<engine::Prefab> prefab, const char* rootName) {
        auto pool = std::make_shared<TPool>(std::move(prefab));
        auto* root = engine::GameObject::Create(rootName);
        root->SetActive(false);
        pool->SetParent(root->GetTransform());
        return pool;
    }
};

}  // namespace UI::Notifications
