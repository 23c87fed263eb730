#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/SceneTransition/BaseSceneTransitionView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

#include <memory>

namespace Infrastructure::SceneTransition {

/// The overlay that covers scene changes; lives across scene loads.
class SceneTransitionController : public engine::Component {
public:
    static constexpr const char* LogChannel = "scenes";

    engine::Handle<BaseSceneTransitionView> screenTransition;
    engine::Handle<engine::ui::Canvas> canvas;

    /// Enables the overlay, covers, runs the command, uncovers, disables the overlay.
    /// A failing command is logged and the screen uncovered and the overlay disabled, so
    /// the scene that is still there (the previous one) shows; the task still succeeds.
    tasks::Task<> LoadScene(std::shared_ptr<Commands::IAsyncCommand> command);

    /// Overlay off, view back to uncovered.
    void ResetTransitions();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Infrastructure::SceneTransition
