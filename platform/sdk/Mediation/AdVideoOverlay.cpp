#include "platform/sdk/Mediation/AdVideoOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace sdk {

namespace {

using namespace engine;
using namespace engine::ui;

// Anchors are fractions of the parent and the size is added to the span between them: anchors 0 to
// 1 with size 0 fill the parent, while equal anchors make the size absolute.
GameObject* Rect(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                 Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = RectTransform::Of(go);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

Text* Label(GameObject* parent, const std::string& text, int size) {
    auto* t = Rect("Label", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::White());
    // Lets a touch on a caption through to the button beneath it.
    t->SetRaycastTarget(false);
    return t;
}

// Counts the video down and ends it once, by a button or by running out.
class Countdown final : public Component {
public:
    Countdown(float seconds, Text* label, std::function<void(bool)> done)
        : _left(seconds), _label(label), _done(std::move(done)) {}
    // The first call wins; later ones find `_done` empty and return, for instance a button pressed
    // in the frame the time runs out.
    void End(bool watched) {
        if (!_done) return;
        // Moved to a local first, so the handler no longer depends on this component, and a nested
        // End does nothing.
        auto done = std::exchange(_done, nullptr);
        Object::Destroy(GetGameObject());
        done(watched);
    }

protected:
    void Update() override {
        // Unscaled: a paused game still plays the ad.
        _left -= Time::UnscaledDeltaTime();
        // Returns before the label is touched, as the overlay has just been destroyed.
        if (_left <= 0.f) return End(true);
        // Rounded up, so 4.2 seconds left reads 5 and the count never shows 0.
        _label->SetText("AD  " + std::to_string(static_cast<int>(std::ceil(_left))));
    }

private:
    float _left;
    Text* _label;
    std::function<void(bool)> _done;
};

Button* MakeButton(GameObject* parent, const char* caption, Vector2 pos, Color color) {
    GameObject* go = Rect(caption, parent, {0.5f, 0}, {0.5f, 0}, pos, {360, 130});
    go->AddComponent<Image>()->SetColor(color);
    auto* button = go->AddComponent<Button>();
    Label(go, caption, 48);
    return button;
}

}  // namespace

// The returned function captures only the length; each call builds its own overlay, so nothing is
// shared between ads.
StandInMediationSdk::Viewer AdVideoOverlay::Viewer(float seconds) {
    return [seconds](AdFormat format, std::function<void(bool)> done) {
        GameObject* root = GameObject::Create(ObjectName);
        // A scene change during the ad would otherwise destroy the countdown and the handler would
        // not be called.
        Object::DontDestroyOnLoad(root);
        // Above every window; its full-screen image takes every touch meant for the game.
        root->AddComponent<Canvas>()->SetSortingOrder(30000);
        root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        Rect("Screen", root, {0, 0}, {1, 1}, {0, 0}, {0, 0})
            ->AddComponent<Image>()
            ->SetColor(Color::FromBytes(8, 8, 12, 250));
        auto* title = Rect("Title", root, {0, 0.5f}, {1, 0.5f}, {0, 120}, {0, 200});
        // Anything that is not Rewarded gets the interstitial title.
        Label(title, format == AdFormat::Rewarded ? "REWARDED VIDEO" : "INTERSTITIAL", 64);
        // Starts empty; the countdown writes the first number in its first Update, so the label
        // must exist before it.
        auto* counter = Label(Rect("Counter", root, {0, 0.5f}, {1, 0.5f}, {0, -40}, {0, 120}), "", 56);
        auto* countdown = root->AddComponent<Countdown>(seconds, counter, std::move(done));
        // The raw pointer is sound because the buttons are children of the root that holds the
        // countdown, and they go together. The two buttons stand 440 apart and are 360 wide, which
        // leaves a gap of 80.
        MakeButton(root, "SKIP", {-220, 200}, Color::FromBytes(90, 90, 110))->OnClick().AddListener([countdown] {
            countdown->End(false);
        });
        MakeButton(root, "COMPLETE", {220, 200}, Color::FromBytes(60, 150, 90))->OnClick().AddListener([countdown] {
            countdown->End(true);
        });
    };
}

}  // namespace sdk
