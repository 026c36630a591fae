#pragma once
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class Display;
class RenderSystem;

/// The render side of the main loop: pumps window events at the start of a frame, advances the
/// animators after Update, and draws (and shows) the frame. With a Display it also ends the run when
/// the window closes or the frame budget of a screenshot run is spent.
class RenderModule : public EngineSystem {
public:
    /// Where the program puts it: after every other module, so the frame is drawn last.
    static constexpr int kOrder = 1000;

    /// Draws through `display` (which must outlive the module).
    explicit RenderModule(Display& display);
    /// Draws through `display` and owns it (the program's window lives as long as its world).
    explicit RenderModule(std::unique_ptr<Display> display);
    ~RenderModule() override;
    /// Draws through a bare renderer (tests); null only animates.
    explicit RenderModule(RenderSystem* renderer);

    /// Registers the render components with the type registry (documents can name them).
    void OnAttach(World& world) override;
    void OnBeginFrame() override;
    void OnUpdate() override;
    void OnRender() override;

    /// The display drawn to (null for a bare renderer).
    Display* display() const { return _display; }

private:
    std::unique_ptr<Display> _ownDisplay;
    Display* _display = nullptr;
    RenderSystem* _renderer = nullptr;
    World* _world = nullptr;
};

}  // namespace engine
