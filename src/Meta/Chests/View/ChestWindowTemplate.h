#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Chests::View {

/// The chest window, built in code: the chest closed and open, the drop and an OK button.
class ChestWindowTemplate {
public:
    static constexpr const char* Path = "windows/chest_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Chests::View
