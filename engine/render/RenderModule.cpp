/*
 * Drives drawing from the world's frame hooks through either a display or a bare renderer: each
 * constructor sets at most one of the two pointers, and OnRender branches on which.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Display.h"
#include "engine/render/RenderComponents.h"

namespace engine {

RenderModule::RenderModule(Display& display) : _display(&display) {}

RenderModule::RenderModule(RenderSystem* renderer) : _renderer(renderer) {}

// _ownDisplay is declared before _display, so it already holds the pointer when get() runs.
RenderModule::RenderModule(std::unique_ptr<Display> display) : _ownDisplay(std::move(display)), _display(_ownDisplay.get()) {}

// Defined here because unique_ptr needs the complete Display to delete it, and the header only
// forward-declares it.
RenderModule::~RenderModule() = default;

void RenderModule::OnAttach(World& world) {
    _world = &world;
    RenderComponents::Register();
}

void RenderModule::OnBeginFrame() {
    // Events are pumped even without a world; only quitting needs one.
    if (_display && !_display->PumpEvents() && _world) _world->Quit();
}

void RenderModule::OnUpdate() {
    // Copy: an animation may enable or disable objects with animators.
    const std::vector<Animator*> animators = Animator::All();
    for (Animator* a : animators) a->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void RenderModule::OnRender() {
    if (_display) {
        _display->EndFrame();
        if (_display->Finished() && _world) _world->Quit();
    } else if (_renderer) {
        _renderer->Render();
        _renderer->Present();
    }
}

}  // namespace engine
