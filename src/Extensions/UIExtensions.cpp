/*
 * Changes a graphic's opacity by reading its colour, replacing the alpha and writing the whole
 * colour back.
 */
#include "Extensions/UIExtensions.h"

#include "platform/ui/Graphic.h"

#include <stdexcept>

namespace Extensions {

void UIExtensions::Alpha(engine::ui::Graphic* graphic, float value) {
    if (!graphic) throw std::invalid_argument("UIExtensions.Alpha: parameter 'graphic' is null");
    auto color = graphic->GetColor();
    // The value is stored without clamping.
    color.a = value;
    graphic->SetColor(color);
}

}  // namespace Extensions
