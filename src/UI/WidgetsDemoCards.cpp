/*
 * Builds a row of five draggable cards, a slot that accepts one, and a component that acts out a
 * drag over time. Build creates the objects and wires the panel. The panel then gets its cards
 * through the factory and pool, and its overrides decide how a card looks when placed, copied,
 * hidden or shown. A card's index is the state they share: it selects colour, icon and status
 * text. The scripted finger drives the same drag handlers on the card that the panel's views
 * expose, so a drop ends in the panel's raycast test.
 */
#include "UI/WidgetsDemoCards.h"

#include "UI/Components/DraggableViews/DraggableComponent.h"
#include "UI/Components/DraggableViews/DraggableObjectPool.h"
#include "UI/Components/DraggableViews/DraggableView.h"
#include "UI/Components/DraggableViews/DraggableViewFactory.h"
#include "UI/Components/DraggableViews/DraggableViewsWithScrollPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace UI {

namespace {

using namespace Components::DraggableViews;
using engine::Color;
using engine::Vector2;

// Declared early because CardDraggable names Card as a template argument, while Card in turn names
// CardDraggable.
class Card;

class CardDraggable final : public DraggableComponent<Card> {
public:
    Card* View() const override;
};

class Card final : public DraggableView<CardDraggable, Card> {
public:
    // The base signature is const but hands out a mutable pointer, hence the cast; the view of a
    // card is the card itself.
    Card* View() const override { return const_cast<Card*>(this); }
    CardDraggable* Draggable() const override { return GetComponent<CardDraggable>(); }
    int index = 0;
};

// Defined after Card is complete. View and draggable find each other as components of one
// GameObject, so both have to be added to the same object, as DressCard does.
Card* CardDraggable::View() const { return GetComponent<Card>(); }

using CardPool = DraggableObjectPool<Card, CardDraggable>;

class CardFactory final : public DraggableViewFactory<CardPool, Card, CardDraggable> {
public:
    using DraggableViewFactory::DraggableViewFactory;
    // Cards are rented rather than created, so one may carry the look of an earlier use; Dress
    // overwrites index, colour and icon each time.
    Card* CreateView() override { return Pool->Rent(); }
    void ReturnViewToPool(Card* view) override { Pool->Return(view); }
};

// Read in parallel with kColors: index 2 gives the "core" icon on the green background.
const std::array<const char*, 5> kIcons{"drill", "ship", "core", "crate", "spark"};
const std::array<Color, 5> kColors{Color::FromBytes(230, 110, 40), Color::FromBytes(70, 110, 200),
                                   Color::FromBytes(60, 150, 90), Color::FromBytes(150, 90, 200),
                                   Color::FromBytes(200, 170, 60)};

void Dress(Card* card, int index) {
    card->index = index;
    card->GetComponent<engine::ui::Image>()->SetColor(kColors[static_cast<size_t>(index) % kColors.size()]);
    // Relies on the icon being child 0, the order DressCard creates; another child placed before
    // it would receive the sprite instead.
    auto* icon = card->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::ui::Image>();
    icon->SetSprite(engine::SpriteLibrary::Get(kIcons[static_cast<size_t>(index) % kIcons.size()]));
}

// Builds the bare card, without index, colour or sprite. It serves both the pool's prefab and the
// drag copy, so Dress works on either.
void DressCard(engine::GameObject& go) {
    engine::ui::RectTransform::Of(&go)->SetSizeDelta({150, 150});
    go.AddComponent<engine::ui::Image>();
    auto* iconGo = engine::GameObject::Create("Icon");
    iconGo->GetTransform()->SetParent(go.GetTransform(), false);
    engine::ui::RectTransform::Of(iconGo)->SetSizeDelta({100, 100});
    // The icon lets raycasts through, so a touch on it reaches the card's own image beneath.
    iconGo->AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    go.AddComponent<Card>();
    go.AddComponent<CardDraggable>();
}

/// Cards in a row; the slot named "Slot" takes a drop and shows the card's icon.
class CardPanel final : public DraggableViewsWithScrollPanel<CardFactory, CardPool, Card, CardDraggable> {
public:
    engine::Handle<engine::ui::Image> slotIcon;
    engine::Handle<engine::ui::Text> status;
    std::vector<core::Subscription> subscriptions;

protected:
    bool TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results, Card* card) override {
        // The slot is recognised by object name, so renaming it in Build would stop drops from
        // being accepted. Hits on other objects are passed over, and with no slot among them the
        // answer is false.
        for (const auto& hit : results)
            if (hit.gameObject && hit.gameObject->Name() == "Slot") {
                if (slotIcon) {
                    slotIcon->SetSprite(engine::SpriteLibrary::Get(kIcons[static_cast<size_t>(card->index)]));
                    slotIcon->SetColor(Color::White());
                }
                // Restores the full colour that Hide faded; the card stays in the row and only its
                // icon appears in the slot.
                Show(card);
                if (status) status->SetText("card " + std::to_string(card->index + 1) + " dropped in the slot");
                return true;
            }
        return false;
    }
    void SetupAndShowAtIndex(Card* card, int index) override {
        Dress(card, index);
        // Spacing of 170 leaves a gap of 20 between cards 150 wide. Five cards are centred on the
        // row: index 0 sits at -340, index 2 at 0 and index 4 at 340.
        engine::ui::RectTransform::Of(card->GetGameObject())->SetAnchoredPosition({-340.f + 170.f * index, 0});
    }
    void SetupAndShowAsCopy(Card* copy, Card* card) override { Dress(copy, card->index); }
    // Fades only the background to 15% white; the icon child keeps its own colour.
    void Hide(Card* card) override { card->GetComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0.15f}); }
    void Show(Card* card) override { Dress(card, card->index); }
};

/// Plays a finger: down on a card, a carry towards the slot, and (after the demo's
/// usual 60 frames) the drop.
class ScriptedFinger final : public engine::Component {
public:
    ScriptedFinger(CardPanel* panel, engine::ui::Canvas* canvas, engine::GameObject* slot)
        : _panel(panel), _canvas(canvas), _slot(slot) {}

protected:
    void Update() override {
        _t += engine::Time::DeltaTime();
        // The finger takes the third card, so nothing happens until the panel holds at least three
        // views. The clock above keeps running meanwhile.
        Card* card = _panel->Views.size() > 2 ? _panel->Views[2].Get() : nullptr;
        if (!card || !_canvas || !_slot) return;
        const Vector2 from = _canvas->WorldToScreenPoint(card->GetTransform()->Position());
        const Vector2 to = _canvas->WorldToScreenPoint(_slot->GetTransform()->Position());
        engine::ui::PointerEventData e;
        e.pointerId = 0;
        if (_phase == 0 && _t > 0.15f) {
            e.position = from;
            card->Draggable()->OnBeginDrag(e);
            // The start point is frozen here, since the card's position is read afresh each frame
            // and the path must not shift with it.
            _start = from;
            _phase = 1;
        } else if (_phase == 1) {
            // The carry runs from 0.15 s to 1.35 s and then holds at 85% of the way. At 0.75 s, k
            // is 0.5 and the finger is 42.5% along.
            const float k = std::min(1.f, (_t - 0.15f) / 1.2f);
            e.position = _start + (to - _start) * (0.85f * k);
            card->Draggable()->OnDrag(e);
            // The jump to the slot's centre and the release share one frame; phase 2 then matches
            // no branch, so the drag plays once.
            if (_t > 2.5f) {
                e.position = to;
                card->Draggable()->OnEndDrag(e);
                _phase = 2;
            }
        }
    }

private:
    CardPanel* _panel;
    engine::ui::Canvas* _canvas;
    engine::Handle<engine::GameObject> _slot;
    float _t = 0;
    int _phase = 0;
    Vector2 _start;
};

// Both anchors are the same point, so the size delta is the object's actual size and pos is an
// offset from that point of the parent.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent, Vector2 anchor, Vector2 pos,
                          Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = engine::ui::RectTransform::Of(go);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

}  // namespace

void WidgetsDemoCards::Build(engine::GameObject* window, engine::ui::Canvas* canvas, engine::ui::Text* status) {
    auto* area = Child("Cards", window, {0.5f, 0}, {0, 560}, {920, 560});
    area->AddComponent<engine::ui::Image>()->SetColor(Color::FromBytes(18, 22, 40));
    auto* slot = Child("Slot", area, {0.5f, 1}, {0, -140}, {200, 200});
    slot->AddComponent<engine::ui::Image>()->SetColor(Color::FromBytes(60, 66, 90));
    auto* slotIcon = Child("SlotIcon", slot, {0.5f, 0.5f}, {0, 0}, {120, 120})->AddComponent<engine::ui::Image>();
    slotIcon->SetColor({1, 1, 1, 0});  // empty until a card lands
    // Keeps the icon, which lies over the slot, from taking the hit that TryFindRaycast expects on
    // the slot itself.
    slotIcon->SetRaycastTarget(false);
    auto* row = Child("Row", area, {0.5f, 0}, {0, 140}, {900, 170});

    auto* panel = area->AddComponent<CardPanel>();
    panel->canvas = canvas;
    panel->root = row->GetTransform();
    panel->slotIcon = slotIcon;
    panel->status = status;

    // The copy lives on the canvas itself, placed in canvas units from its bottom-left.
    auto* copy = engine::GameObject::Create("DragCopy");
    copy->GetTransform()->SetParent(canvas->GetTransform(), false);
    DressCard(*copy);
    auto* copyRect = engine::ui::RectTransform::Of(copy);
    copyRect->SetAnchorMin({0, 0});
    copyRect->SetAnchorMax({0, 0});
    // The copy is carried under the finger, so its images must not catch the raycast meant for the
    // slot.
    for (auto* image : copy->GetComponentsInChildren<engine::ui::Image>(true)) image->SetRaycastTarget(false);
    panel->copyDraggingView = copy->GetComponent<CardDraggable>();
    copy->SetActive(false);

    auto pool = std::make_shared<CardPool>(std::make_shared<engine::Prefab>("demo/card", DressCard));
    panel->Initialize(std::make_shared<CardFactory>(pool), nullptr);
    // Comes after Initialize, which supplies the factory that the views are made with.
    panel->SetupViews(5);
    panel->subscriptions.push_back(panel->OnClickView.Subscribe(
        [status](Card* card) { status->SetText("card " + std::to_string(card->index + 1) + " tapped"); }));
    area->AddComponent<ScriptedFinger>(panel, canvas, slot);
}

}  // namespace UI
