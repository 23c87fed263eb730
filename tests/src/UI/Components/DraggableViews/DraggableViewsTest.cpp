/*
 * Drives a draggable card panel through drags, clicks, drops, fly-backs and resizing. Small
 * concrete card, pool, factory and panel types fill in the templates and write what happens to a
 * journal. Tests call a card's drag handlers directly with a finger id and a screen position; the
 * panel then hides the card, moves a single shared copy in canvas units, and either accepts the
 * drop or flies the copy back. SetupViews must run before cards can be fetched, and a fly-back
 * needs Run to finish.
 */
#include "UI/Components/DraggableViews/DraggableComponent.h"
#include "UI/Components/DraggableViews/DraggableObjectPool.h"
#include "UI/Components/DraggableViews/DraggableView.h"
#include "UI/Components/DraggableViews/DraggableViewFactory.h"
#include "UI/Components/DraggableViews/DraggableViewsWithScrollPanel.h"

#include "tests/src/UI/UiWidgetTest.h"

#include "platform/engine/Prefab.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace {

using namespace UI::Components::DraggableViews;
using engine::Vector2;

// Card and its draggable name each other as template arguments, so one has to be declared ahead.
class Card;

class CardDraggable : public DraggableComponent<Card> {
public:
    // Only declared here, because looking up the component needs the full Card type; the body
    // follows once Card is defined.
    Card* View() const override;
};

class Card : public DraggableView<CardDraggable, Card> {
public:
    // The accessor is const but hands out a mutable card, hence the cast.
    Card* View() const override { return const_cast<Card*>(this); }
    CardDraggable* Draggable() const override { return GetComponent<CardDraggable>(); }
    // Stays -1 until the panel places the card, or until the copy takes over a dragged card's
    // index.
    int index = -1;
    // Just a flag set by the panel's Hide and Show. The card's object stays active, so tests can
    // tell hiding from a return to the pool.
    bool hidden = false;
};

Card* CardDraggable::View() const { return GetComponent<Card>(); }

using CardPool = DraggableObjectPool<Card, CardDraggable>;

// Views are borrowed from the pool and handed back, so a card removed by one SetupViews can turn
// up again in a later one.
class CardFactory : public DraggableViewFactory<CardPool, Card, CardDraggable> {
public:
    using DraggableViewFactory::DraggableViewFactory;
    Card* CreateView() override { return Pool->Rent(); }
    void ReturnViewToPool(Card* view) override { Pool->Return(view); }
};

// Builds both the pooled cards and the dragged copy, so they have the same parts. Card and
// CardDraggable must be on one object, since each finds the other through GetComponent.
void DressCard(engine::GameObject& go) {
    auto* rect = engine::ui::RectTransform::Of(&go);
    rect->SetSizeDelta({100, 100});
    go.AddComponent<engine::ui::Image>();
    go.AddComponent<Card>();
    go.AddComponent<CardDraggable>();
}

/// Cards stand in a row 120 units apart; the object named "Target" takes drops.
class CardPanel : public DraggableViewsWithScrollPanel<CardFactory, CardPool, Card, CardDraggable> {
public:
    std::vector<std::string> journal;

protected:
    // Returning true accepts the drop and false sends the copy flying back. The entry is written
    // while the drop is being decided, so it lands in the journal after the "end" event.
    bool TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results, Card* card) override {
        for (const auto& hit : results)
            if (hit.gameObject && hit.gameObject->Name() == "Target") {
                journal.push_back("dropped " + std::to_string(card->index));
                return true;
            }
        return false;
    }
    // The index is rewritten when cards move up after a shrink. Index 0 stands at x = -300 and
    // index 2 at -300 + 240 = -60.
    void SetupAndShowAtIndex(Card* card, int index) override {
        card->index = index;
        engine::ui::RectTransform::Of(card->GetGameObject())->SetAnchoredPosition({-300.f + 120.f * index, 0});
    }
    void SetupAndShowAsCopy(Card* copy, Card* card) override { copy->index = card->index; }
    void Hide(Card* card) override { card->hidden = true; }
    void Show(Card* card) override { card->hidden = false; }
};

class DraggableViewsTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        Canvas()->SetScaleFactor(2);  // 1080x1920 pixels are 540x960 canvas units
        auto* panelGo = MakeRect("Panel", {0, 0}, {540, 960});
        _panel = panelGo->AddComponent<CardPanel>();
        _panel->canvas = Canvas();
        _panel->root = MakeRect("Cards", {0, 0}, {540, 300}, panelGo)->GetTransform();

        // The copy is placed in canvas units from the canvas's bottom-left corner.
        auto* copyGo = engine::GameObject::Create("Copy");
        copyGo->GetTransform()->SetParent(Canvas()->GetTransform(), false);
        DressCard(*copyGo);
        auto* copyRect = engine::ui::RectTransform::Of(copyGo);
        // With both anchors in the corner, the anchored position equals the canvas point itself,
        // so tests can compare it with the halved screen position.
        copyRect->SetAnchorMin({0, 0});
        copyRect->SetAnchorMax({0, 0});
        // The copy lies under the finger when it is dropped, so it must not turn up as a raycast
        // hit itself.
        copyGo->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
        _panel->copyDraggingView = copyGo->GetComponent<CardDraggable>();
        // Inactive until a drag begins, which is what CopyShown reads.
        copyGo->SetActive(false);

        _pool = std::make_shared<CardPool>(std::make_shared<engine::Prefab>("cards/card", DressCard));
        _panel->Initialize(std::make_shared<CardFactory>(_pool), nullptr);
        // The subscriptions are stored because the handlers live only as long as these objects do.
        _subs.push_back(_panel->OnBeginDrag.Subscribe(
            [this](Card* c) { _panel->journal.push_back("begin " + std::to_string(c->index)); }));
        // The card may be null here, and the journal then shows -1.
        _subs.push_back(_panel->OnEndDrag.Subscribe(
            [this](Card* c) { _panel->journal.push_back("end " + std::to_string(c ? c->index : -1)); }));
        _subs.push_back(_panel->OnClickView.Subscribe(
            [this](Card* c) { _panel->journal.push_back("click " + std::to_string(c->index)); }));
        Step();
    }
    void TearDown() override {
        // The handlers use the panel through this fixture, so they are dropped before the base
        // class takes the world down.
        _subs.clear();
        UiWidgetTest::TearDown();
    }

    // Uses at(), so a wrong index throws instead of reading past the list.
    Card* CardAt(int i) const { return _panel->Views.at(static_cast<size_t>(i)).Get(); }
    Card* Copy() const { return _panel->copyDraggingView->View(); }
    bool CopyShown() const { return Copy()->GetGameObject()->ActiveSelf(); }
    Vector2 CopyPos() const { return engine::ui::RectTransform::Of(Copy()->GetGameObject())->AnchoredPosition(); }

    // Positions are in screen pixels, twice the canvas units the panel works in.
    static engine::ui::PointerEventData Pointer(int id, Vector2 screen) {
        engine::ui::PointerEventData e;
        e.pointerId = id;
        e.position = screen;
        return e;
    }
    void Begin(Card* card, int finger, Vector2 at) {
        auto e = Pointer(finger, at);
        card->Draggable()->OnBeginDrag(e);
    }
    void Drag(Card* card, int finger, Vector2 at) {
        auto e = Pointer(finger, at);
        card->Draggable()->OnDrag(e);
    }
    void End(Card* card, int finger, Vector2 at) {
        auto e = Pointer(finger, at);
        card->Draggable()->OnEndDrag(e);
    }
    /// Where a card's centre is, in canvas units from the bottom-left.
    Vector2 CanvasPointOf(Card* card) const {
        const Vector2 screen = Canvas()->WorldToScreenPoint(card->GetTransform()->Position());
        // Halving undoes the canvas scale factor of 2 set in SetUp.
        return {screen.x / 2, screen.y / 2};
    }

    CardPanel* _panel = nullptr;
    std::shared_ptr<CardPool> _pool;
    std::vector<core::Subscription> _subs;
};

TEST_F(DraggableViewsTest, NotInteractableCardMakesNoEvents) {
    _panel->SetupViews(3);
    CardAt(1)->Draggable()->MakeInteractive(false);
    Begin(CardAt(1), 0, {500, 900});
    Drag(CardAt(1), 0, {600, 900});
    End(CardAt(1), 0, {600, 900});
    auto e = Pointer(0, {600, 900});
    CardAt(1)->Draggable()->OnPointerClick(e);
    EXPECT_FALSE(CopyShown());
    EXPECT_FALSE(CardAt(1)->hidden);
    EXPECT_TRUE(_panel->journal.empty());
    // A click on a neighbour still arrives, so the silence before it came from card 1 being
    // switched off and not from broken subscriptions.
    CardAt(2)->Draggable()->OnPointerClick(e);
    EXPECT_EQ(_panel->journal, (std::vector<std::string>{"click 2"}));
}

TEST_F(DraggableViewsTest, CopyFollowsTheFingerInCanvasUnits) {
    _panel->SetupViews(3);
    Begin(CardAt(0), 0, {200, 400});
    EXPECT_TRUE(CopyShown());
    EXPECT_TRUE(CardAt(0)->hidden);
    EXPECT_EQ(Copy()->index, 0);
    EXPECT_EQ(CopyPos(), (Vector2{100, 200}));
    Drag(CardAt(0), 0, {300, 700});
    EXPECT_EQ(CopyPos(), (Vector2{150, 350}));
    EXPECT_EQ(_panel->journal, (std::vector<std::string>{"begin 0"}));
}

TEST_F(DraggableViewsTest, SecondFingerNeitherStartsMovesNorDrops) {
    _panel->SetupViews(3);
    auto* target = MakeRect("Target", {0, 300}, {200, 200});
    target->AddComponent<engine::ui::Image>();
    Step();
    // The target is 300 canvas units above the centre, which is 600 pixels above the screen centre
    // at (540, 960).
    const Vector2 onTarget{540, 960 + 600};

    Begin(CardAt(0), 0, {200, 400});
    Begin(CardAt(2), 1, {800, 400});
    EXPECT_FALSE(CardAt(2)->hidden) << "a second drag does not start";
    EXPECT_EQ(Copy()->index, 0);

    // Finger 1 tries both the card being dragged and the one it pressed itself, since the panel
    // has to reject the finger in either case.
    Drag(CardAt(0), 1, {900, 900});
    Drag(CardAt(2), 1, {900, 900});
    EXPECT_EQ(CopyPos(), (Vector2{100, 200})) << "the other finger does not move the copy";
    End(CardAt(0), 1, onTarget);
    End(CardAt(2), 1, onTarget);
    EXPECT_TRUE(CopyShown()) << "nor drop it";
    EXPECT_EQ(_panel->CurrentDrag(), CardAt(0));

    Drag(CardAt(0), 0, {300, 500});
    EXPECT_EQ(CopyPos(), (Vector2{150, 250}));
    End(CardAt(0), 0, onTarget);
    EXPECT_FALSE(CopyShown());
    // The event fires before the drop is looked up, and finger 1 has left no entries.
    EXPECT_EQ(_panel->journal, (std::vector<std::string>{"begin 0", "end 0", "dropped 0"}));
}

TEST_F(DraggableViewsTest, DropOnTargetHidesTheCopyAtOnce) {
    _panel->SetupViews(3);
    auto* target = MakeRect("Target", {0, 300}, {200, 200});
    target->AddComponent<engine::ui::Image>();
    Step();
    Begin(CardAt(1), 0, {500, 900});
    End(CardAt(1), 0, {540, 1560});
    // No frame is run after End, so the copy must vanish within the call itself.
    EXPECT_FALSE(CopyShown());
    EXPECT_EQ(_panel->CurrentDrag(), nullptr);
    EXPECT_FALSE(_panel->IsFlyingBack());
    EXPECT_TRUE(CardAt(1)->hidden) << "the concrete panel decides what the dropped card shows";
    Begin(CardAt(2), 0, {700, 900});
    EXPECT_TRUE(CardAt(2)->hidden) << "the next drag may start";
}

TEST_F(DraggableViewsTest, MissedDropFliesBackToTheCardThenShowsIt) {
    _panel->SetupViews(3);
    Card* card = CardAt(2);
    Begin(card, 0, {200, 400});
    // This scene has no Target, so the drop is bound to miss.
    End(card, 0, {200, 400});
    EXPECT_TRUE(CopyShown());
    EXPECT_TRUE(_panel->IsFlyingBack());
    Begin(CardAt(0), 0, {300, 300});
    EXPECT_FALSE(CardAt(0)->hidden) << "no new drag while the copy flies back";
    // Still in flight after 0.15 s and landed by 0.35 s; the card must stay hidden until the copy
    // arrives, or both would be visible.
    Run(0.15f);
    EXPECT_TRUE(card->hidden);
    Run(0.2f);
    EXPECT_FALSE(CopyShown());
    EXPECT_FALSE(card->hidden);
    EXPECT_EQ(_panel->CurrentDrag(), nullptr);
    const Vector2 expected = CanvasPointOf(card);
    EXPECT_NEAR(CopyPos().x, expected.x, 1e-3);
    EXPECT_NEAR(CopyPos().y, expected.y, 1e-3);
    // Card 2 sits 60 units left of the canvas centre (270, 480): the screen point halved.
    EXPECT_NEAR(expected.x, 210, 1e-3);
    EXPECT_NEAR(expected.y, 480, 1e-3);
}

TEST_F(DraggableViewsTest, ResetDuringFlyBackStopsTheTween) {
    _panel->SetupViews(3);
    Card* card = CardAt(1);
    Begin(card, 0, {200, 400});
    End(card, 0, {200, 400});
    Run(0.1f);
    // Remembers where the flight was cut off, to show later that the copy has left that place.
    const Vector2 stoppedAt = CopyPos();
    _panel->ForceResetButtonUi();
    EXPECT_FALSE(CopyShown());
    EXPECT_FALSE(card->hidden);
    EXPECT_FALSE(_panel->IsFlyingBack());

    // A new drag is not pulled away by the old flight.
    Begin(CardAt(0), 0, {100, 100});
    // Far longer than a fly-back, so a tween that survived the reset would have moved the copy
    // away from (50, 50) by now.
    Run(0.5f);
    EXPECT_EQ(CopyPos(), (Vector2{50, 50}));
    EXPECT_NE(stoppedAt, CopyPos());
    EXPECT_TRUE(CardAt(0)->hidden);
    EXPECT_EQ(_panel->CurrentDrag(), CardAt(0));
}

TEST_F(DraggableViewsTest, ScrollPanelGrowsAndShrinksFromTheFront) {
    _panel->SetupViews(7);
    ASSERT_EQ(_panel->Views.size(), 7u);
    std::vector<Card*> cards;
    // Plain pointers stay usable after the shrink, because removed cards are deactivated in the
    // pool and not destroyed.
    for (int i = 0; i < 7; ++i) cards.push_back(CardAt(i));
    EXPECT_EQ(cards[0]->GetTransform()->Parent(), _panel->root.Get());

    // Going from 7 to 5 returns the first two cards, so the old card 2 becomes index 0 and the
    // rest follow in order.
    _panel->SetupViews(5);
    ASSERT_EQ(_panel->Views.size(), 5u);
    EXPECT_EQ(_pool->Count(), 2);
    EXPECT_FALSE(cards[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cards[1]->GetGameObject()->ActiveSelf());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CardAt(i), cards[i + 2]);
        EXPECT_EQ(CardAt(i)->index, i);
        EXPECT_TRUE(CardAt(i)->GetGameObject()->ActiveSelf());
    }
    // A card back in the pool no longer talks to the panel.
    Begin(cards[0], 0, {100, 100});
    EXPECT_FALSE(CopyShown());

    _panel->SetupViews(0);
    EXPECT_TRUE(_panel->Views.empty());
    // The 5 remaining cards join the 2 already pooled.
    EXPECT_EQ(_pool->Count(), 7);

    _panel->SetupViews(2);
    EXPECT_EQ(_pool->Count(), 5) << "cards come back out of the pool";
    // A card taken from the pool again must have its events connected again, and must report its
    // new index.
    Begin(CardAt(1), 0, {100, 100});
    EXPECT_TRUE(CopyShown());
    EXPECT_EQ(_panel->journal.back(), "begin 1");
}

TEST_F(DraggableViewsTest, ShrinkingAwayTheHeldCardEndsTheDrag) {
    _panel->SetupViews(3);
    Card* held = CardAt(0);
    Begin(held, 0, {100, 100});
    // Shrinking removes cards from the front, so this takes away the very card being dragged.
    _panel->SetupViews(2);
    EXPECT_FALSE(CopyShown());
    EXPECT_EQ(_panel->CurrentDrag(), nullptr);
    // The card is shown again before it rests in the pool; otherwise its next user would get a
    // hidden card.
    EXPECT_FALSE(held->hidden);
    // A new drag by the same finger proves that no state of the lost drag blocks the panel.
    Begin(CardAt(0), 0, {100, 100});
    EXPECT_EQ(_panel->CurrentDrag(), CardAt(0));
}

}  // namespace
