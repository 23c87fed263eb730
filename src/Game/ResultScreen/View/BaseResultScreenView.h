#pragma once

#include "Utils/Pools/PoolableObject.h"

namespace Game::ResultScreen::View {

/// The base of the result screen's pooled lines.
class BaseResultScreenView : public Utils::Pools::PoolableObject {};

}  // namespace Game::ResultScreen::View
