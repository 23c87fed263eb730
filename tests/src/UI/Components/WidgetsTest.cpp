/*
 * Checks the small widgets of the UI one by one: buttons that guard against repeated clicks, the
 * inventory panel and its cells, abbreviated amounts, the close and tab buttons, and the progress,
 * reward and slider displays. Each test builds a widget under the fixture's canvas, assigns its
 * parts by hand, drives it with presses, tween time or raised events, and reads the resulting
 * text, colour, sprite or counter. Run moves fades forward, while Step lets first-frame work and
 * pending destroys happen. Subscriptions are held in locals so they last for the checks.
 */
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/CurrencyWidget.h"
#include "UI/Components/CustomButton.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "UI/Components/InventoryPanel.h"
#include "UI/Components/NoThanksButton.h"
#include "UI/Components/ProgressBar.h"
#include "UI/Components/RewardWidget.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Components/SelectTabButton.h"
#include "UI/Components/SliderValueChangeHandler.h"
#include "Utils/AbbreviationUtility.h"

#include "tests/src/UI/UiWidgetTest.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace {

using namespace UI::Components;

class WidgetsTest : public Tests::UiWidgetTest {
protected:
    engine::ui::Text* MakeText(const std::string& name, engine::GameObject* parent = nullptr) {
        return MakeRect(name, {0, 0}, {300, 80}, parent)->AddComponent<engine::ui::Text>();
    }
};

TEST_F(WidgetsTest, CustomButtonTakesOneClickUntilActivated) {
    auto* button = MakeRect("Buy")->AddComponent<CustomButton>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    button->Press();
    // The first press locked the button, so this one must be lost until Activate is called.
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());
    button->Activate();
    button->Press();
    EXPECT_EQ(clicks, 2);
    // The last press locked the button again. It is unlocked here so that Deactivate alone
    // accounts for the next lost press.
    button->Activate();
    button->Deactivate();
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, NoThanksButtonClicksOncePerCompletedShow) {
    auto* label = MakeText("NoThanks");
    label->SetColor({1, 1, 1, 0});
    auto* button = label->GetGameObject()->AddComponent<NoThanksButton>();
    int raised = 0;
    auto sub = button->OnClick.Subscribe([&] { ++raised; });
    engine::ui::PointerEventData tap;

    button->OnPointerClick(tap);
    EXPECT_EQ(raised, 0) << "before any Show";

    button->Show(1.f);
    // 57 ticks of 1/60 s, three short of the one second delay.
    Run(0.95f);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.f) << "still waiting out the delay";
    // 12 more ticks reach 1.15 s, inside the fade: the label is partly visible, but a click must
    // not count yet.
    Run(0.2f);
    EXPECT_GT(label->GetColor().a, 0.f);
    button->OnPointerClick(tap);
    EXPECT_EQ(raised, 0) << "during the fade";
    EXPECT_FALSE(button->IsShowed());
    // 12 more ticks reach 1.35 s, by which time the fade has to be complete.
    Run(0.2f);
    EXPECT_TRUE(button->IsShowed());
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.f);
    button->OnPointerClick(tap);
    // The first click uses up this show, so the second raises nothing.
    button->OnPointerClick(tap);
    EXPECT_EQ(raised, 1);

    button->Hide();
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.f);
    EXPECT_FALSE(button->IsShowed());
    // A new show allows one more click. Without a delay the fade is still running after 12 ticks
    // (0.2 s) and is done after 21 (0.35 s).
    button->Show(0);
    Run(0.2f);
    button->OnPointerClick(tap);
    EXPECT_EQ(raised, 1);
    Run(0.15f);
    button->OnPointerClick(tap);
    EXPECT_EQ(raised, 2);
}

TEST_F(WidgetsTest, NoThanksHideStopsAFadeInFlight) {
    auto* label = MakeText("NoThanks");
    label->SetColor({1, 1, 1, 0});
    auto* button = label->GetGameObject()->AddComponent<NoThanksButton>();
    button->Show(0);
    // Six ticks leave the fade unfinished when Hide is called.
    Run(0.1f);
    button->Hide();
    // Long enough for a surviving tween to finish, which would bring the alpha back to 1 and mark
    // the button as shown.
    Run(1.f);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.f);
    EXPECT_FALSE(button->IsShowed());
}

// Holds counts and icons at matching indices. Every icon is a separate sprite object, so comparing
// pointers tells which resource a cell received.
class FakeResources : public IInventoryResources {
public:
    explicit FakeResources(std::vector<double> counts) : _counts(std::move(counts)) {
        for (size_t i = 0; i < _counts.size(); ++i)
            _icons.push_back(std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8}));
    }
    size_t ResourceCount() const override { return _counts.size(); }
    // at() throws past the end, so a panel that asks for more than ResourceCount fails the test
    // instead of reading stray memory.
    std::shared_ptr<engine::Sprite> Icon(size_t i) const override { return _icons.at(i); }
    double Count(size_t i) const override { return _counts.at(i); }

    std::vector<double> _counts;
    std::vector<std::shared_ptr<engine::Sprite>> _icons;
};

TEST_F(WidgetsTest, InventoryPanelFillsTheFirstCellsAndHidesTheRest) {
    struct Case {
        const char* what;
        int views;
        std::vector<double> counts;
    };
    // With 4 views and 2 resources, cells 0 and 1 are filled and 2 and 3 hidden. With 2 views and
    // 4 resources, the last two resources have no cell and must cause no access beyond the views.
    const Case cases[] = {
        {"more views than resources", 4, {12, 1500}},
        {"fewer views than resources", 2, {3, 40, 7, 9}},
        {"no resources", 2, {}},
    };
    for (const Case& c : cases) {
        auto resources = std::make_shared<FakeResources>(c.counts);
        auto* panelGo = MakeRect("Inventory");
        auto* panel = panelGo->AddComponent<InventoryPanel>();
        std::vector<InventoryItemView*> views;
        for (int i = 0; i < c.views; ++i) {
            auto* cell = MakeRect("Cell", {0, 0}, {100, 100}, panelGo);
            auto* view = cell->AddComponent<InventoryItemView>();
            view->iconImage = cell->AddComponent<engine::ui::Image>();
            view->countText = MakeText("Count", cell);
            panel->items.emplace_back(view);
            views.push_back(view);
        }
        // The resources have to be in place before the step, because that frame is when the cells
        // are filled.
        panel->Construct(resources);
        Step();  // the panel fills itself on its first frame
        for (int i = 0; i < c.views; ++i) {
            const bool shown = static_cast<size_t>(i) < c.counts.size();
            EXPECT_EQ(views[i]->GetGameObject()->ActiveSelf(), shown) << c.what << " cell " << i;
            // A hidden cell is checked for being inactive and nothing more; there is no resource
            // at its index to compare with.
            if (!shown) continue;
            EXPECT_EQ(views[i]->iconImage->GetSprite(), resources->_icons[i]) << c.what;
            // The expected text comes from the same utility, so this pins that the panel
            // abbreviates, not how the result looks.
            EXPECT_EQ(views[i]->countText->GetText(), Utils::AbbreviationUtility::AbbreviateNumber(c.counts[i]))
                << c.what;
        }
        // Clears the panel away, with the step carrying out the destroy, before the next case
        // builds its own.
        engine::Object::Destroy(panelGo);
        Step();
    }
}

TEST_F(WidgetsTest, CountsAndCurrencyAreAbbreviated) {
    auto* cell = MakeRect("Cell");
    auto* view = cell->AddComponent<InventoryItemView>();
    view->countText = MakeText("Count", cell);
    view->normalColor = engine::Color::White();
    view->lockColor = engine::Color::Red();
    // The second argument is displayed first: (5, 12) reads "12/5", and both sides are abbreviated
    // when large.
    view->SetCountWithStock(5, 12);
    EXPECT_EQ(view->countText->GetText(), "12/5");
    view->SetCountWithStock(2000, 1500);
    EXPECT_EQ(view->countText->GetText(), "1.5K/2K");
    view->SetCountLockedColor(true);
    EXPECT_EQ(view->countText->GetColor(), engine::Color::Red());
    view->SetCountLockedColor(false);
    EXPECT_EQ(view->countText->GetColor(), engine::Color::White());

    auto* widget = MakeRect("Coins")->AddComponent<CurrencyWidget>();
    widget->label = MakeText("Amount");
    // Halves round to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. From a
    // thousand on, the amount is abbreviated instead, as 1234 shows.
    const std::pair<double, const char*> amounts[] = {
        {2.5, "2"}, {3.5, "4"}, {2.4, "2"}, {-2.5, "-2"}, {1234, "1.23K"}};
    for (auto [amount, shown] : amounts) {
        widget->DrawCurrency(amount);
        EXPECT_EQ(widget->label->GetText(), shown) << amount;
    }
}

TEST_F(WidgetsTest, CloseButtonEventBubblesToTheWindowRootWhileEnabled) {
    auto* window = MakeRect("Window");
    auto* root = window->AddComponent<RootUIElement>();
    // The button must be a descendant of the window, as its event travels up the parents to the
    // root.
    auto* closeGo = MakeRect("Close", {0, 0}, {80, 80}, window);
    auto* button = closeGo->AddComponent<engine::ui::Button>();
    auto* close = closeGo->AddComponent<CloseWindowButton>();
    int heard = 0;
    auto sub =
        root->AddEventListener<Events::CloseWindowButtonEvent>([&](Events::CloseWindowButtonEvent&) { ++heard; });
    button->Press();
    EXPECT_EQ(heard, 1);
    close->SetInteractable(false);
    EXPECT_FALSE(close->Interactable());
    button->Press();
    EXPECT_EQ(heard, 1);
    // Made interactable again first, so the disabled component is the one reason left for the next
    // press to go unheard.
    close->SetInteractable(true);
    close->SetEnabled(false);
    button->Press();
    EXPECT_EQ(heard, 1) << "disabled: its listener is gone";
    close->SetEnabled(true);
    // Enabling adds the listener back once: the count rises by one, where a doubled listener would
    // bring it to 3.
    button->Press();
    EXPECT_EQ(heard, 2);
}

TEST_F(WidgetsTest, TabButtonReportsItselfAndDropsOnlyRuntimeListenersWhenDestroyed) {
    auto* go = MakeRect("Tab");
    auto* button = go->AddComponent<engine::ui::Button>();
    // Stands in for a listener configured in a scene, which has to outlive the tab component.
    button->OnClick().AddPersistentListener([] {});
    auto* tab = go->AddComponent<SelectTabButton>();
    tab->index = 3;
    SelectTabButton* clicked = nullptr;
    auto sub = tab->OnClick.Subscribe([&](SelectTabButton* t) { clicked = t; });
    button->Press();
    ASSERT_EQ(clicked, tab);
    EXPECT_EQ(clicked->Index(), 3);
    // This listener is not the tab's own, yet the runtime count must still end at 0: destroying
    // the tab clears all the runtime listeners of the button.
    button->OnClick().AddListener([] {});
    // Destroys the component and not its object, so the button remains to be inspected.
    engine::Object::Destroy(tab);
    Step();
    EXPECT_EQ(button->OnClick().RuntimeListenerCount(), 0u);
    EXPECT_EQ(button->OnClick().PersistentListenerCount(), 1u);
}

// Returns a reference to its own event, so what the test raises is the same event the bar
// subscribed to.
class FakeProgress : public Game::Mediators::ILevelProgressMediator {
public:
    core::Event<float>& OnUpdateProgress() override { return _event; }
    core::Event<float> _event;
};

TEST_F(WidgetsTest, SmallLabelsAndBars) {
    auto* bar = MakeRect("Bar")->AddComponent<ProgressBar>();
    bar->fill = MakeRect("Fill")->AddComponent<engine::ui::Image>();
    // A non-zero start makes the reset to 0 by Initialize visible.
    bar->fill->SetFillAmount(0.8f);
    auto mediator = std::make_shared<FakeProgress>();
    bar->Initialize(mediator);
    EXPECT_FLOAT_EQ(bar->fill->FillAmount(), 0.f);
    mediator->_event.Raise(0.4f);
    EXPECT_FLOAT_EQ(bar->fill->FillAmount(), 0.4f);
    bar->Dispose();
    // After Dispose the bar must ignore the event and stay at 0.4.
    mediator->_event.Raise(0.9f);
    EXPECT_FLOAT_EQ(bar->fill->FillAmount(), 0.4f);

    auto* reward = MakeRect("Reward")->AddComponent<RewardWidget>();
    reward->icon = MakeRect("Icon")->AddComponent<engine::ui::Image>();
    reward->label = MakeText("Amount");
    // A type local to this test can be passed only because Draw is a template; it needs an icon
    // and an amount, not a particular config class.
    struct Reward {
        std::shared_ptr<engine::Sprite> icon;
        int32_t amount;
    } config{std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8}), 250};
    reward->Draw(config);
    EXPECT_EQ(reward->label->GetText(), "+250");
    EXPECT_EQ(reward->icon->GetSprite(), config.icon);

    auto* sliderText = MakeText("Value");
    // The handler is added to the object that carries the text and writes the value there without
    // trailing zeros: 3.0 becomes "3".
    auto* slider = sliderText->GetGameObject()->AddComponent<SliderValueChangeHandler>();
    slider->SetValue(0.5f);
    EXPECT_EQ(sliderText->GetText(), "0.5");
    slider->SetValue(3.f);
    EXPECT_EQ(sliderText->GetText(), "3");
}

}  // namespace
