/*
 * Builds a demo scene entirely in code: Register hands Build to the scene manager, and Build
 * creates the camera, event system and canvas, then hangs every widget under one panel. Small
 * helpers create the objects and return what the caller needs for further wiring. Button and
 * slider events reach their labels through listeners, while Animate components drive the moving
 * parts from elapsed time. The blocks are placed by fixed offsets, so resizing one means checking
 * its neighbours.
 */
#include "platform/ui/UiDemo.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <functional>
#include <string>

namespace engine::ui {

namespace {

/// Calls a function of the seconds since the scene started, every frame.
class Animate final : public Component {
public:
    explicit Animate(std::function<void(float)> f) : _f(std::move(f)) {}

protected:
    void Update() override {
        // Time is added before the call, so the first call already receives one frame's delta
        // rather than zero.
        _t += Time::DeltaTime();
        _f(_t);
    }

private:
    std::function<void(float)> _f;
    float _t = 0;
};

// size is added to the span between the anchors. With equal anchors it is the size itself; with
// anchors {0, 0} and {1, 1} a negative value insets, so {-80, -120} makes the panel 80 narrower
// and 120 shorter than its parent.
GameObject* Rect(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size,
                 Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = RectTransform::Of(go);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

Image* Panel(GameObject* go, Color c) {
    auto* img = go->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

Text* Label(GameObject* parent, const std::string& s, int size, TextAnchor align, Color c = Color::White()) {
    GameObject* go = Rect("Label", parent, {0, 0}, {1, 1}, {0, 0}, {-24, 0});
    auto* t = go->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetColor(c);
    // The label stretches over its parent, so it is kept out of hit tests and leaves the tap to
    // the graphic behind it.
    t->SetRaycastTarget(false);
    return t;
}

Button* MakeButton(GameObject* parent, const char* caption, Color c, Text* status) {
    GameObject* go = Rect(caption, parent, {0, 0}, {0, 0}, {0, 0}, {280, 120});
    Panel(go, c);
    auto* button = go->AddComponent<Button>();
    Label(go, caption, 44, TextAnchor::MiddleCenter);
    // The listener outlives this call, so it captures its own copy of the caption. It holds status
    // as a plain pointer, so the label must exist for as long as the button can be clicked.
    const std::string name = caption;
    button->OnClick().AddListener([status, name] { status->SetText("<color=#FFD060>" + name + "</color> pressed"); });
    return button;
}

void Build(Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(14, 18, 34));
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Goes into the shared default set, which the labels here use as they set none of their own.
    // Adding the same name again replaces the entry, so rebuilding the scene does not grow the
    // set.
    TextSpriteSet::Default()->Add("core", SpriteLibrary::Get("core"));

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>()->SetSortingOrder(0);
    root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);

    GameObject* panel = Rect("Panel", root, {0, 0}, {1, 1}, {0, 0}, {-80, -120});
    Panel(panel, Color::FromBytes(32, 40, 70, 235));

    GameObject* title = Rect("Title", panel, {0, 1}, {1, 1}, {0, -30}, {0, 130}, {0.5f, 1});
    Label(title, "<color=#FF9A3C>drill</color>ship <color=#7FD4FF>UI</color> <sprite=core>", 84,
          TextAnchor::MiddleCenter);

    GameObject* statusGo = Rect("Status", panel, {0, 1}, {1, 1}, {0, -170}, {0, 70}, {0.5f, 1});
    Text* status = Label(statusGo, "tap a button", 40, TextAnchor::MiddleCenter, Color::FromBytes(200, 210, 230));

    GameObject* row = Rect("Buttons", panel, {0, 1}, {1, 1}, {0, -260}, {-60, 130}, {0.5f, 1});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(30);
    h->SetChildControlWidth(true);
    h->SetChildControlHeight(true);
    MakeButton(row, "Drill", Color::FromBytes(230, 110, 40), status);
    MakeButton(row, "Shop", Color::FromBytes(60, 150, 90), status);
    MakeButton(row, "Map", Color::FromBytes(70, 110, 200), status);

    // A scrolling list behind a mask.
    GameObject* view = Rect("ScrollView", panel, {0, 0}, {1, 1}, {0, 40}, {-60, -960});
    Panel(view, Color::FromBytes(18, 22, 40));
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // Starts with no height of its own; the fitter below sets it from the rows' layout. The top
    // pivot makes it grow downwards, so the first row stays at the top.
    GameObject* content = Rect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({20, 20, 20, 20});
    v->SetSpacing(14);
    v->SetChildControlWidth(true);
    v->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(RectTransform::Of(content));
    for (int i = 1; i <= 24; ++i) {
        GameObject* item = Rect("Item", content, {0, 1}, {0, 1}, {0, 0}, {0, 96});
        Panel(item, i % 2 ? Color::FromBytes(52, 62, 100) : Color::FromBytes(44, 52, 86));
        Label(item,
              "Planet " + std::to_string(i) + "  <color=#FFD060>" + std::to_string(i * 120) + "</color> <sprite=core>",
              40, TextAnchor::MiddleLeft);
    }
    scroll->SetVelocity({0, 900});  // a fling, so the list is seen moving

    // Slider with its value shown beside it, swept back and forth.
    GameObject* sliderGo = Rect("Slider", panel, {0, 0}, {1, 0}, {-60, 330}, {-220, 40});
    Panel(sliderGo, Color::FromBytes(60, 66, 90));
    auto* slider = sliderGo->AddComponent<Slider>();
    GameObject* fillArea = Rect("FillArea", sliderGo, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject* fill = Rect("Fill", fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Panel(fill, Color::FromBytes(255, 150, 60))->SetRaycastTarget(false);
    GameObject* handleArea = Rect("HandleArea", sliderGo, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject* handle = Rect("Handle", handleArea, {0, 0}, {0, 1}, {0, 0}, {56, 40});
    Panel(handle, Color::White());
    slider->SetFillRect(RectTransform::Of(fill));
    slider->SetHandleRect(RectTransform::Of(handle));
    GameObject* valueGo = Rect("Value", panel, {1, 0}, {1, 0}, {-90, 330}, {160, 60});
    Text* value = Label(valueGo, "0%", 40, TextAnchor::MiddleCenter);
    // Added before the first SetValue, so that change can already replace the "0%" placeholder.
    slider->OnValueChanged().AddListener(
        [value](float x) { value->SetText(std::to_string(int(std::lround(x * 100))) + "%"); });
    slider->SetValue(0.35f);
    // Sweeps between 0.05 and 0.95, one full cycle taking about 4.8 seconds.
    sliderGo->AddComponent<Animate>([slider](float t) { slider->SetValue(0.5f + 0.45f * std::sin(t * 1.3f)); });

    // A loading ring and a typing line.
    GameObject* ringGo = Rect("Ring", panel, {0, 0}, {0, 0}, {120, 180}, {140, 140});
    auto* ring = Panel(ringGo, Color::White());
    ring->SetSprite(SpriteLibrary::Get("core"));
    ring->SetType(ImageType::Filled);
    ring->SetFillMethod(FillMethod::Radial360);
    // Starts at 0.45, then fmod drops the fill back to empty each time it reaches full, every 3.3
    // seconds or so.
    ringGo->AddComponent<Animate>([ring](float t) { ring->SetFillAmount(std::fmod(t * 0.3f + 0.45f, 1.f)); });

    // Starts 230 from the panel's left edge, clear of the ring, which spans 50 to 190.
    GameObject* typing = Rect("Typing", panel, {0, 0}, {1, 0}, {90, 180}, {-280, 150});
    Text* line = Label(typing, "Depth <color=#FF9A3C>1 250 m</color>: core temperature rising, drill holding steady.",
                       40, TextAnchor::MiddleLeft, Color::FromBytes(220, 230, 255));
    typing->AddComponent<Animate>([line](float t) {
        // Reveals 45 characters a second. The extra 30 steps hold the finished line for about two
        // thirds of a second before it restarts, and keep the divisor above zero. These 61
        // characters give 91 steps, a cycle of about two seconds.
        line->SetMaxVisibleCharacters(static_cast<int>(t * 45.f) % (line->CharacterCount() + 30));
        line->SetColor(Color::Lerp(Color::FromBytes(220, 230, 255), Color::FromBytes(255, 240, 170),
                                   0.5f + 0.5f * std::sin(t * 3)));
    });

    GameObject* toggleGo = Rect("Toggle", panel, {1, 1}, {1, 1}, {-60, -40}, {60, 60}, {1, 1});
    Panel(toggleGo, Color::FromBytes(60, 66, 90));
    GameObject* check = Rect("Check", toggleGo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {36, 36});
    auto* toggle = toggleGo->AddComponent<Toggle>();
    // SetCheckGraphic applies the current state at once, and a toggle begins switched on, so the
    // check shows from the start.
    toggle->SetCheckGraphic(Panel(check, Color::FromBytes(120, 230, 120)));
}

}  // namespace

void UiDemo::Register() { SceneManager::RegisterScene(SceneName, -1, Build); }

}  // namespace engine::ui
