#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/Input.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace engine {

/// Turns SDL events into Input calls; the window calls Handle() for every event it polls.
/// Fingers get small ids (the lowest free one, above the mouse's id while the mouse acts as a
/// touch); SDL's mouse events made from touches, and its touches made from the mouse, are dropped so
/// nothing counts twice. Game controllers are opened as they are plugged in.
class SdlInputTranslator {
public:
    explicit SdlInputTranslator(Input& input);
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    /// Feeds one event to the input; true when it was an input event.
    bool Handle(const SDL_Event& event);
    /// Reads the window's size and its display's dots per inch into the input (call once the window
    /// is open; later size changes arrive as events). A display that reports no DPI keeps the value.
    void ReadScreen(SDL_Window* window);
    /// Starts SDL's game controller support, so pads already plugged in and plugged in later arrive
    /// as events; false when SDL cannot. Stopped again with the translator.
    bool OpenGamepads();

private:
    int FingerId(std::int64_t touchId, std::int64_t fingerId, bool allocate);
    int PadSlot(std::int32_t instanceId) const;
    glm::vec2 FromWindow(int x, int y) const;

    Input& _input;
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::int32_t instanceId = -1;
    };
    std::array<Pad, Input::kMaxGamepads> _pads{};
    bool _ownsControllerSubsystem = false;
};

}  // namespace engine
