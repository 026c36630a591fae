#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderOverlay.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class EventSystem;
class Input;
class RenderSystem;
class UiGlRenderer;

/// Plugs the interface into the frame loop: at the start of a frame it lays out every canvas and
/// lets the event system turn the frame's input into pointer events; after LateUpdate it lays out
/// again (so what scripts changed this frame is drawn and hit next frame); and when the render
/// system draws with OpenGL it draws the canvases (after their camera, or on top of everything).
/// Headless it does all but the drawing, so positions, sizes and events are testable.
///
/// Pointer events need an event system: when a canvas is up and none is enabled, the UI system
/// makes one ("EventSystem", kept across scene loads), so no scene or screen can be built that
/// ignores the player's touches. A scene that brings its own takes over while it is loaded.
class UiSystem : public EngineSystem, public RenderOverlay {
public:
    /// `input` (may be null: no events) must outlive the system.
    explicit UiSystem(Input* input = nullptr);
    ~UiSystem() override;

    /// The screen size canvases are laid out for; 0 (the default) follows the render backend, else
    /// the input's screen size.
    void SetScreenSize(glm::vec2 size) { _screenSize = size; }
    glm::vec2 ScreenSize() const;

    /// Lays out every root canvas now.
    void LayoutAll(float unscaledDelta = 0.0f);
    /// The draw lists of every root canvas, in draw order (built now).
    const std::vector<UiDrawList>& BuildDrawLists();
    GlyphAtlas& Atlas() { return _atlas; }

    void OnAttach(World& world) override;
    void OnDetach(World& world) override;
    void OnBeginFrame() override;
    void OnLateUpdate() override;
    void DrawOverlay(RenderBackend& backend, const CameraView* camera) override;

    /// The event system this system made because none was enabled, or null.
    EventSystem* FallbackEventSystem() const;

private:
    void EnsureEventSystem();

    Input* _input;
    glm::vec2 _screenSize{0.0f};
    GlyphAtlas _atlas;
    std::vector<UiDrawList> _lists;
    long _listsFrame = -1;  // the render frame the lists were built for
    RenderSystem* _renderSystem = nullptr;
    std::unique_ptr<UiGlRenderer> _gl;
    Ref<EventSystem> _fallback;
};

}  // namespace engine
