#include "Meta/Talents/View/GrayscaleImage.h"

#include "platform/engine/GameObject.h"

namespace Meta::Talents::View {

void GrayscaleImage::Awake() {
    if (!image.Get()) image = GetComponent<engine::ui::Image>();
}

void GrayscaleImage::SetGrayscale(bool grayscale) {
    _grayscale = grayscale;
    auto* target = image.Get();
    if (!target) return;
    if (!grayscale) {
        // Null is the default sprite material: the image batches with the others again.
        target->SetMaterial(grayscaleOff);
        return;
    }
    // Made on first use, so images that never turn grey cost nothing.
    if (!grayscaleOn) grayscaleOn = engine::Material::Create(GrayscaleShader);
    auto color = grayscaleOn->GetColor();
    color.a = alpha;
    grayscaleOn->SetColor(color);
    target->SetMaterial(grayscaleOn);
}

}  // namespace Meta::Talents::View
