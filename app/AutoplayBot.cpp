#include "AutoplayBot.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Infrastructure/SceneTransition/SceneTransitionController.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace app {

namespace {

constexpr int kFinger = 0;

// The bot's finger goes down a little below the screen's middle: the run's buttons sit
// along the edges, and a touch that begins over one never steers.
engine::Vector2 Anchor() { return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.4f}; }

engine::Vector2 ToScreen(const engine::Vector3& world) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // No camera yet: world and screen axes agree in direction, which is all steering needs.
    return {world.x, world.y};
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// While the scene-change overlay is up a tap could start a second change.
bool OverlayUp() {
    for (auto* overlay :
         engine::GameObject::FindObjectsOfType<Infrastructure::SceneTransition::SceneTransitionController>())
        if (overlay->canvas && overlay->canvas->Enabled()) return true;
    return false;
}

}  // namespace

AutoplayBot::AutoplayBot(AspectSource aspect, std::vector<std::string> buttons)
    : _aspect(std::move(aspect)), _buttons(std::move(buttons)) {}

// The consent window's accept button (a first start waits for it), the planet popup's buy and start buttons (a
// completed planet is replayed for hard currency), the rate-us popup's close, the ways out of the windows a tutorial
// left open over the lobby, the lobby's play button, then the ways out of the result screen that take no video.
std::vector<std::string> AutoplayBot::DefaultButtons() {
    return {"gdprAcceptButton", "openPlanetButton",  "startGameplayButton", "hardStartButton", PopupCloseButton,
            RateUsCloseButton,  "CloseWindowButton", "ExitButton",          "CloseButton",     "playButton",
            "nextButton",       "claimButton",       "collectButton",       "continueButton",  "lobbyButton"};
}

void AutoplayBot::Attach() {
    _hook = engine::PlayerLoop::Add(engine::LoopPhase::PreRender, engine::PlayerLoop::Components, "autoplay",
                                    [this] { Step(); });
}

AutoplayBot::Sight AutoplayBot::Look(Ecs::MainAspect* aspect) const {
    Sight sight;
    if (!aspect || !aspect->GetWorld()) return sight;
    sight.inWorld = true;
    sight.ended = !aspect->LevelCompletedIt.Empty();
    const auto ship = aspect->PlayerIt.First();
    if (!ship) return sight;
    const auto& view = aspect->Player.Get(*ship).View;
    if (!view) return sight;
    engine::Transform* root = view->MainRoot() ? view->MainRoot() : view->GetTransform();
    const engine::Vector3 shipWorld = root->Position();
    sight.ship = ToScreen(shipWorld);
    sight.shipWorld = engine::Vector2{shipWorld.x, shipWorld.y};
    const engine::Vector2 up = view->RigidBody().Up();
    if (up.SqrMagnitude() > 0.f) sight.heading = up.Normalized();
    // Steering starts once the ship takes input (after its departure) and stops at the end.
    sight.running = !sight.ended && !aspect->MovementEnabledIt.Empty();
    if (const auto core = aspect->CoreIt.First()) {
        const auto& block = aspect->Block.Get(*core).Reference;
        if (block) {
            const engine::Vector3 coreWorld = block->GetTransform()->Position();
            sight.target = ToScreen(coreWorld);
            sight.distance = engine::Vector2::Distance({shipWorld.x, shipWorld.y}, {coreWorld.x, coreWorld.y});
            if (*sight.distance > 1e-4f)
                sight.toCore = engine::Vector2{coreWorld.x - shipWorld.x, coreWorld.y - shipWorld.y}.Normalized();
        }
    }
    return sight;
}

double AutoplayBot::MedianFrameMs() const {
    if (_frameMs.empty()) return 0.0;
    std::vector<double> sorted = _frameMs;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

void AutoplayBot::Step() {
    ++_frame;
    const auto now = std::chrono::steady_clock::now();
    if (_lastStep) {
        const double ms = std::chrono::duration<double, std::milli>(now - *_lastStep).count();
        _longestFrameMs = std::max(_longestFrameMs, ms);
        // Kept until the first run starts, which is all the start-up line needs.
        if (_runsStarted == 0) _frameMs.push_back(ms);
    }
    _lastStep = now;
    if (_tapPending) {
        engine::Input::PointerUp(kFinger, _tapAt);
        _tapPending = false;
        return;
    }
    const Sight sight = Look(_aspect ? _aspect() : nullptr);
    if (!sight.inWorld || sight.ended) _inRun = false;
    if (sight.running != _running) {
        _running = sight.running;
        _falling = false;
        _lastShip.reset();
        _stillFrames = 0;
        _pushLeft = 0;
        if (_running && !_inRun) {
            _inRun = true;
            _closest.reset();
            ++_runsStarted;
            // The start-up benchmark reads this line: frames until the ship first steers.
            char text[160];
            std::snprintf(text, sizeof text,
                          "Run %d started at frame %lld; longest frame %.1f ms; median frame %.2f ms", _runsStarted,
                          static_cast<long long>(_frame), _longestFrameMs, MedianFrameMs());
            core::Log(core::LogLevel::Info, LogChannel, text);
        } else if (sight.ended) {
            ++_runsEnded;
            char text[96];
            std::snprintf(text, sizeof text, "Run %d ended, %.1f units from the core at the closest", _runsStarted,
                          _closest.value_or(-1.f));
            core::Log(core::LogLevel::Info, LogChannel, text);
        }
    }
    if (_running) {
        Steer(sight);
        return;
    }
    Release();
    const TutorialGuide guide = _guide ? _guide() : TutorialGuide{};
    if (!guide.hand)
        _handSince.reset();
    else if (!_handSince)
        _handSince = _frame;
    if (_frame - _lastTap < TapInterval) return;
    if (FollowTutorial(guide) || TapTalentToBuy()) return;
    if (!TapPlanetToBuy()) TapButton();
}

bool AutoplayBot::FollowTutorial(const TutorialGuide& guide) {
    if (!guide.busy && !guide.hand && !guide.dialogue) return false;
    if (OverlayUp()) return true;
    // A phrase first: it is read (the tap interval's time) and moved on, as a player does; the
    // hand of a step that talks is tapped once the robot has finished.
    if (guide.dialogue) {
        TapAt(*guide.dialogue);
        ++_dialogueTaps;
        core::Log(core::LogLevel::Info, LogChannel, "Tapped the dialogue");
    } else if (guide.hand && _frame - *_handSince >= HandSettleFrames) {
        TapAt(*guide.hand);
        ++_handTaps;
        core::Log(core::LogLevel::Info, LogChannel, "Tapped the tutorial hand");
    }
    return true;
}

bool AutoplayBot::TapTalentToBuy() {
    if (!_talent) return false;
    const TalentToBuy sight = _talent();
    if (!sight.windowOpen) return sight.talent && TapNamed("talentsButton");
    // The talent bought (or none wanted): out of the window, back to the runs.
    if (!sight.talent) return TapNamed("ExitButton");
    if (sight.selected && TapNamed("BuyButton")) return true;
    if (!sight.node) return true;  // centred on it for the next look
    TapAt(*sight.node);
    ++_taps;
    core::Log(core::LogLevel::Info, LogChannel, "Tapped the talent \"" + *sight.talent + "\"");
    return true;
}

bool AutoplayBot::TapPlanetToBuy() {
    if (!_planetToBuy) return false;
    const std::optional<engine::Vector2> at = _planetToBuy();
    if (!at) return false;
    engine::ui::Button* close = nullptr;
    for (auto* button : engine::LiveComponents<engine::ui::Button>::Find()) {
        const std::string& name = button->GetGameObject()->Name();
        // The popup already offers the purchase: its buy button is next.
        if (SameName(name, "openPlanetButton") && button->IsInteractable()) return false;
        if ((SameName(name, PopupCloseButton) || SameName(name, RateUsCloseButton)) && button->IsInteractable())
            close = button;
    }
    if (OverlayUp()) return false;
    if (close) {
        // Another planet's popup (a replay offer) or the rate-us popup: out of it first, the
        // planet is tapped next.
        TapAt(engine::ui::RectTransform::Of(close->GetGameObject())->ScreenRect().Center());
        core::Log(core::LogLevel::Info, LogChannel, "Tapped \"" + close->GetGameObject()->Name() + "\"");
        return true;
    }
    TapAt(*at);
    ++_planetTaps;
    core::Log(core::LogLevel::Info, LogChannel, "Tapped a planet to buy");
    return true;
}

void AutoplayBot::TapAt(engine::Vector2 at) {
    _tapAt = at;
    engine::Input::PointerDown(kFinger, _tapAt);
    _tapPending = true;
    _lastTap = _frame;
}

void AutoplayBot::Steer(const Sight& sight) {
    TrackProgress(sight);
    if (Falls(sight)) {
        ++_fallingFrames;
        Release();
        return;
    }
    if (!_fingerDown) {
        _anchor = Anchor();
        engine::Input::PointerDown(kFinger, _anchor);
        _fingerDown = true;
        return;
    }
    engine::Vector2 direction;
    if (sight.ship && sight.target) direction = (*sight.target - *sight.ship).Normalized();
    // The nose turns toward the drag a share at a time, and a drag straight behind it
    // turns it not at all: a quarter turn first (screen and world axes agree in direction).
    if (sight.heading && sight.toCore && engine::Vector2::Dot(*sight.heading, *sight.toCore) < OppositeCosine)
        direction = {-direction.y, direction.x};
    // Over the core (or with no core left) the finger rests at the anchor: no pull.
    engine::Input::PointerMove(kFinger, _anchor + direction * DragPixels);
}

bool AutoplayBot::Falls(const Sight& sight) {
    if (_pushLeft > 0) {
        --_pushLeft;
        return false;
    }
    if (!sight.heading || !sight.toCore) return _falling = false;
    const float along = engine::Vector2::Dot(*sight.heading, *sight.toCore);
    _falling = along > (_falling ? DriftedCosine : AlignedCosine);
    if (_falling && _stillFrames >= StillFrames) {
        // Resting on a block: contact goes on, but only a new touch hits it.
        _stillFrames = 0;
        _pushLeft = PushFrames;
        ++_pushes;
        return _falling = false;
    }
    return _falling;
}

void AutoplayBot::TrackProgress(const Sight& sight) {
    if (sight.distance && (!_closest || *sight.distance < *_closest)) _closest = sight.distance;
    if (!sight.shipWorld) return;
    const bool still = _lastShip && engine::Vector2::Distance(*_lastShip, *sight.shipWorld) < StillDistance;
    _stillFrames = still ? _stillFrames + 1 : 0;
    _lastShip = sight.shipWorld;
}

void AutoplayBot::Release() {
    if (!_fingerDown) return;
    engine::Input::PointerUp(kFinger, _anchor);
    _fingerDown = false;
}

void AutoplayBot::TapButton() {
    for (const std::string& name : _buttons)
        if (TapNamed(name)) return;
}

bool AutoplayBot::TapNamed(const std::string& name) {
    // The live buttons in hierarchy order, as a search by type finds them, without a walk
    // over every object (the pooled blocks too) each frame.
    for (auto* button : engine::LiveComponents<engine::ui::Button>::Find()) {
        if (!SameName(button->GetGameObject()->Name(), name) || !button->IsInteractable()) continue;
        auto* rect = engine::ui::RectTransform::Of(button->GetGameObject());
        const engine::Rect area = rect->ScreenRect();
        if (area.width <= 0.f || area.height <= 0.f) continue;
        // Looked for only when there is something to tap: it walks the whole scene.
        if (OverlayUp()) return false;
        TapAt(area.Center());
        ++_taps;
        core::Log(core::LogLevel::Info, LogChannel, "Tapped \"" + name + "\"");
        return true;
    }
    return false;
}

}  // namespace app
