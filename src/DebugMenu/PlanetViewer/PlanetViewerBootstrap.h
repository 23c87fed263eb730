#pragma once

#include "platform/engine/Component.h"

namespace DebugMenu::PlanetViewer {

/// The planet viewer scene's entry; the scene needs nothing set up yet.
class PlanetViewerBootstrap final : public engine::Component {};

}  // namespace DebugMenu::PlanetViewer
