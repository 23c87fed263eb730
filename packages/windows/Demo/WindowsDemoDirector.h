#pragma once

#include "packages/windows/Transitions/TransitionContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Windows::Demo {

/// Composes the window system for the demo scene and plays it in a loop: a stacked
/// window, a popup over it with each transition in turn, then a second stacked window
/// over the first and back.
class WindowsDemoDirector final : public engine::Component {
public:
    struct NamedTransitions {
        std::string name;
        std::shared_ptr<const Transitions::TransitionContainer> transitions;
    };

    void SetStatusText(engine::ui::Text* text) { _status = text; }

    /// Rounds played so far (a round ends with both stacked windows closed again).
    int Rounds() const { return _rounds; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    tasks::Task<void> Play();
    void Say(const std::string& text);

    std::unique_ptr<di::Container> _container;
    std::vector<NamedTransitions> _popups;
    tasks::CancellationSource _lifetime;
    engine::Handle<engine::ui::Text> _status;
    int _rounds = 0;
};

}  // namespace Windows::Demo
