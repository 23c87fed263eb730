#pragma once

#include "platform/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Meta::RecipeExecution::View {

class CraftFeatureTabs;

/// The inventory, melting and crafting tab row, as the crafting and inventory popups show it.
class CraftFeatureTabsTemplate {
public:
    static CraftFeatureTabs* Build(engine::GameObject& parent, engine::Vector2 position);
};

}  // namespace Meta::RecipeExecution::View
