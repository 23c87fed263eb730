#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationView.h"

#include "Ecs/Utils/Randomizer.h"
#include "Utils/AbbreviationUtility.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

#include <utility>

namespace Meta::IdleResourceMining::View {

namespace {

float Between(float from, float to) { return from + (to - from) * ::Ecs::Utils::Randomizer::GetChance(); }

}  // namespace

void IdleResourceMiningResultNotificationView::Show(
    std::shared_ptr<engine::Sprite> icon, double count, engine::Vector3 startPosition,
    std::function<void(IdleResourceMiningResultNotificationView*)> onComplete) {
    // The box is around the shuttle's start beside the mothership, in the map root's space,
    // so each planet's notifications rise where its shuttle leaves.
    GetTransform()->SetLocalPosition(
        startPosition + engine::Vector3{Between(randomNearStartPositionFrom.x, randomNearStartPositionTo.x),
                                        Between(randomNearStartPositionFrom.y, randomNearStartPositionTo.y),
                                        Between(randomNearStartPositionFrom.z, randomNearStartPositionTo.z)});
    engine::Handle<IdleResourceMiningResultNotificationView> self(this);
    Play(std::move(icon), Utils::AbbreviationUtility::AbbreviateNumber(count),
         [self, onComplete = std::move(onComplete)] {
             if (onComplete) onComplete(self.Get());
         });
}

}  // namespace Meta::IdleResourceMining::View
