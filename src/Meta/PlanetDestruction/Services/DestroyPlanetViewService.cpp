/*
 * Destroys a planet in two steps that share the remembered planet id. TryStartPlanetDestroy
 * changes the player's data at once and stores the id; StartPlanetViewDestroy later uses that id
 * to fade the map sprite and ask the map to remove the view. The id is cleared when the fade ends
 * or when there is no view to fade, so a further view call without a new start does nothing.
 * Dispose stops the fade and invalidates its end callback.
 */
#include "Meta/PlanetDestruction/Services/DestroyPlanetViewService.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "packages/vibration/IVibrationController.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/Planets/Commands/RemoveOpenedPlanetCommand.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"

#include <stdexcept>
#include <utility>

namespace Meta::PlanetDestruction::Services {

DestroyPlanetViewService::DestroyPlanetViewService(std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap,
                                                   std::shared_ptr<Configs::PlanetDestroyConfig> config,
                                                   std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                                   std::shared_ptr<Vibration::IVibrationController> vibration,
                                                   std::shared_ptr<Trophies::Services::TrophyService> trophies,
                                                   std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> planets)
    : _globalMap(std::move(globalMap)), _config(std::move(config)), _commands(std::move(commands)),
      _vibration(std::move(vibration)), _trophies(std::move(trophies)), _planets(std::move(planets)) {
    // The map and the vibration controller may be null: without a map the view step is skipped,
    // without vibration only the haptic is.
    if (!_config || !_commands || !_trophies || !_planets)
        throw std::invalid_argument("DestroyPlanetViewService needs its config, commands, trophies and planets");
}

DestroyPlanetViewService::~DestroyPlanetViewService() { Dispose(); }

void DestroyPlanetViewService::TryStartPlanetDestroy(const std::string& planetId) {
    if (planetId.empty()) return;
    _planetId = planetId;
    // A planet without a config gives no experience, but it is still removed and marked as
    // destroyed below.
    if (auto config = _planets->GetConfig(planetId)) _trophies->AddExperience(config->experienceForGlobalMapDestroy);
    if (auto remove = _commands->GetCommand<Planets::Commands::RemoveOpenedPlanetCommand>()) remove->Execute(planetId);
    _planets->AddDestroyedPlanet(planetId);
}

void DestroyPlanetViewService::StartPlanetViewDestroy() {
    // The id is missing when no destruction was started or the last one has already finished.
    if (!_planetId || !_globalMap) return;
    GlobalMap::View::GlobalMapPlanetView* view = _globalMap->GetGlobalMapPlanetView(*_planetId);
    if (!view) {
        // Nothing to fade; the planet is already out of the profile.
        _planetId.reset();
        return;
    }
    // The fade changes only the planet's sprite, so the resources display is hidden at once
    // instead of staying visible beside it.
    if (auto* resources = view->resourcesView.Get()) resources->GetGameObject()->SetActive(false);
    engine::Handle<engine::SpriteRenderer> sprite = view->spriteRenderer;
    tween::TweenRunner& runner = tween::TweenRunner::Current();
    // Starts from the sprite's current alpha, so a view already at 0.6 fades from 0.6 to 0 without
    // jumping to full opacity first.
    const float from = sprite ? sprite->GetColor().a : 1.f;
    auto fade = runner.Value<float>(from, 0.f, _config->destroyPlanetViewDuration, [sprite](float alpha) {
        // Checked on each step, because the sprite can be gone before the fade has run its course.
        if (!sprite) return;
        engine::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    });
    if (_vibration) _vibration->Haptic(sdk::HapticPreset::Success);
    // Stops a fade left from an earlier call before its handle is replaced by the new sequence.
    _tween.Kill();
    _tween = runner.CreateSequence();
    _tween.Append(fade);
    // The callback captures a raw this, so it also holds a weak token that expires once Dispose
    // replaces _alive.
    std::weak_ptr<bool> alive = _alive;
    _tween.AppendCallback([this, alive] {
        if (alive.expired()) return;
        // Runs after the fade has been played through, so the view leaves the map only when it is
        // fully transparent.
        if (_planetId && _globalMap) _globalMap->RemovePlanetView(*_planetId);
        _planetId.reset();
    });
    _tween.Play();
}

void DestroyPlanetViewService::Dispose() {
    _tween.Kill(false);
    _tween = tween::Sequence{};
    // Dropping the old token expires the copies held by earlier callbacks; the fresh one lets
    // fades started later finish normally.
    _alive = std::make_shared<bool>(true);
}

}  // namespace Meta::PlanetDestruction::Services
