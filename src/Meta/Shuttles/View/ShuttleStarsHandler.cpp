/*
 * Shows the one star look whose position plus one equals the count and switches the rest off.
 */
#include "Meta/Shuttles/View/ShuttleStarsHandler.h"

#include "platform/engine/GameObject.h"

namespace Meta::Shuttles::View {

void ShuttleStarsHandler::SetStars(int32_t stars) {
    for (size_t i = 0; i < starRoots.size(); ++i)
        if (auto* root = starRoots[i].Get()) root->GetGameObject()->SetActive(static_cast<int64_t>(i) + 1 == stars);
}

}  // namespace Meta::Shuttles::View
