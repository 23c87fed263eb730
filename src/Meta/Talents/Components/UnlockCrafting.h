#pragma once

namespace Meta::Talents::Components {

/// Opens crafting. A marker on a talent level.
struct UnlockCrafting {};

}  // namespace Meta::Talents::Components
