/*
 * Builds the notification view on a given root and sets the box its start is scattered in.
 */
#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationViewTemplate.h"

#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationView.h"
#include "platform/engine/GameObject.h"

namespace Meta::IdleResourceMining::View {

void IdleResourceMiningResultNotificationViewTemplate::Build(engine::GameObject& root) {
    auto* view = UI::Notifications::RisingNotificationView::Build<IdleResourceMiningResultNotificationView>(root);
    // A start at (2, 1, 0) lands between 1.7 and 2.3 in x and 0.8 and 1.2 in y.
    view->randomNearStartPositionFrom = {-0.3f, -0.2f, 0.f};
    view->randomNearStartPositionTo = {0.3f, 0.2f, 0.f};
}

}  // namespace Meta::IdleResourceMining::View
