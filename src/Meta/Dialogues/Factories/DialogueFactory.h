#pragma once

#include "platform/di/Container.h"

#include <memory>

namespace Meta::Dialogues::Configs {
struct DialogueConfig;
}
namespace Meta::Dialogues::View {
class DialogueView;
}

namespace Meta::Dialogues::Factories {

/// Builds dialogues with the scene's container and two arguments of their own.
class DialogueFactory {
public:
    explicit DialogueFactory(di::Container& container) : _container(container) {}

    template <class TDialogue>
    std::shared_ptr<TDialogue> CreateDialogue(std::shared_ptr<const Configs::DialogueConfig> config,
                                              View::DialogueView& view) {
        // The scene graph owns the view; the pointer only hands it over.
        std::shared_ptr<View::DialogueView> borrowed(&view, [](View::DialogueView*) {});
        return _container.Instantiate<TDialogue>(std::move(config), std::move(borrowed));
    }

private:
    di::Container& _container;
};

}  // namespace Meta::Dialogues::Factories
