/*
 * Stores the two HUD effects as handles and resolves them anew on each query, so a caller should
 * ask again and test for null rather than keep the pointer across frames.
 */
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"

#include "Game/ScreenEffects/View/FlashScreenEffect.h"
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"

namespace Game::ScreenEffects::Services {

void ScreenEffectsMediator::SetEffectReference(View::FlashScreenEffect* effect) { _flashScreenEffect = effect; }

void ScreenEffectsMediator::SetMoveResourceEffect(View::MoveCoreResourceEffect* effect) {
    _moveCoreResourceEffect = effect;
}

View::FlashScreenEffect* ScreenEffectsMediator::Effect() const { return _flashScreenEffect.Get(); }

View::MoveCoreResourceEffect* ScreenEffectsMediator::ResourceEffect() const { return _moveCoreResourceEffect.Get(); }

}  // namespace Game::ScreenEffects::Services
