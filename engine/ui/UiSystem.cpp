#include "engine/ui/UiSystem.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiGlRenderer.h"

namespace engine {

UiSystem::UiSystem(Input* input) : _input(input), _atlas(FontRegistry::Shared()) {}

UiSystem::~UiSystem() {
    if (_renderSystem) _renderSystem->RemoveOverlay(this);
}

glm::vec2 UiSystem::ScreenSize() const {
    if (_screenSize.x > 0.0f && _screenSize.y > 0.0f) return _screenSize;
    if (RenderSystem* rs = RenderSystem::Current()) return glm::vec2(rs->Backend().ScreenSize());
    if (_input) return glm::vec2(static_cast<float>(_input->ScreenWidth()), static_cast<float>(_input->ScreenHeight()));
    return {1280.0f, 720.0f};
}

void UiSystem::LayoutAll(float unscaledDelta) {
    const glm::vec2 size = ScreenSize();
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) c->Layout(size, unscaledDelta);
}

const std::vector<UiDrawList>& UiSystem::BuildDrawLists() {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Glyphs added while building may fill the atlas, which then starts over and voids the glyph
    // rectangles taken before: build again once (the second pass fits, or the atlas is too small
    // for one frame's text and the frame shows what fits).
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint64_t generation = _atlas.Generation();
        _lists.resize(canvases.size());
        for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->BuildDrawList(_lists[i], &_atlas);
        if (_atlas.Generation() == generation) break;
    }
    return _lists;
}

void UiSystem::OnAttach(World&) {
    _renderSystem = RenderSystem::Current();
    if (!_renderSystem) return;
    if (std::strcmp(_renderSystem->Backend().Name(), "opengl") == 0) _gl = std::make_unique<UiGlRenderer>();
    _renderSystem->AddOverlay(this);
}

void UiSystem::OnDetach(World&) {
    if (_renderSystem) _renderSystem->RemoveOverlay(this);
    _renderSystem = nullptr;
    _gl.reset();
}

EventSystem* UiSystem::FallbackEventSystem() const { return _fallback.Get(); }

void UiSystem::EnsureEventSystem() {
    if (!_input || EventSystem::current()) return;
    if (Canvas::RootCanvasesInDrawOrder().empty()) return;
    // Ours was switched off by someone: leave it to them rather than fight over it.
    if (_fallback) return;
    GameObject* object = GameObject::Create("EventSystem");
    Object::DontDestroyOnLoad(object);
    _fallback = object->AddComponent<EventSystem>();
}

void UiSystem::OnBeginFrame() {
    LayoutAll(0.0f);
    EnsureEventSystem();
    if (_input)
        if (EventSystem* es = EventSystem::current()) es->Process(*_input);
}

void UiSystem::OnLateUpdate() { LayoutAll(Time::unscaledDeltaTime()); }

void UiSystem::DrawOverlay(RenderBackend& backend, const CameraView* camera) {
    if (!_gl) return;
    // Built once a frame, at the first overlay call (one per camera and one after them all):
    // nothing lays out between those calls, so the later ones draw the same lists.
    const long frame = _renderSystem ? _renderSystem->FrameCount() : -1;
    if (frame < 0 || frame != _listsFrame) {
        BuildDrawLists();
        _listsFrame = frame;
    }
    _gl->Draw(_lists, _atlas, backend.ScreenSize(), camera);
}

}  // namespace engine
