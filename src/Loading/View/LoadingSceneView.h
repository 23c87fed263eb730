#pragma once

namespace engine {
class Scene;
}

namespace Loading::View {

/// The objects of the "Loading" scene: camera, a canvas that adapts to the screen and
/// its safe area, the logo, and the bar with its marker under a LoadingScreen.
class LoadingSceneView {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Loading::View
