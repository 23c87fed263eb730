#pragma once

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Meta::Dialogues::Pools {

/// Copies of the dialogue window's template, parked under "[DialogueWindow_ROOL]".
class DialogueWindowPool final : public Utils::Pools::BaseObjectPool<View::DialogueWindow> {
public:
    static constexpr const char* RootName = "[DialogueWindow_ROOL]";

    explicit DialogueWindowPool(std::shared_ptr<engine::Prefab> prefab)
        : Utils::Pools::BaseObjectPool<View::DialogueWindow>(std::move(prefab)) {}

    /// A warm-up needs the scene's cancellation source, handed over when the pool is bound.
    bool CanPreload() const { return Cts().has_value(); }
};

}  // namespace Meta::Dialogues::Pools
