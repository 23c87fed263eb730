/*
 * Fills pooled cards with a trophy's id, icon and reward text. Initialize starts warming the pool;
 * CreateCard rents a card and writes the descriptor's data into it.
 */
#include "Meta/Trophies/Factories/TrophyFactory.h"

#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "Meta/Trophies/Pools/TrophyCardPool.h"
#include "Meta/Trophies/View/TrophyCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Factories {

TrophyFactory::TrophyFactory(std::shared_ptr<Configs::TrophiesConfig> config,
                             std::shared_ptr<Pools::TrophyCardPool> pool)
    : _config(std::move(config)), _pool(std::move(pool)) {
    if (!_config || !_pool) throw std::invalid_argument("TrophyFactory needs the trophy levels and the card pool");
}

// Forget leaves the task running, so cards can be requested before the warming ends.
void TrophyFactory::Initialize() { _pool->PreloadAsync(_config->TrophiesInWindowLimit, PreloadPerFrame).Forget(); }

View::TrophyCard* TrophyFactory::CreateCard(const std::string& trophyId) {
    auto* card = _pool->Rent();
    const auto& descriptor = _config->GetDescriptor(trophyId);
    card->Pool = _pool;
    card->GetGameObject()->SetName("trophy_" + trophyId);
    card->SetId(trophyId);
    // An empty icon sets nullptr rather than skipping the call, so a reused card does not keep an
    // earlier trophy's sprite.
    card->SetIcon(descriptor.Icon.empty() ? nullptr : engine::SpriteLibrary::Get(descriptor.Icon));
    card->SetContent(descriptor.Content.ToString());
    return card;
}

}  // namespace Meta::Trophies::Factories
