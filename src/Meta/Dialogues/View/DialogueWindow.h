#pragma once

#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/Handle.h"

namespace engine::ui {
class RectTransform;
}

namespace Meta::Dialogues::View {

class DialogueView;

/// A pooled window that holds one dialogue view; it comes out of the pool with its
/// content hidden.
class DialogueWindow : public Utils::Pools::PoolableObject {
public:
    engine::Handle<DialogueView> dialogue;

    DialogueView* Dialogue() const { return dialogue.Get(); }
    /// Lets touches through `rect` to what lies under the window.
    void AddRaycastHole(engine::ui::RectTransform* rect);
    void ClearRaycastHoles();

protected:
    void OnEnable() override;
};

}  // namespace Meta::Dialogues::View
