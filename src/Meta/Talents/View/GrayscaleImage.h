#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/ui/Image.h"

#include <memory>

namespace Meta::Talents::View {

/// An image drawn grey (and faded) or in its own colours, by swapping its material.
class GrayscaleImage : public engine::Component {
public:
    static constexpr const char* GrayscaleShader = "UI/Grayscale";

    engine::Handle<engine::ui::Image> image;
    /// The grey one is made on first use when the template sets none; without an "off"
    /// material the image takes the default one.
    std::shared_ptr<engine::Material> grayscaleOn, grayscaleOff;
    float alpha = 0.75f;

    void SetGrayscale(bool grayscale);
    bool IsGrayscale() const { return _grayscale; }

protected:
    void Awake() override;

private:
    bool _grayscale = false;
};

}  // namespace Meta::Talents::View
