/*
 * Places the label at the given point with a z of 0, then hands the icon sprite and the text to
 * the inherited Play, along with a callback that reports this view back to the caller.
 */
#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationView.h"

#include "platform/engine/Handle.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"

#include <utility>

namespace Meta::ResourceAddingNotifications::View {

void ResourceAddingNotificationView::Show(const std::string& iconSprite, const std::string& countText,
                                          engine::Vector2 startPosition,
                                          std::function<void(IResourceAddingNotificationView&)> onComplete) {
    GetTransform()->SetPosition({startPosition.x, startPosition.y, 0.f});
    engine::Handle<ResourceAddingNotificationView> self(this);
    // An empty onComplete is allowed: the wrapper tests it before calling.
    Play(engine::SpriteLibrary::Get(iconSprite), countText, [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(*self.Get());
    });
}

}  // namespace Meta::ResourceAddingNotifications::View
