/*
 * Plays the events of a parsed script into the game's input as its own clock reaches them. Frame
 * moves the clock, then works through the events in order until one is not yet due or a scene wait
 * holds it up. Play sends keys straight to the input and wraps pointer events as SDL events for
 * the translator, so the Input given to Frame should be the one the translator writes to. Position
 * describes the next unplayed event for messages.
 */
#include "engine/input/InputScriptPlayer.h"

#include <SDL.h>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputTranslator.h"

namespace engine {
namespace {

// Time steps are summed in double: a script's times are met within this much.
constexpr double kSlack = 1e-6;
// The touch device the script's fingers seem to come from (any id but SDL's mouse device).
constexpr SDL_TouchID kScriptTouchDevice = 1;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Hooks hooks) : _script(std::move(script)), _hooks(std::move(hooks)) {}

void InputScriptPlayer::Frame(double dt, Input& input, SdlInputTranslator& translator) {
    // The first call ignores dt, so events at time 0 are played at clock 0.
    if (!_started) {
        _started = true;
    } else if (!_waiting && dt > 0.0) {
        _clock += dt;
    }
    const auto& events = _script.Events();
    // Parse keeps times from going back, so the loop can stop at the first event that is not due.
    // The slack lets an event at 2.5 play on the 150th step of 1/60 s even if rounding leaves the
    // sum a hair short.
    while (_next < events.size() && events[_next].time <= _clock + kSlack) {
        const InputScriptEvent& event = events[_next];
        if (event.kind == InputScriptEvent::Kind::WaitScene) {
            _waiting = !SceneArrived(event.scene);
            if (_waiting) {
                // The clock may have run past the wait: one at 2.0 reached at 2.01 is set back to
                // 2.0. _next stays put, so the next frame asks again.
                _clock = event.time;
                return;
            }
        } else {
            Play(event, input, translator);
        }
        ++_next;
    }
}

bool InputScriptPlayer::SceneArrived(const std::string& scene) {
    // Without this hook a wait does not end.
    if (!_hooks.sceneLoads) return false;
    const std::vector<std::string>& loads = _hooks.sceneLoads();
    for (std::size_t i = _loadsSeen; i < loads.size(); ++i) {
        if (loads[i] == scene) {
            // Loads passed over on the way are spent as well. After Menu, Game, Menu, a first wait
            // for Menu ends on index 0 and a second on index 2, leaving _loadsSeen at 3.
            _loadsSeen = i + 1;
            return true;
        }
    }
    return false;
}

void InputScriptPlayer::Play(const InputScriptEvent& event, Input& input, SdlInputTranslator& translator) {
    using Kind = InputScriptEvent::Kind;
    SDL_Event e{};
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: input.InjectKey(event.key, event.kind == Kind::KeyDown); return;
        case Kind::Quit:
            if (_hooks.quit) _hooks.quit();
            return;
        // Frame deals with waits itself.
        case Kind::WaitScene: return;
        case Kind::Press:
        case Kind::Move:
        case Kind::Release: break;
    }
    // Mouse positions lose their fraction here, since SDL's mouse events hold whole pixels;
    // fingers keep theirs.
    const int x = static_cast<int>(event.position.x);
    const int y = static_cast<int>(event.position.y);
    if (event.finger == 0) {
        if (event.kind == Kind::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            if (input.GetMouseButton(MouseButton::Left)) e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.type = event.kind == Kind::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = event.kind == Kind::Press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
    } else {
        e.type = event.kind == Kind::Press ? SDL_FINGERDOWN : event.kind == Kind::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
        e.tfinger.touchId = kScriptTouchDevice;
        e.tfinger.fingerId = event.finger;
        // SDL gives fingers as fractions of the window.
        e.tfinger.x = event.position.x / static_cast<float>(input.ScreenWidth());
        e.tfinger.y = event.position.y / static_cast<float>(input.ScreenHeight());
        e.tfinger.pressure = event.kind == Kind::Release ? 0.0f : 1.0f;
    }
    translator.Handle(e);
}

std::string InputScriptPlayer::Position() const {
    const auto& events = _script.Events();
    if (_next >= events.size()) return "the end";
    const InputScriptEvent& event = events[_next];
    if (_waiting) return fmt::format("line {} (still waiting for the scene {} to load)", event.line, event.scene);
    return fmt::format("line {} (at {:.3f} s; the script's clock is at {:.3f} s)", event.line, event.time, _clock);
}

}  // namespace engine
