#pragma once

namespace engine::ui {
class Graphic;
}

namespace Extensions {

class UIExtensions {
public:
    /// Keeps the graphic's colour and replaces its alpha. A null graphic throws
    /// std::invalid_argument.
    static void Alpha(engine::ui::Graphic* graphic, float value);
};

}  // namespace Extensions
