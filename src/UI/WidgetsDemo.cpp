/*
 * Registers a scene that builds, in code, one window showing the shared UI widgets with small
 * in-memory data. When the scene loads, the builder makes the camera, event system, canvas and
 * window, then passes the window to one build function per group of widgets. DemoState carries the
 * icon provider, profile, progress source and subscriptions between those functions, and a closure
 * on the window keeps it alive. Several click handlers report to a single status label, which
 * therefore has to exist before the widgets do.
 */
#include "UI/WidgetsDemo.h"

#include "UI/Animations/AnimationSettingsConfig.h"
#include "UI/Animations/BounceButton.h"
#include "UI/Animations/ClickAnimationComponent.h"
#include "UI/Animations/PunchButtonComponent.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/CurrencyWidget.h"
#include "UI/Components/CustomButton.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "UI/Components/InventoryPanel.h"
#include "UI/Components/NoThanksButton.h"
#include "UI/Components/ProgressBar.h"
#include "UI/Components/RewardWidget.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Components/SelectPlanetTab.h"
#include "UI/Components/SelectTabButton.h"
#include "UI/Components/SliderValueChangeHandler.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "UI/WidgetsDemoCards.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSpriteSet.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

/// Calls a function of the seconds since the scene started, every frame.
class Animate final : public engine::Component {
public:
    // The function must not be empty, because Update calls it without a check.
    explicit Animate(std::function<void(float)> f) : _f(std::move(f)) {}

protected:
    // Time is added before the call, so the first call already gets one frame's duration, not
    // zero: frames of 0.02 seconds give 0.02, 0.04, 0.06.
    void Update() override {
        _t += engine::Time::DeltaTime();
        _f(_t);
    }

private:
    std::function<void(float)> _f;
    float _t = 0;
};

/// Positions are from the parent's top-left corner, in canvas units.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 topLeft, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = RectTransform::Of(go);
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    // Anchored positions grow upwards while callers count downwards, so y changes sign: {40, 130}
    // is stored as {40, -130}. With the pivot also at the top left, that point is the rectangle's
    // own corner.
    rt->SetAnchoredPosition({topLeft.x, -topLeft.y});
    return go;
}

// Anchors on opposite corners and a zero size delta make the child follow its parent's size, so
// the caller sizes only the parent.
GameObject* Fill(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = RectTransform::Of(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return go;
}

// The image is returned so that callers can go on to set a sprite or a fill mode.
engine::ui::Image* Panel(GameObject* go, Color c) {
    auto* img = go->AddComponent<engine::ui::Image>();
    img->SetColor(c);
    return img;
}

// The text sits on a child of its own, which leaves the parent free to carry an image. The child
// fills the parent, so alignment works against the parent's edges. Touches pass through to
// whatever lies behind, such as a button's panel.
engine::ui::Text* Label(GameObject* parent, const std::string& s, int size, TextAnchor align = TextAnchor::MiddleCenter,
                        Color c = Color::White()) {
    auto* t = Fill("Label", parent)->AddComponent<engine::ui::Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetColor(c);
    t->SetRaycastTarget(false);
    return t;
}

// The caption also names the object. TButton lets a caller put another button component on the
// same panel and label, as "Buy once" does with CustomButton.
template <class TButton = engine::ui::Button>
TButton* MakeButton(GameObject* parent, const std::string& caption, Vector2 at, Vector2 size, Color c) {
    GameObject* go = Rect(caption, parent, at, size);
    Panel(go, c);
    auto* button = go->AddComponent<TButton>();
    Label(go, caption, 40);
    return button;
}

// The two vectors are parallel: index 3 is "spark" with a count of 72500. The number of names is
// the reported count, so an entry added to one vector needs a partner in the other; an index past
// the end throws std::out_of_range.
class DemoResources final : public Components::IInventoryResources {
public:
    size_t ResourceCount() const override { return _names.size(); }
    std::shared_ptr<engine::Sprite> Icon(size_t i) const override { return engine::SpriteLibrary::Get(_names.at(i)); }
    double Count(size_t i) const override { return _counts.at(i); }

private:
    std::vector<std::string> _names{"block", "crate", "core", "spark"};
    std::vector<double> _counts{1250, 48, 3, 72500};
};

// One object plays both roles, so the planet id stored through the profile interface is the one
// the launcher prints.
class DemoProfile final : public Components::IPlanetSelectionProfile, public Components::IGameSceneLauncher {
public:
    explicit DemoProfile(engine::ui::Text* status) : _status(status) {}
    std::string PlanetIdToLoad() const override { return _planet; }
    void SetPlanetIdToLoad(const std::string& id) override { _planet = id; }
    void IncreaseGameSessionCount() override { ++_sessions; }
    void LoadGameScene() override {
        // No scene is loaded here; the start is only reported in the status label. The number
        // shown is one above the counter, so with no session counted yet it reads "run 1".
        _status->SetText("start <color=#FFD060>" + _planet + "</color>, run " + std::to_string(_sessions + 1));
    }

private:
    engine::ui::Text* _status;
    std::string _planet;
    int _sessions = 0;
};

// Hands out its event by reference, so the progress bar that listens and the animation that raises
// values share the same event.
class DemoProgress final : public Game::Mediators::ILevelProgressMediator {
public:
    core::Event<float>& OnUpdateProgress() override { return _event; }

private:
    core::Event<float> _event;
};

// Makes five planets with ids "p_1" to "p_5"; the id is the only field filled in, the rest keep
// their defaults.
std::shared_ptr<const Game::Planet::Configs::PlanetsDataBase> DemoPlanets() {
    std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> planets;
    for (int i = 1; i <= 5; ++i) {
        auto p = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        p->id = "p_" + std::to_string(i);
        planets.push_back(p);
    }
    return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(std::move(planets));
}

// Objects the scene's closures share; the scene graph owns the components.
struct DemoState {
    std::shared_ptr<IconsConverter::Providers::IconTextProvider> icons;
    std::shared_ptr<DemoProfile> profile;
    std::shared_ptr<DemoProgress> progress;
    // Held here so that the tab subscriptions last as long as the shared state, not just until the
    // build function returns.
    std::vector<core::Subscription> subscriptions;
    std::vector<com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<
        Components::Events::CloseWindowButtonEvent>>
        closeListeners;
};

// The icon provider must be initialised and the panel must already have its RootUIElement, because
// both are used here without a check.
void BuildTop(GameObject* panel, DemoState& state, engine::ui::Text* status) {
    Label(Rect("Title", panel, {0, 20}, {1000, 90}),
          "<color=#FF9A3C>shared</color> widgets " + state.icons->GetSoftIconText(), 64);
    auto* close = MakeButton(panel, "X", {900, 20}, {80, 80}, Color::FromBytes(200, 60, 60));
    close->GetGameObject()->AddComponent<Components::CloseWindowButton>();
    auto* root = panel->GetComponent<Components::RootUIElement>();
    // The listener is put on the window's root element, not on the button, and only writes to the
    // status label.
    state.closeListeners.push_back(root->AddEventListener<Components::Events::CloseWindowButtonEvent>(
        [status](Components::Events::CloseWindowButtonEvent&) { status->SetText("close asked"); }));

    // Wallet labels with their icons.
    const std::pair<const char*, double> wallet[] = {{"core", 1234.5}, {"crate", 45}};
    for (int i = 0; i < 2; ++i) {
        // A step of 300 with boxes 270 wide leaves gaps of 30: the boxes start at 40 and 340, and
        // the second ends at 610, before the reward at 660.
        GameObject* box = Rect("Currency", panel, {40.f + 300.f * i, 130}, {270, 80});
        Panel(box, Color::FromBytes(20, 26, 48));
        Panel(Rect("Icon", box, {10, 10}, {60, 60}), Color::White())
            ->SetSprite(engine::SpriteLibrary::Get(wallet[i].first));
        auto* widget = box->AddComponent<Components::CurrencyWidget>();
        // The label is assigned before the draw call, so the widget has a text to write the amount
        // to.
        widget->label = Label(Rect("Amount", box, {80, 0}, {180, 80}), "", 44, TextAnchor::MiddleLeft);
        widget->DrawCurrency(wallet[i].second);
    }
    auto* reward = Rect("Reward", panel, {660, 130}, {200, 80})->AddComponent<Components::RewardWidget>();
    reward->icon = Panel(Rect("Icon", reward->GetGameObject(), {0, 10}, {60, 60}), Color::White());
    reward->label = Label(Rect("Amount", reward->GetGameObject(), {70, 0}, {130, 80}), "", 44, TextAnchor::MiddleLeft,
                          Color::FromBytes(120, 230, 120));
    reward->Draw(engine::SpriteLibrary::Get("spark"), 250);

    // The icon tags are plain text inside the string. An icon missing from the configuration gives
    // an empty tag, so the sentence still appears, just without that picture.
    Label(Rect("IconText", panel, {40, 230}, {920, 70}),
          "Upgrade: 120 " + state.icons->GetSoftIconText() + "  or  " + state.icons->GetRvIconText() + " watch", 44,
          TextAnchor::MiddleLeft, Color::FromBytes(220, 230, 255));
}

void BuildButtons(GameObject* panel, DemoState&, engine::ui::Text* status) {
    auto* once =
        MakeButton<Components::CustomButton>(panel, "Buy once", {40, 320}, {280, 110}, Color::FromBytes(230, 110, 40));
    once->OnClick().AddListener([status] { status->SetText("bought (button now off)"); });
    auto* punch = once->GetGameObject()->AddComponent<Animations::PunchButtonComponent>();
    // The loaded settings go into a shared object made for this one button.
    punch->config = std::make_shared<Animations::AnimationSettingsConfig>(Animations::AnimationSettingsConfig::Load());

    auto* play = MakeButton(panel, "Play", {360, 320}, {280, 110}, Color::FromBytes(60, 150, 90));
    play->GetGameObject()->AddComponent<Animations::BounceButton>();
    auto* tap = MakeButton(panel, "Tap", {680, 320}, {280, 110}, Color::FromBytes(70, 110, 200));
    tap->GetGameObject()->AddComponent<Animations::ClickAnimationComponent>();
    tap->OnClick().AddListener([status] { status->SetText("tap"); });
}

// Builds the tabs in one loop and subscribes to them in a second, then builds the planet chooser
// from the profile in the shared state.
void BuildTabsAndPlanets(GameObject* panel, DemoState& state) {
    std::vector<engine::ui::Image*> backs;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Rect("Tab", panel, {40.f + 310.f * i, 460}, {290, 80});
        backs.push_back(Panel(go, Color::FromBytes(52, 62, 100)));
        go->AddComponent<engine::ui::Button>();
        Label(go, std::string("Tab ") + char('A' + i), 38);
        auto* tab = go->AddComponent<Components::SelectTabButton>();
        tab->index = i;
    }
    for (auto* tab : panel->GetComponentsInChildren<Components::SelectTabButton>()) {
        // The list is captured by value, so it must be complete by now: subscribing inside the
        // loop above would give the first tab a list with one background only. A click on the tab
        // with index 1 paints background 1 orange and backgrounds 0 and 2 blue.
        state.subscriptions.push_back(tab->OnClick.Subscribe([backs](Components::SelectTabButton* t) {
            for (size_t i = 0; i < backs.size(); ++i)
                backs[i]->SetColor(static_cast<int>(i) == t->Index() ? Color::FromBytes(255, 150, 60)
                                                                     : Color::FromBytes(52, 62, 100));
        }));
    }
    // No click has happened yet, so the first tab gets the selected colour by hand.
    backs[0]->SetColor(Color::FromBytes(255, 150, 60));

    GameObject* chooser = Rect("SelectPlanet", panel, {40, 560}, {920, 90});
    // The chooser stays inactive while its buttons and label are assigned, so the component is not
    // active with half of its references missing.
    chooser->SetActive(false);
    auto* tab = chooser->AddComponent<Components::SelectPlanetTab>();
    tab->minusPlanetButtons = MakeButton(chooser, "-", {0, 0}, {90, 90}, Color::FromBytes(70, 80, 120));
    tab->levelText = Label(Rect("Level", chooser, {100, 0}, {300, 90}), "", 44);
    tab->plusPlanetButtons = MakeButton(chooser, "+", {410, 0}, {90, 90}, Color::FromBytes(70, 80, 120));
    tab->startButton = MakeButton(chooser, "Start", {540, 0}, {380, 90}, Color::FromBytes(60, 150, 90));
    chooser->SetActive(true);
    // The profile is passed twice, once for each interface it implements. Construct supplies the
    // data before the level is changed for the first time.
    tab->Construct(state.profile, state.profile, DemoPlanets());
    tab->IncreaseLevel();
}

void BuildInventoryAndBars(GameObject* panel, DemoState& state) {
    GameObject* inventory = Rect("Inventory", panel, {40, 670}, {920, 150});
    Panel(inventory, Color::FromBytes(18, 22, 40));
    auto* inv = inventory->AddComponent<Components::InventoryPanel>();
    for (int i = 0; i < 5; ++i) {
        // Five cells at a step of 180 start at 15 and end at 15 + 4 * 180 + 170 = 905, which
        // leaves a margin of 15 on both sides of the 920 wide panel. That is one cell more than
        // DemoResources has entries.
        GameObject* cell = Rect("Cell", inventory, {15.f + 180.f * i, 15}, {170, 120});
        Panel(cell, Color::FromBytes(44, 52, 86));
        auto* view = cell->AddComponent<Components::InventoryItemView>();
        view->iconImage = Panel(Rect("Icon", cell, {50, 5}, {70, 70}), Color::White());
        view->countText = Label(Rect("Count", cell, {0, 75}, {170, 45}), "", 34);
        inv->items.emplace_back(view);
    }
    // Comes after the loop, so the panel receives its resources with all the cells in place.
    inv->Construct(std::make_shared<DemoResources>());

    GameObject* barBack = Rect("ProgressBar", panel, {40, 840}, {600, 40});
    Panel(barBack, Color::FromBytes(60, 66, 90));
    auto* bar = barBack->AddComponent<Components::ProgressBar>();
    bar->fill = Panel(Fill("Fill", barBack), Color::FromBytes(120, 230, 120));
    // A filled image shows only a part of itself, here cut horizontally, so its rectangle can
    // cover the whole bar at any progress.
    bar->fill->SetType(engine::ui::ImageType::Filled);
    bar->fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar->Initialize(state.progress);
    // A separate copy of the pointer lets the closure own the progress source without holding the
    // whole state.
    auto progress = state.progress;
    // The value starts near 0.35, rises by 0.4 a second and wraps to 0 on reaching 1: first after
    // about 1.6 seconds, then every 2.5 seconds.
    barBack->AddComponent<Animate>(
        [progress](float t) { progress->OnUpdateProgress().Raise(std::fmod(0.35f + t * 0.4f, 1.f)); });

    GameObject* sliderGo = Rect("Slider", panel, {40, 900}, {600, 40});
    Panel(sliderGo, Color::FromBytes(60, 66, 90));
    auto* slider = sliderGo->AddComponent<engine::ui::Slider>();
    GameObject* fill = Fill("Fill", sliderGo);
    // The fill lets touches through, so a press on the coloured part reaches the slider's
    // background.
    Panel(fill, Color::FromBytes(255, 150, 60))->SetRaycastTarget(false);
    slider->SetFillRect(RectTransform::Of(fill));
    auto* handler = Rect("Value", panel, {680, 880}, {280, 80})->AddComponent<Components::SliderValueChangeHandler>();
    handler->textField = Label(handler->GetGameObject(), "", 44);
    // Rounds to two decimals before display: 0.4567 becomes 45.67, then 46, then 0.46.
    slider->OnValueChanged().AddListener([handler](float v) { handler->SetValue(std::round(v * 100) / 100); });
    // Set after the listener is added, so this first change can already reach the value label.
    slider->SetValue(0.25f);
    // Swings between 0.05 and 0.95, never touching the ends, with a full cycle in about 4.8
    // seconds. It writes the value every frame, so a value dragged by hand is soon replaced.
    sliderGo->AddComponent<Animate>([slider](float t) { slider->SetValue(0.5f + 0.45f * std::sin(t * 1.3f)); });

    auto* noThanksText = Label(Rect("NoThanks", panel, {680, 820}, {280, 60}), "No, thanks", 38,
                               TextAnchor::MiddleCenter, Color{0.8f, 0.85f, 1.f, 0.f});
    // Label switches touches off, but here the text itself is what gets pressed, so they are
    // switched on again. Its colour starts with alpha 0, so it is invisible at first.
    noThanksText->SetRaycastTarget(true);
    auto* noThanks = noThanksText->GetGameObject()->AddComponent<Components::NoThanksButton>();
    noThanks->Show(0.2f);
}

}  // namespace

// Registering builds nothing by itself. The objects and the state are created inside the callback,
// so each run of it gets a fresh set.
void WidgetsDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(Color::FromBytes(14, 18, 34));
        GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();

        auto state = std::make_shared<DemoState>();
        auto config = std::make_shared<IconsConverter::Configs::IconsTextConfig>(
            IconsConverter::Configs::IconsTextConfig::Load());
        state->icons = std::make_shared<IconsConverter::Providers::IconTextProvider>(config);
        // Has to run before BuildTop, which asks the provider for tags: until the lookups are
        // filled, each request logs an error and returns an empty text.
        state->icons->Initialize();
        for (const auto& data : config->datas) engine::ui::TextSpriteSet::Default()->Add(data.indexText, data.icon);
        state->progress = std::make_shared<DemoProgress>();

        GameObject* canvasGo = GameObject::Create("Canvas");
        auto* canvas = canvasGo->AddComponent<engine::ui::Canvas>();
        canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        GameObject* panel = Rect("Window", canvasGo, {40, 40}, {1000, 1840});
        // The window is centred from here on, replacing the corner placement made by Rect; only
        // its size is kept. Children are still placed from the window's own top-left corner, so
        // their positions do not change.
        RectTransform::Of(panel)->SetAnchorMin({0.5f, 0.5f});
        RectTransform::Of(panel)->SetAnchorMax({0.5f, 0.5f});
        RectTransform::Of(panel)->SetPivot({0.5f, 0.5f});
        RectTransform::Of(panel)->SetAnchoredPosition({0, 0});
        Panel(panel, Color::FromBytes(32, 40, 70, 235));
        panel->AddComponent<Components::RootUIElement>();

        // Created ahead of the widgets because the profile and the click handlers keep a raw
        // pointer to it. It belongs to the window, like the buttons that use it.
        auto* status = Label(Rect("Status", panel, {40, 1760}, {920, 60}), "tap anything", 38, TextAnchor::MiddleCenter,
                             Color::FromBytes(200, 210, 230));
        state->profile = std::make_shared<DemoProfile>(status);

        BuildTop(panel, *state, status);
        BuildButtons(panel, *state, status);
        BuildTabsAndPlanets(panel, *state);
        BuildInventoryAndBars(panel, *state);
        WidgetsDemoCards::Build(panel, canvas, status);

        // The scene's shared state lives as long as the window object.
        panel->AddComponent<Animate>([state](float) {});
    });
}

}  // namespace UI
