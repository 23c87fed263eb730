/*
 * Maps a view type to its template path through a fixed table keyed by unqualified class name.
 * GetPath shortens the type's name with ShortName, searches the table with Find and throws when
 * nothing matches. The keys are plain strings, so renaming a view class without its entry shows up
 * only at run time.
 */
#include "packages/windows/Paths/WindowsPathProvider.h"

#include "platform/di/TypeName.h"

#include <stdexcept>

namespace Windows::Paths {

WindowsPathProvider::WindowsPathProvider()
    : _map{
          {"GameWindow", "windows/game_window"},
          {"LobbyWindowView", "windows/lobby_window"},
          {"ShopWindowView", "windows/shop_window"},
          {"TalentsWindowView", "windows/talents_window"},
          {"LobbyPlanetPopupView", "popups/lobby_planet_popup_view"},
          {"RecipeExecutionWindowView", "windows/recipe_execution_window"},
          {"InventoryWindowView", "windows/inventory_window"},
          {"ModulesWindowView", "windows/modules_window"},
          {"ShuttlesWindowView", "windows/shuttles_window"},
          {"ShuttleSlotsWindowView", "windows/shuttle_slots_window"},
          {"AsteroidWindowView", "windows/asteroid_window"},
          {"OfferWindowView", "popups/offer_offer_popup"},
          {"ChestWindowView", "windows/chest_window"},
          {"TrophyWindowView", "windows/trophy_window"},
          {"RateUsPopup", "popups/rate_us_popup"},
          {"MissionsPopupView", "popups/missions_popup"},
          {"ResultScreenWindowView", "windows/result_screen_window"},
          {"SettingsWindowView", "popups/settings_popup"},
          {"RewardClaimWindowView", "windows/reward_claim_window"},
          {"LockButtonPresentationWindowView", "popups/lock_button_presentation_popup"},
          // The back-to-lobby popup has no view class of its own: its template carries a plain BaseWindow.
          {"BaseWindow", "popups/back_lobby_popup"},
      } {}

std::string WindowsPathProvider::ShortName(std::type_index type) {
    std::string name = di::TypeName(type);
    // Template arguments go first, since they may hold "::" themselves: "A::B<C::D>" becomes
    // "A::B" and then "B", while the other order would leave "D>".
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

const std::string* WindowsPathProvider::Find(std::string_view viewTypeName) const {
    // Compares whole names, case included, and the first match wins. The pointer refers into _map,
    // so it is good only as long as the provider lives.
    for (const auto& entry : _map)
        if (entry.viewType == viewTypeName) return &entry.path;
    return nullptr;
}

std::string WindowsPathProvider::GetPath(std::type_index viewType) const {
    const std::string name = ShortName(viewType);
    if (const std::string* path = Find(name)) return *path;
    // There is no fallback to a base class: a view derived from BaseWindow without an entry of its
    // own ends here, not at the BaseWindow path.
    throw std::runtime_error("Not found path for window : " + name);
}

}  // namespace Windows::Paths
