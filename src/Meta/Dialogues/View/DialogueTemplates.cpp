/*
 * Builds the dialogue window and the portraits in code and registers both as prefabs under their
 * paths. BuildWindow makes a tree: the view, its content, a height regulator, and a box that holds
 * the speaker, the text and the skip button. The parts that the view and its two controllers work
 * on are stored in their fields along the way, which is how they reach them later. A field left
 * unset shows up afterwards as a part that does nothing or as an exception.
 */
#include "Meta/Dialogues/View/DialogueTemplates.h"

#include "Meta/Dialogues/Configs/CharacterDatabase.h"
#include "Meta/Dialogues/Configs/DialogueViewConfig.h"
#include "Meta/Dialogues/View/CharacterView.h"
#include "Meta/Dialogues/View/DialogueCharacterViewController.h"
#include "Meta/Dialogues/View/DialogueTextViewController.h"
#include "Meta/Dialogues/View/DialogueView.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "UI/Components/RaycastHole.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>

namespace Meta::Dialogues::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kBox = engine::Color::FromBytes(24, 34, 58, 235);
const engine::Color kBorder = engine::Color::FromBytes(120, 200, 255);

// The portraits there are: one sprite each, named like their template.
constexpr std::array<const char*, 4> kPortraits = {"robot_neutral_regular", "robot_neutral_joy",
                                                   "robot_excited_happiness", "robot_neutral_dislike"};

// One config is made on the first call and shared by every window built after it, so the view and
// both controllers read the same values. Fields not set here keep the struct's defaults.
std::shared_ptr<const Configs::DialogueViewConfig> ViewConfig() {
    static const auto config = [] {
        auto c = std::make_shared<Configs::DialogueViewConfig>();
        c->minimumTextAnimationDuration = 0.5f;
        c->maximumTextAnimationDuration = 2.5f;
        c->maxCharacterAmount = 140;
        c->enableWordWrapping = true;
        c->characterAnimationDuration = 0.3f;
        c->textAnimationDuration = 0.25f;
        return c;
    }();
    return config;
}

}  // namespace

// The callback holds its own reference to the database, which keeps it alive as long as the
// callback exists. A null database is accepted here and makes the character controller's Prepare
// throw.
void DialogueTemplates::RegisterWindow(std::shared_ptr<const Configs::CharacterDatabase> characters) {
    engine::Resources::RegisterPrefab(WindowPath,
                                      [characters](engine::GameObject& root) { BuildWindow(root, characters); });
}

void DialogueTemplates::RegisterPortraits() {
    for (const char* name : kPortraits) {
        // Each name serves twice: robot_neutral_joy takes the sprite dialogues/robot_neutral_joy
        // and registers the prefab dialogues/characters/robot_neutral_joy. The callback copies the
        // sprite name because this string ends with its turn of the loop.
        const std::string sprite = std::string("dialogues/") + name;
        engine::Resources::RegisterPrefab(PortraitFolder + std::string(name), [sprite](engine::GameObject& root) {
            auto* rect = engine::ui::RectTransform::Of(&root);
            rect->SetSizeDelta({300.f, 300.f});
            auto* image = root.AddComponent<engine::ui::Image>();
            image->SetSprite(engine::SpriteLibrary::Get(sprite));
            // The portrait takes no touches, so it does not block what lies behind it.
            image->SetRaycastTarget(false);
            root.AddComponent<CharacterView>()->portrait = image;
        });
    }
}

void DialogueTemplates::BuildWindow(engine::GameObject& root,
                                    const std::shared_ptr<const Configs::CharacterDatabase>& characters) {
    engine::ui::RectTransform::Of(&root);
    auto* window = root.AddComponent<DialogueWindow>();
    const auto config = ViewConfig();

    // The view covers the screen and takes every touch but those over its holes.
    auto* viewRect = TemplateParts::Fill(root, "Dialogue");
    // Alpha 0 keeps the panel invisible while it still catches touches. The hole component goes on
    // the same object.
    auto* blocker = TemplateParts::Panel(*viewRect, {0.f, 0.f, 0.f, 0.f});
    blocker->SetRaycastTarget(true);
    auto* view = viewRect->GetGameObject()->AddComponent<DialogueView>();
    view->viewConfig = config;
    view->canvasRect = viewRect;
    view->hole = viewRect->GetGameObject()->AddComponent<::UI::Components::RaycastHole>();
    window->dialogue = view;

    auto* content = TemplateParts::Fill(*viewRect->GetGameObject(), "Content");
    view->contentTransform = content;
    // The regulator runs up from the bottom; the box hangs from its top.
    auto* regulator = TemplateParts::Fill(*content->GetGameObject(), "HeightRegulator");
    // With its top anchored to the parent's bottom, the regulator's upper offset equals the height
    // of its top edge, and that offset is what DialogueView::Lift writes.
    regulator->SetAnchorMax({1.f, 0.f});
    view->heightRegulator = regulator;
    // 170 is half of the box's height of 340, so with a centred pivot its top edge meets the
    // regulator's top.
    auto* box = TemplateParts::Child(*regulator->GetGameObject(), "Box", {0.5f, 1.f}, {0.f, -170.f}, {1000.f, 340.f});

    // The speaker stands on the box's top-left corner.
    auto* characterRoot = TemplateParts::Fill(*box->GetGameObject(), "Character");
    auto* character = characterRoot->GetGameObject()->AddComponent<DialogueCharacterViewController>();
    character->viewConfig = config;
    character->database = characters;
    character->characterImageCanvasGroup = characterRoot->GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    // Centred 120 above the box's top and 300 high, the anchor reaches 30 below that edge.
    auto* anchor = TemplateParts::Child(*characterRoot->GetGameObject(), "CharacterAnchor", {0.5f, 1.f}, {0.f, 120.f},
                                        {1000.f, 300.f});
    character->characterAnchorRect = anchor;
    // At -340 a portrait 300 wide spans -490 to -190, just inside the anchor's left end at -500.
    character->characterPortraitRect =
        TemplateParts::Child(*anchor->GetGameObject(), "Portrait", {0.5f, 0.5f}, {-340.f, 0.f}, {300.f, 300.f});
    view->characterViewController = character;

    auto* textRoot = TemplateParts::Fill(*box->GetGameObject(), "Text");
    auto* text = textRoot->GetGameObject()->AddComponent<DialogueTextViewController>();
    text->viewConfig = config;
    text->contentRoot = textRoot;
    auto* background = TemplateParts::Fill(*textRoot->GetGameObject(), "Background");
    auto* border = TemplateParts::Panel(*background, kBorder);
    border->SetRaycastTarget(false);
    auto* inner = TemplateParts::Fill(*background->GetGameObject(), "Inner");
    // An inset of 6 on each side leaves the border panel showing as a frame 6 wide around the
    // inner one.
    inner->SetOffsetMin({6.f, 6.f});
    inner->SetOffsetMax({-6.f, -6.f});
    TemplateParts::Panel(*inner, kBox)->SetRaycastTarget(false);
    text->dialogueBackgroundImage = border;
    text->dialogueBackgroundRect = background;
    // The inner panel and the phrase are children of the background, so one alpha fades the whole
    // box. A slide moves textRoot instead.
    text->dialogueBackgroundCanvasGroup = background->GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* phrase = TemplateParts::Label(*background->GetGameObject(), "Phrase", {920.f, 280.f}, 44, "");
    phrase->SetAlignment(engine::ui::TextAnchor::UpperLeft);
    text->dialogueText = phrase;
    view->textViewController = text;

    // A tap anywhere on the box moves on; the arrow shows when it can.
    auto* skipRect = TemplateParts::Fill(*box->GetGameObject(), "SkipDialogueStepButton");
    auto* skipImage = TemplateParts::Panel(*skipRect, {0.f, 0.f, 0.f, 0.f});
    auto* skip = skipRect->GetGameObject()->AddComponent<engine::ui::Button>();
    skip->SetTargetGraphic(skipImage);
    view->skipDialogueStepButton = skip;
    // The arrow is created under this group, so fading the group takes the arrow along.
    view->skipButtonDialogueCanvasGroup = skipRect->GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* arrow = TemplateParts::Label(*skipRect->GetGameObject(), "Arrow", {80.f, 80.f}, 56, ">", kBorder);
    // At 440, -110 the 80 by 80 arrow ends 20 short of the right and bottom edges of the 1000 by
    // 340 box.
    engine::ui::RectTransform::Of(arrow->GetGameObject())->SetAnchoredPosition({440.f, -110.f});
}

}  // namespace Meta::Dialogues::View
