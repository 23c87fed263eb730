#pragma once

#include "platform/engine/Component.h"

namespace Meta::Modules::View {

/// Marks the break drop target.
class BreakModuleView : public engine::Component {};

}  // namespace Meta::Modules::View
