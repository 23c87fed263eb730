/*
 * Drives the event system with simulated touches and checks which objects are hit and which events
 * they get, in what order. RaycastAll is asked directly for hit lists, while taps and drags go
 * through Input and are handled in the next Step(). Recorder components append to a journal owned
 * by the test, so one comparison covers the events, their order and their positions. Hole and the
 * group and mask components decide which graphics a ray may hit.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using namespace engine::ui;

namespace {

/// Writes every pointer event it gets into a shared journal.
class Recorder : public engine::Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Keeps a reference to the journal, so several recorders can write into one list and the order
    // between objects is seen too.
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData& e) override { Note("down@" + Pos(e.position)); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin@" + Pos(e.position)); }
    void OnDrag(PointerEventData& e) override { Note("drag@" + Pos(e.position)); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // Cuts the fraction off, so entries compare as plain whole pixels.
    static std::string Pos(Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    // Entries start with the object's name, as in "Card:down@540,960", which tells recorders in a
    // shared journal apart.
    void Note(const std::string& what) { _journal.push_back(GetGameObject()->Name() + ":" + what); }
    std::vector<std::string>& _journal;
};

/// Lets touches through one screen rectangle.
class Hole : public engine::Component, public IRaycastFilter {
public:
    explicit Hole(engine::Rect r) : _r(r) {}
    // False inside the rectangle means the graphic carrying this filter is not hit there, and the
    // ray goes on to whatever lies behind it.
    bool IsRaycastLocationValid(Vector2 p, const engine::Camera*) const override { return !_r.Contains(p); }

private:
    engine::Rect _r;
};

// Keeps the order of the hits, front to back, so comparing names also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject->Name());
    return out;
}

}  // namespace

class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Created after the base set-up. Input events need this component, and the tests reach it
        // through EventSystem::Current().
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // Steps after the press and again after the release, so that the two are handled in different
    // frames.
    void Tap(Vector2 at) {
        Input::PointerDown(0, at);
        Step();
        Input::PointerUp(0, at);
        Step();
    }
};

TEST_F(EventSystemTest, RaycastAllGoesFrontToBackThroughCanvasesBySortingOrder) {
    // The canvases are created in an order that differs from their sorting order, so creation
    // order cannot give the expected result by accident.
    auto* back = MakeCanvas("Back", 5);
    auto* front = MakeCanvas("Front", 10);
    auto* middle = MakeCanvas("Middle", 7);
    MakeImage("BackPanel", back->GetGameObject(), {0, 0}, {500, 500});
    auto* frontPanel = MakeImage("FrontPanel", front->GetGameObject(), {0, 0}, {300, 300});
    MakeImage("FrontChild", frontPanel->GetGameObject(), {0, 0}, {100, 100});
    MakeImage("MiddlePanel", middle->GetGameObject(), {0, 0}, {400, 400});
    auto* ignored = MakeImage("NotATarget", middle->GetGameObject(), {0, 0}, {400, 400});
    ignored->SetRaycastTarget(false);
    Step();

    const auto hits = EventSystem::RaycastAll({540, 960});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"FrontChild", "FrontPanel", "MiddlePanel", "BackPanel"}));
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].index, static_cast<int>(i));
    EXPECT_EQ(hits[0].sortingOrder, 10);
    // Outside the small ones only the big one is hit.
    EXPECT_EQ(Names(EventSystem::RaycastAll({540 + 220, 960})), (std::vector<std::string>{"BackPanel"}));
    EXPECT_TRUE(EventSystem::RaycastAll({10, 10}).empty());
    ASSERT_NE(EventSystem::Current(), nullptr);
    Input::PointerMove(0, {540, 960});
    Step();
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI());
}

TEST_F(EventSystemTest, FiltersGroupsAndMasksDecideWhatCanBeHit) {
    auto* canvas = MakeCanvas("Canvas");
    auto* below = MakeImage("Below", canvas->GetGameObject(), {0, 0}, {1080, 1920});
    (void)below;
    auto* blocker = MakeImage("Blocker", canvas->GetGameObject(), {0, 0}, {1080, 1920});
    blocker->GetGameObject()->AddComponent<Hole>(engine::Rect{500, 900, 100, 100});
    // Centred at (540, 360), the mask spans x 440 to 640. Its child is centred at x 690 and spans
    // 590 to 790, so only 590 to 640 can be hit: x 600 finds the child and x 700 does not.
    auto* maskImage = MakeImage("Viewport", canvas->GetGameObject(), {0, -600}, {200, 200});
    maskImage->GetGameObject()->AddComponent<Mask>();
    MakeImage("Masked", maskImage->GetGameObject(), {150, 0}, {200, 200});  // half outside its mask
    Step();

    struct Case {
        Vector2 at;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {{540, 960}, {"Below"}},              // inside the hole: the blocker lets it through
        {{540, 1100}, {"Blocker", "Below"}},  // just outside the hole
        {{600, 360}, {"Masked", "Viewport", "Blocker", "Below"}},
        {{700, 360}, {"Blocker", "Below"}},  // the masked child sticks out here
    };
    for (const auto& c : cases) EXPECT_EQ(Names(EventSystem::RaycastAll(c.at)), c.hits) << c.at.x << "," << c.at.y;

    auto* group = blocker->GetGameObject()->AddComponent<CanvasGroup>();
    // The point (540, 1100) found Blocker a moment ago. With its own group letting rays through,
    // only the image behind remains, and no Step() is needed for that.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Names(EventSystem::RaycastAll({540, 1100})), (std::vector<std::string>{"Below"}));
}

TEST_F(EventSystemTest, TapClicksAndDragPastTheThresholdDoesNot) {
    auto* canvas = MakeCanvas("Canvas");
    auto* card = MakeImage("Card", canvas->GetGameObject(), {0, 0}, {400, 400});
    std::vector<std::string> journal;
    card->GetGameObject()->AddComponent<Recorder>(journal);
    // Set explicitly because the moves below are chosen around it: 6 px stays a tap, 20 px becomes
    // a drag.
    EventSystem::Current()->SetDragThreshold(10);
    Step();

    Tap({540, 960});
    // Lifting the finger also ends the hover, which is why every list in this test closes with an
    // exit after the click or the end of the drag.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Card:enter", "Card:down@540,960", "Card:up", "Card:click", "Card:exit"}));

    // Moving less than the threshold is still a tap.
    journal.clear();
    Input::PointerDown(0, {540, 960});
    Step();
    Input::PointerMove(0, {546, 960});
    Step();
    Input::PointerUp(0, {546, 960});
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Card:enter", "Card:down@540,960", "Card:up", "Card:click", "Card:exit"}));

    // Past it, the press becomes a drag with screen positions and no click.
    journal.clear();
    Input::PointerDown(0, {540, 960});
    Step();
    Input::PointerMove(0, {560, 960});
    Step();
    Input::PointerMove(0, {580, 970});
    Step();
    Input::PointerUp(0, {580, 970});
    Step();
    // The move that crosses the threshold yields both begin and the first drag, at the same
    // position. On release, up comes before end.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Card:enter", "Card:down@540,960", "Card:begin@560,960", "Card:drag@560,960",
                                        "Card:drag@580,970", "Card:up", "Card:end", "Card:exit"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAndEnterExitStopAtTheCommonParent) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeImage("Panel", canvas->GetGameObject(), {0, 0}, {600, 600});
    auto* left = MakeImage("Left", panel->GetGameObject(), {-150, 0}, {200, 200});
    auto* right = MakeImage("Right", panel->GetGameObject(), {150, 0}, {200, 200});
    std::vector<std::string> journal;
    panel->GetGameObject()->AddComponent<Recorder>(journal);
    right->GetGameObject()->AddComponent<Recorder>(journal);
    // The finger travels 300 px from Left to Right, which would otherwise start a drag.
    EventSystem::Current()->SetDragThreshold(1000);  // keep it a press
    Step();
    (void)left;

    Input::PointerDown(0, {540 - 150, 960});  // on Left, which has no handler: the panel takes it
    Step();
    Input::PointerMove(0, {540 + 150, 960});  // onto Right: only Right is entered, the panel stays
    Step();
    Input::PointerUp(0, {540 + 150, 960});
    Step();
    // Up goes to Panel, which took the press, although the finger is over Right by then. No click
    // follows, as the release is over another handler. Panel gets no exit on the way because Right
    // is its child; at the end the exits run from the inner object outwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "Panel:down@390,960", "Right:enter", "Panel:up",
                                                 "Right:exit", "Panel:exit"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Button", canvas->GetGameObject(), {0, 0}, {300, 120});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    // Captures the counter by reference; the taps run while it is still in scope.
    button->OnClick().AddListener([&] { ++clicks; });
    Step();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({540, 960});
    // The count has to stay the same, which shows that the tap on the disabled button was dropped
    // and not kept for later.
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The button itself is interactable again, so from here only the group on its parent canvas
    // can stop the click.
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ObjectDestroyedMidDragGetsNoMoreEvents) {
    auto* canvas = MakeCanvas("Canvas");
    auto* card = MakeImage("Card", canvas->GetGameObject(), {0, 0}, {400, 400});
    std::vector<std::string> journal;
    card->GetGameObject()->AddComponent<Recorder>(journal);
    Step();
    Input::PointerDown(0, {540, 960});
    Step();
    Input::PointerMove(0, {600, 960});
    Step();
    // Makes sure the drag is really under way; without that the rest of the test would prove
    // nothing.
    ASSERT_EQ(journal.back(), "Card:drag@600,960");
    engine::Object::Destroy(card->GetGameObject());
    // Destroy takes effect during this step, and the journal is measured only afterwards, so
    // entries written while the object goes away do not count.
    Step();
    const size_t before = journal.size();
    Input::PointerMove(0, {650, 960});
    Step();
    Input::PointerUp(0, {650, 960});
    Step();
    EXPECT_EQ(journal.size(), before);
    // The card was the only graphic, so the pointer must not go on counting as over it.
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI(0));
}
