/*
 * Builds the flying icon's prefab in code: Register ties Build to the prefab path, and Build sizes
 * the root, adds the image and links both to the view.
 */
#include "Game/FlyCoins/View/FlyResourceViewTemplate.h"

#include "Game/FlyCoins/View/FlyResourceView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game::FlyCoins::View {

void FlyResourceViewTemplate::Register() { engine::Resources::RegisterPrefab(Path, &FlyResourceViewTemplate::Build); }

void FlyResourceViewTemplate::Build(engine::GameObject& root) {
    auto* rect = engine::ui::RectTransform::Of(&root);
    rect->SetSizeDelta({84.f, 84.f});
    auto* image = root.AddComponent<engine::ui::Image>();
    image->SetRaycastTarget(false);
    auto* view = root.AddComponent<FlyResourceView>();
    // Without these links RT() returns null and SetupIcon does nothing.
    view->rectTransform = rect;
    view->iconImage = image;
}

}  // namespace Game::FlyCoins::View
