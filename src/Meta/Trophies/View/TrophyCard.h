#pragma once

#include "Utils/Pools/PoolableObject.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class RectTransform;
}
namespace Meta::Trophies::Pools {
class TrophyCardPool;
}

namespace Meta::Trophies::View {

/// One available trophy of the trophy window: its id, picture, reward text and the button
/// that collects it. Pooled; the card knows the pool it goes back to.
class TrophyCard : public Utils::Pools::PoolableObject {
public:
    // Template set-up.
    engine::Handle<engine::ui::Text> id;
    engine::Handle<engine::ui::Text> content;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Button> collectButton;

    /// The pool that owns the card; the window returns the card there.
    std::weak_ptr<Pools::TrophyCardPool> Pool;

    const std::string& TrophyId() const { return _trophyId; }
    /// Keeps the id and shows "ID: " and it.
    void SetId(const std::string& trophyId);
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetContent(const std::string& text);
    void SetParent(engine::ui::RectTransform* parent);

    /// Raised with the card when its button is tapped.
    core::Event<TrophyCard&>& OnCollectRequest() { return _onCollectRequest; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string _trophyId;
    std::optional<engine::ui::UiEvent<>::ListenerId> _click;
    core::Event<TrophyCard&> _onCollectRequest;
};

}  // namespace Meta::Trophies::View
