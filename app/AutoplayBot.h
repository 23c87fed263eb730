#pragma once

#include "TalentToBuy.h"
#include "TutorialGuide.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ecs {
class MainAspect;
}

namespace app {

/// Plays the game on its own: while a run is on it turns the ship toward the core with a
/// finger dragged the way a player steers with the floating joystick, and lets it fall
/// once its nose points there; when no run is on it taps the buttons that lead to the next
/// one. A tutorial leads it: it taps where the tutorial's hand points, moves the tutorial's
/// dialogues on and taps nothing else while a tutorial holds the screen. It buys the talent a
/// base mission asks for, and the fuel tank's next level while the first core holds out. It
/// only reads the game and feeds pointer events to the engine's input.
class AutoplayBot {
public:
    static constexpr const char* LogChannel = "autoplay";
    /// Screen pixels from where the finger went down: past the joystick's full-strength
    /// drag, so the ship always flies at full speed.
    static constexpr float DragPixels = 40.f;
    /// Frames between two taps on buttons: long enough for what a tap opens (a window,
    /// a scene change) to take over before the bot looks for a button again.
    static constexpr int TapInterval = 120;
    /// Frames a tutorial's hand is on the screen before the bot taps it, as a player takes it in:
    /// what it points at may still be moving into place.
    static constexpr int HandSettleFrames = 30;
    /// Steering costs fuel for every metre the ship is driven, falling costs none. Once the
    /// ship's nose points at the core within this (a cosine, about 6 degrees) the finger
    /// lets go and gravity carries the drill into the blocks, hit after hit.
    static constexpr float AlignedCosine = 0.995f;
    /// While falling the finger stays off until the nose drifts past this (about 11 degrees).
    static constexpr float DriftedCosine = 0.98f;
    /// A nose pointing further than this from the core (a cosine, about 155 degrees) is
    /// turned by a drag across it first.
    static constexpr float OppositeCosine = -0.9f;
    /// A falling ship that has not moved for this many frames rests on a block without
    /// hitting it again: the finger pushes it on for PushFrames.
    static constexpr int StillFrames = 20;
    static constexpr int PushFrames = 20;
    /// World units a frame below which the ship counts as not moving.
    static constexpr float StillDistance = 0.002f;

    /// The run world of the loaded "Game" scene, or null when there is none.
    using AspectSource = std::function<Ecs::MainAspect*()>;

    /// Where on the screen to tap to open a planet the player can buy now (its view on the
    /// lobby's map), or none.
    using PlanetToBuySource = std::function<std::optional<engine::Vector2>()>;
    /// What the lobby's tutorials show (the hand, a dialogue, a locked lobby).
    using GuideSource = std::function<TutorialGuide()>;
    /// The talent a base mission asks for and the talents window's state.
    using TalentSource = std::function<TalentToBuy()>;
    /// The object holding the planet popup's close button: while it is live, a popup is open.
    static constexpr const char* PopupCloseButton = "closePlanetPopupButton";
    /// The rate-us popup asks once the player has played a while; the bot declines.
    static constexpr const char* RateUsCloseButton = "rateUsCloseButton";

    /// `buttons`: names of the objects holding buttons to tap when no run is on (any
    /// case), the first found wins.
    AutoplayBot(AspectSource aspect, std::vector<std::string> buttons = DefaultButtons());
    /// Before any button, a planet that can be bought is tapped on the map, so that its
    /// popup opens and the bot buys it there and plays it.
    void SetPlanetToBuySource(PlanetToBuySource source) { _planetToBuy = std::move(source); }
    /// Before anything else, the tutorials are followed.
    void SetGuideSource(GuideSource source) { _guide = std::move(source); }
    /// After the tutorials, a base mission's talent is bought when it can be paid.
    void SetTalentSource(TalentSource source) { _talent = std::move(source); }
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    /// Hooks Step into the frame, after the frame's updates; input queued there lands
    /// in the next frame.
    void Attach();

    /// One look at the game and the finger for the next frame.
    void Step();

    int RunsStarted() const { return _runsStarted; }
    int RunsEnded() const { return _runsEnded; }
    int Taps() const { return _taps; }
    int PlanetTaps() const { return _planetTaps; }
    int HandTaps() const { return _handTaps; }
    int DialogueTaps() const { return _dialogueTaps; }
    /// Frames the finger was off during runs, the ship falling toward the core.
    int FallingFrames() const { return _fallingFrames; }
    int Pushes() const { return _pushes; }
    bool FingerDown() const { return _fingerDown; }
    /// Wall time of the longest frame so far, in milliseconds (measured between steps).
    double LongestFrameMs() const { return _longestFrameMs; }
    /// Median wall time of the frames so far, in milliseconds.
    double MedianFrameMs() const;

    static std::vector<std::string> DefaultButtons();

private:
    struct Sight {
        bool inWorld = false;  // a run's world is loaded
        bool running = false;
        bool ended = false;
        std::optional<engine::Vector2> ship;    // screen pixels
        std::optional<engine::Vector2> target;  // screen pixels
        std::optional<float> distance;          // ship to core, world units
        std::optional<engine::Vector2> shipWorld;
        std::optional<engine::Vector2> heading;  // where the nose points, world, unit length
        std::optional<engine::Vector2> toCore;   // from the ship to the core, world, unit length
    };

    Sight Look(Ecs::MainAspect* aspect) const;
    void Steer(const Sight& sight);
    void TrackProgress(const Sight& sight);
    /// True when the ship should fall on its own this frame (the finger off).
    bool Falls(const Sight& sight);
    void Release();
    void TapButton();
    /// True when the tutorials had their say: a tap, or a wait for them.
    bool FollowTutorial(const TutorialGuide& guide);
    bool TapTalentToBuy();
    /// Taps the first live, interactable button of that name; false when there is none.
    bool TapNamed(const std::string& name);
    bool TapPlanetToBuy();
    void TapAt(engine::Vector2 at);

    AspectSource _aspect;
    std::vector<std::string> _buttons;
    core::Subscription _hook;
    bool _running = false;
    // A run started in the world on screen and has not ended: input that goes off and on
    // again within it (the departure, a pause) starts no second run.
    bool _inRun = false;
    bool _fingerDown = false;
    bool _tapPending = false;
    engine::Vector2 _anchor;
    engine::Vector2 _tapAt;
    int64_t _frame = 0;
    int64_t _lastTap = -TapInterval;
    int _runsStarted = 0;
    int _runsEnded = 0;
    int _taps = 0;
    int _planetTaps = 0;
    int _handTaps = 0;
    int _dialogueTaps = 0;
    PlanetToBuySource _planetToBuy;
    GuideSource _guide;
    std::optional<int64_t> _handSince;
    TalentSource _talent;
    // The closest the ship came to the core in this run, for the log line at its end.
    std::optional<float> _closest;
    bool _falling = false;
    std::optional<engine::Vector2> _lastShip;
    int _stillFrames = 0;
    int _pushLeft = 0;
    int _fallingFrames = 0;
    int _pushes = 0;
    // The machine's own clock, not `core::Clock`: these measure how fast the machine runs
    // the frames (the start-up benchmark reads them) and never reach the game.
    std::optional<std::chrono::steady_clock::time_point> _lastStep;
    double _longestFrameMs = 0.0;
    std::vector<double> _frameMs;
};

}  // namespace app
