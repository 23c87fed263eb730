/*
 * Collects the prefabs of the tutorials' HUD into a new database object on each call, registering
 * the templates first if needed.
 */
#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"

#include "Meta/Tutorials/Hud/View/TutorialHudTemplates.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

namespace Meta::Tutorials::Hud::Configs {

std::shared_ptr<TutorialHudDatabase> TutorialHudDatabase::Shipped() {
    using Templates = View::TutorialHudTemplates;
    // The shade path stands for the whole set: once a prefab is found there, Register is skipped
    // for the other four too. The check has to precede the lookups, which read what Register put
    // in place.
    if (!engine::Resources::FindPrefab(Templates::ShadePath)) Templates::Register();
    auto database = std::make_shared<TutorialHudDatabase>();
    database->ShadePrefab = engine::Resources::FindPrefab(Templates::ShadePath);
    database->ShadeIgnorePrefab = engine::Resources::FindPrefab(Templates::ShadeIgnorePath);
    database->ClickAnimationPrefab = engine::Resources::FindPrefab(Templates::ClickAnimationPath);
    database->InGameTextPrefab = engine::Resources::FindPrefab(Templates::InGameTextPath);
    database->RaycastHolePrefab = engine::Resources::FindPrefab(Templates::RaycastHolePath);
    return database;
}

}  // namespace Meta::Tutorials::Hud::Configs
