#pragma once

namespace Meta::Talents::Components {

/// Opens melting. A marker on a talent level.
struct UnlockMelting {};

}  // namespace Meta::Talents::Components
