#pragma once
#include "engine/core/EngineSystem.h"

namespace engine {

class Display;
class RenderSystem;

/// The render side of the main loop: pumps window events at the start of a frame, advances the
/// animators after Update, and draws (and shows) the frame. With a Display it also ends the run when
/// the window closes or the frame budget of a screenshot run is spent.
class RenderModule : public EngineSystem {
public:
    /// Draws through `display` (which must outlive the module).
    explicit RenderModule(Display& display) : _display(&display) {}
    /// Draws through a bare renderer (tests); null only animates.
    explicit RenderModule(RenderSystem* renderer) : _renderer(renderer) {}

    /// Registers the render components with the type registry (documents can name them).
    void OnAttach(World& world) override;
    void OnBeginFrame() override;
    void OnUpdate() override;
    void OnRender() override;

private:
    Display* _display = nullptr;
    RenderSystem* _renderer = nullptr;
    World* _world = nullptr;
};

}  // namespace engine
