/*
 * Runs the asteroid cycle. Tick waits out the start delay, then calls Spawn when a saved asteroid
 * is pending or the interval has passed; Spawn restores that asteroid or picks a planet and
 * computes a load. Claim ends the cycle, restarts the interval and pays out. The profile holds
 * what must survive a restart, while _isActive, _planetId and _resources hold the running
 * session's copy, so a saved flag with _isActive false means an asteroid still to restore.
 */
#include "Meta/Asteroids/Services/AsteroidService.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Asteroids/Services/IAsteroidYieldSource.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/core/Clock.h"
#include "platform/core/SeedSource.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace Meta::Asteroids::Services {
namespace {

// The default rounding mode rounds ties to even.
double RoundHalfEven(double value) { return std::nearbyint(value); }

constexpr std::string_view AsteroidsTag = "[ASTEROIDS]";

}  // namespace

AsteroidService::AsteroidService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                 std::shared_ptr<const Configs::AsteroidsConfig> config,
                                 std::shared_ptr<Talents::Services::EngineeringTalentsService> talents,
                                 std::shared_ptr<IAsteroidYieldSource> yields,
                                 std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                                 std::shared_ptr<Trophies::Services::TrophyService> trophies,
                                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _profile(std::move(profile)), _config(std::move(config)), _talents(std::move(talents)),
      _yields(std::move(yields)), _planets(std::move(planets)), _resourcesProvider(std::move(resources)),
      _trophies(std::move(trophies)), _wallet(std::move(wallet)) {
    // The other dependencies may be null, and their part is skipped: no yields gives an empty
    // load, no planet database a coefficient of 1, and no wallet refuses the hard claim.
    if (!_profile || !_config || !_talents)
        throw std::invalid_argument("AsteroidService needs the profile, its config and the talents");
    _clock = [] { return core::Clock::DeviceUnixSeconds(); };
    // The engine sits behind a shared_ptr because the lambda's call operator is const, and so that
    // copies of the function continue one sequence.
    _random = [engine = std::make_shared<std::mt19937>(core::SeedSource::Next("asteroids"))] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
    _deltaTime = [] { return engine::Time::DeltaTime(); };
}

// Each start restarts the interval, so time away does not count. A pending asteroid is unaffected,
// as Tick checks for it before the time.
void AsteroidService::Initialize() { _profile->SetAsteroidsStartSessionTime(static_cast<int32_t>(_clock())); }

// The talent's decrease is a fraction of the period: 600 with 0.25 gives 600 - 150 = 450 seconds.
int32_t AsteroidService::GetInterval() const {
    const float period = static_cast<float>(_config->spawnPeriod);
    const float interval = period - period * _talents->GetAsteroidSpawnTimeDecrease();
    return static_cast<int32_t>(std::nearbyint(interval));
}

void AsteroidService::Tick() {
    // Counts frame time, not clock time. The frame that reaches the limit still returns, so checks
    // begin on the next one.
    if (_startDelay < static_cast<float>(_config->startDelay)) {
        _startDelay += _deltaTime();
        return;
    }
    if (!_talents->IsAsteroidsUnlocked() || _isActive) return;
    if (_profile->NeedToSpawnAsteroid()) {
        Spawn();
        return;
    }
    // The comparison is strict: with an interval of 600, the spawn comes at 601 elapsed seconds.
    // If Spawn finds no opened planet, the start time stays as it was and the next tick tries
    // again.
    if (_clock() - static_cast<int64_t>(_profile->GetAsteroidsStartSessionTime()) > GetInterval()) Spawn();
}

void AsteroidService::Spawn() {
    auto& save = _profile->MetaData().AsteroidsData();
    // Both parts are needed: a flag without a planet id has nothing to restore and goes on to a
    // new pick. Restoring does not record the planet as picked a second time.
    const bool restoring = save.NeedToSpawnAsteroid() && !save.AsteroidPlanet().empty();
    if (restoring) {
        _planetId = save.AsteroidPlanet();
        _resources.clear();
        for (const auto& [itemId, value] : save.AsteroidLoad()) _resources.push_back({itemId, value});
    } else {
        _planetId = PickPlanet();
        if (_planetId.empty()) {
            // No opened planet to tie it to: no asteroid until there is one.
            save.SetNeedSpawnAsteroid(false);
            return;
        }
        _resources = ComputeLoad(_planetId);
        Data::AsteroidSaveData::Load load;
        for (const auto& entry : _resources) load[entry.itemId] = entry.value;
        // Saves the amounts as well as the planet, so a restart does not roll the boost again.
        save.SetPendingAsteroid(_planetId, std::move(load));
    }
    // Flag, planet and load are all in place before the event, so listeners can read the finished
    // asteroid.
    save.SetNeedSpawnAsteroid(true);
    _isActive = true;
    _onSpawnAsteroid.Raise();
}

size_t AsteroidService::PickIndex(size_t count) const {
    if (count < 2) return 0;
    const auto last = count - 2;
    const auto index = static_cast<size_t>(std::clamp(_random(), 0.0, 1.0) * static_cast<double>(last + 1));
    return std::min(index, last);
}

// Planets go in rounds: opened ones not yet picked come first. With a and b opened and a picked,
// the candidate is b; the next call finds none left, clears the list and starts a new round.
std::string AsteroidService::PickPlanet() {
    const auto& opened = _profile->OpenedPlanets();
    if (opened.empty()) return {};
    auto& picked = _profile->GetAsteroidsPlanetsPicked();
    std::vector<std::string> candidates;
    for (const auto& id : opened)
        if (std::find(picked.begin(), picked.end(), id) == picked.end()) candidates.push_back(id);
    std::string planet;
    if (candidates.empty()) {
        planet = opened[PickIndex(opened.size())];
        // The reset must precede the add below, or the new round would forget its first planet.
        _profile->ResetAsteroidsPlanetsPicked();
    } else {
        planet = candidates[PickIndex(candidates.size())];
    }
    _profile->AddAsteroidsPlanetsPicked(planet);
    return planet;
}

// Returns an empty load when the planet has no yield or no positive mining duration, which is the
// divisor below.
AsteroidService::Load AsteroidService::ComputeLoad(const std::string& planetId) const {
    Load load;
    const auto yield = _yields ? _yields->GetYield(planetId) : std::nullopt;
    if (!yield) return load;
    if (!(yield->miningDuration > 0)) {
        GameLogs::GameDebug::LogError(AsteroidsTag, "Planet " + planetId + " has no mining duration", true);
        return load;
    }
    const auto planet = _planets ? _planets->GetPlanet(planetId) : nullptr;
    const double coefficient = planet ? planet->asteroidResourceCoefficient : 1.0;
    const double multiplier = _talents->GetAsteroidResourceMultiplier();
    const float chance = _talents->GetAsteroidResourceBoostChance();
    // Testing for a positive chance first means a zero chance cannot boost even on a roll of
    // exactly 0, and uses up no random number.
    const double boost = chance > 0 && chance >= _random() ? BoostMultiplier : 1.0;
    // Example without a boost and with both factors at 1: coefficient 50, duration 100 and 20
    // resources per time give 50 / 100 * 20 = 10, so a Percentage of 3 yields 30.
    const double base = boost * ((_config->baseResourceCoefficient / yield->miningDuration) * yield->resourcesPerTime *
                                 coefficient * multiplier);
    for (const auto& share : yield->itemsPercentages)
        load.push_back({share.itemId, RoundHalfEven(base * static_cast<double>(share.Percentage))});
    return load;
}

// Returns false when no asteroid is up, so a repeated claim pays nothing.
bool AsteroidService::Claim(double multiplier) {
    if (!_isActive) return false;
    if (_trophies) _trophies->AddExperience(_config->experienceForClaim);
    _profile->SetAsteroidsStartSessionTime(static_cast<int32_t>(_clock()));
    _profile->SetNeedSpawnAsteroid(false);
    _profile->MetaData().AsteroidsData().ClearPendingAsteroid();
    // The state is closed before the event is raised, so a listener that claims again is refused.
    // Listeners run before the resources are added.
    _isActive = false;
    _onClaimAsteroid.Raise();
    if (_resourcesProvider)
        for (const auto& entry : _resources)
            _resourcesProvider->AddResource(entry.itemId, RoundHalfEven(entry.value * multiplier));
    return true;
}

bool AsteroidService::ClaimAsteroid() { return Claim(1.0); }

bool AsteroidService::ClaimAsteroidForRv() { return Claim(_config->rvMultiplier); }

bool AsteroidService::TryClaimAsteroidForHard() {
    // Checked before paying, because Claim would refuse an inactive asteroid after the currency
    // was gone. False means nothing was claimed, and the window model then claims plainly.
    if (!_isActive || !_wallet) return false;
    const auto& price = _config->hardCostToMultiply;
    if (!_wallet->TryRemoveCurrency(price.resourceType, price.value)) return false;
    return Claim(_config->hardMultiplier);
}

}  // namespace Meta::Asteroids::Services
