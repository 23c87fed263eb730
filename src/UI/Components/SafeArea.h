#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"

#include <array>

namespace UI::Components {

/// Fits a UI panel into the part of the screen clear of notches and rounded corners.
class SafeArea : public engine::Component {
public:
    /// A simulated notched phone, normalised: portrait, then landscape.
    static constexpr std::array<engine::Rect, 2> NSA_iPhoneX = {
        engine::Rect(0.f, 102.f / 2436.f, 1.f, 2202.f / 2436.f),
        engine::Rect(132.f / 2436.f, 63.f / 1125.f, 2172.f / 2436.f, 1062.f / 1125.f)};

    enum class SimDevice { None, iPhoneX };
    /// The device simulated while designing; none on a device.
    static inline SimDevice Sim = SimDevice::None;

    engine::Handle<engine::ui::RectTransform> panel;
    bool isRunInEditor = false;
    bool confirmXmin = true;
    bool confirmXmax = true;
    bool confirmYmin = true;
    bool confirmYmax = true;
    engine::Rect lastSafeArea{0.f, 0.f, 0.f, 0.f};

    /// Applies the safe area when it changed since the last time.
    void Refresh();
    /// The safe area in pixels: the screen's, or the simulated phone's scaled to the screen.
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect r);

protected:
    void Awake() override;
    void Update() override;

private:
    bool _updateRefreshed = false;
};

}  // namespace UI::Components
