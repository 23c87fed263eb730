/*
 * Looks up a graphic's material, rectangle and canvas on each call, with no cached copies to keep
 * in step.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const std::shared_ptr<Material>& Graphic::GetMaterial() const {
    return _material ? _material : Material::DefaultSprite();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

Canvas* Graphic::GetCanvas() const {
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
}

// ChangeLayout asks this to choose between a full layout touch and a look-only one.
bool Graphic::SizedByContent() const { return GetComponent<ContentSizeFitter>() != nullptr; }

void Graphic::Awake() { RectTransform::Of(GetGameObject()); }

}  // namespace engine::ui
