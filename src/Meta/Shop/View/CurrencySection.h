#pragma once

#include "platform/engine/Component.h"

namespace Meta::Shop::View {

/// The currency packs' section of the shop window. No pack cards yet: the section is
/// an empty place in the list that a forced opening scrolls to.
class CurrencySection : public engine::Component {};

}  // namespace Meta::Shop::View
