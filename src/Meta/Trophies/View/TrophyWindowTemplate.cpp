/*
 * Builds the trophy window in code: a backdrop, then a panel with the title, rank, experience
 * meter, card column and close button. Each helper builds one section, adds its component and
 * fills that component's handles, and Build hands the sections to the TrophyWindowView. Texts that
 * depend on the player start empty, and the column starts without cards; the presenter supplies
 * both through the view.
 */
#include "Meta/Trophies/View/TrophyWindowTemplate.h"

#include "Meta/Ranks/View/RankWidget.h"
#include "Meta/Trophies/View/ExperienceLevel.h"
#include "Meta/Trophies/View/ExperienceMeter.h"
#include "Meta/Trophies/View/TrophyCardTemplate.h"
#include "Meta/Trophies/View/TrophyWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Meta::Trophies::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kTrack = engine::Color::FromBytes(14, 18, 34);
const engine::Color kFill = engine::Color::FromBytes(226, 150, 48);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kText = engine::Color::FromBytes(245, 240, 225);
const engine::Color kDim = engine::Color::FromBytes(150, 156, 180);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);

// A level's caption, number and threshold, one under the other.
ExperienceLevel* Level(engine::GameObject& parent, const char* name, engine::Vector2 position, const char* caption) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {220.f, 170.f});
    auto& node = *rect->GetGameObject();
    auto* level = node.AddComponent<ExperienceLevel>();
    // The caption is fixed, so no handle is kept for it. The two labels below start empty and are
    // kept, because SetLevel and SetExperience write to them.
    TemplateParts::LabelAt(node, "Caption", {0.f, 55.f}, {220.f, 40.f}, 28, caption, kDim);
    level->level = TemplateParts::LabelAt(node, "Level", {0.f, 5.f}, {220.f, 80.f}, 48, "", kText);
    level->experience = TemplateParts::LabelAt(node, "Experience", {0.f, -55.f}, {220.f, 40.f}, 30, "", kGold);
    return level;
}

ExperienceMeter* Meter(engine::GameObject& panel) {
    auto* rect = TemplateParts::Child(panel, "ExperienceMeter", {0.5f, 0.5f}, {0.f, 280.f}, {900.f, 260.f});
    auto& node = *rect->GetGameObject();
    auto* meter = node.AddComponent<ExperienceMeter>();
    meter->experience = TemplateParts::LabelAt(node, "Experience", {0.f, 80.f}, {400.f, 70.f}, 56, "", kGold);
    // The track is 440 wide between two level blocks of 220 placed at -340 and 340. With centred
    // pivots their inner edges lie at -230 and 230, which leaves 10 on each side of the track, so
    // widening one part means moving the others.
    auto* track = TemplateParts::Child(node, "ProgressTrack", {0.5f, 0.5f}, {0.f, 10.f}, {440.f, 44.f});
    TemplateParts::Panel(*track, kTrack)->SetRaycastTarget(false);
    auto* fill = TemplateParts::Panel(*TemplateParts::Fill(*track->GetGameObject(), "ProgressBar"), kFill);
    // The Filled type is what makes SetFillAmount, called by ExperienceMeter::SetProgress,
    // visible; the horizontal method makes the bar grow sideways.
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    meter->progressBar = fill;
    meter->currentLevel = Level(node, "CurrentLevel", {-340.f, 10.f}, "LEVEL");
    meter->nextLevel = Level(node, "NextLevel", {340.f, 10.f}, "NEXT");
    return meter;
}

Ranks::View::RankWidget* Rank(engine::GameObject& panel) {
    auto* rect = TemplateParts::Child(panel, "RankWidget", {0.5f, 0.5f}, {0.f, 530.f}, {700.f, 160.f});
    auto& node = *rect->GetGameObject();
    auto* widget = node.AddComponent<Ranks::View::RankWidget>();
    auto* iconRect = TemplateParts::Child(node, "Icon", {0.5f, 0.5f}, {-200.f, 0.f}, {150.f, 150.f});
    // White is a neutral tint, so a sprite set later keeps its own colours.
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetRaycastTarget(false);
    widget->icon = icon;
    auto* title = TemplateParts::LabelAt(node, "Title", {90.f, 0.f}, {420.f, 80.f}, 56, "", kText);
    title->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    widget->title = title;
    return widget;
}

engine::ui::RectTransform* Column(engine::GameObject& panel) {
    // Sized for five cards and the four gaps between them: 5 * 170 + 4 * 16 = 914 high.
    auto* rect = TemplateParts::Child(panel, "TrophyContainer", {0.5f, 0.5f}, {0.f, -330.f},
                                      {TrophyCardTemplate::Width, 5 * TrophyCardTemplate::Height + 4 * 16.f});
    auto* group = rect->GetGameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Must equal the 16 in the height above, or five cards no longer fill the column exactly.
    group->SetSpacing(16.f);
    group->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    // With size control and forced expansion both off, the group only positions the cards and
    // leaves them the size their own template sets.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return rect;
}

}  // namespace

// Hands over the function only; nothing is built here. It has to run before the prefab is
// requested by Path.
void TrophyWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &TrophyWindowTemplate::Build); }

void TrophyWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<TrophyWindowView>(root);
    // The dimmed backdrop keeps taps from reaching the lobby and the map under the window.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.7f));
    // Built after the backdrop, so it is drawn over it.
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {960.f, 1560.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    TemplateParts::LabelAt(panel, "TitleLabel", {0.f, 700.f}, {700.f, 90.f}, 60, "TROPHIES", kGold);
    // These handles are the view's way to its parts, so a section added here needs its own handle
    // there if it is to be updated.
    view->rankWidget = Rank(panel);
    view->experienceMeter = Meter(panel);
    view->trophyContainer = Column(panel);
    view->closeButton =
        TemplateParts::Button(panel, "CloseButton", {0.5f, 0.5f}, {410.f, 700.f}, {100.f, 100.f}, kGrey, "X", 56);
}

}  // namespace Meta::Trophies::View
