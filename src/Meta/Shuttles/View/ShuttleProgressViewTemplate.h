#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Shuttles::View {

/// The map marker: a small tinted shuttle sprite with its nose along its up axis.
class ShuttleProgressViewTemplate {
public:
    static constexpr const char* Path = "prefabs/shuttle_progress_view";
    static constexpr const char* Sprite = "shuttles/shuttle_1";

    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Shuttles::View
