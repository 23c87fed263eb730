#pragma once

#include "platform/engine/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiGeneration.h"

#include <memory>

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, as the integer `fillOrigin` of each method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

/// A sprite (or plain colour when there is none) stretched over the rectangle. Filled
/// images show `fillAmount` (0..1) of it, cut straight or swept around a corner, an edge
/// or the centre.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { ChangeLook(_sprite, std::move(s)); }
    ImageType Type() const { return _type; }
    void SetType(ImageType t) { ChangeLook(_type, t); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { ChangeLook(_fillMethod, m); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; a non-finite amount counts as 0.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool c) { ChangeLook(_fillClockwise, c); }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { ChangeLook(_fillOrigin, origin); }

    void PopulateMesh(std::vector<RenderQuad>& out) override;

private:
    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
};

}  // namespace engine::ui
