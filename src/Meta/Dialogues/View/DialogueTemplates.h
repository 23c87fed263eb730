#pragma once

#include "Meta/Dialogues/Data/CharacterDescriptor.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace Meta::Dialogues::Configs {
struct CharacterDatabase;
}

namespace Meta::Dialogues::View {

/// The dialogue window's template and the characters' portraits.
class DialogueTemplates {
public:
    static constexpr const char* WindowPath = "dialogues/dialogue_window";
    static constexpr const char* PortraitFolder = "dialogues/characters/";

    /// The window; its view draws portraits from `characters`.
    static void RegisterWindow(std::shared_ptr<const Configs::CharacterDatabase> characters);
    static void RegisterPortraits();
    static void BuildWindow(engine::GameObject& root,
                            const std::shared_ptr<const Configs::CharacterDatabase>& characters);
};

}  // namespace Meta::Dialogues::View
