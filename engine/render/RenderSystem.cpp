#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace engine {
namespace {
RenderSystem* g_current = nullptr;

template <typename T>
void AddUnique(std::vector<T>& v, T x) {
    if (x && std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
template <typename T>
void Erase(std::vector<T>& v, T x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {}

RenderSystem::~RenderSystem() {
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() { return g_current; }

RenderSystem* RenderSystem::SetCurrent(RenderSystem* system) {
    RenderSystem* prev = g_current;
    g_current = system;
    return prev;
}

void RenderSystem::AddCamera(CameraView* camera) { AddUnique(_cameras, camera); }
void RenderSystem::RemoveCamera(CameraView* camera) {
    Erase(_cameras, camera);
    if (_main == camera) _main = nullptr;
}
void RenderSystem::AddSource(RenderSource* source) { AddUnique(_sources, source); }
void RenderSystem::RemoveSource(RenderSource* source) { Erase(_sources, source); }
void RenderSystem::AddLight(const LightData* light) { AddUnique(_lights, light); }
void RenderSystem::RemoveLight(const LightData* light) { Erase(_lights, light); }
void RenderSystem::AddOverlay(RenderOverlay* overlay) { AddUnique(_overlays, overlay); }
void RenderSystem::RemoveOverlay(RenderOverlay* overlay) { Erase(_overlays, overlay); }

std::vector<CameraView*> RenderSystem::CamerasByDepth() const {
    std::vector<CameraView*> out;
    for (CameraView* c : _cameras) {
        if (c->enabled) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
    return out;
}

CameraView* RenderSystem::MainCamera() const {
    if (_main && _main->enabled) return _main;
    for (CameraView* c : CamerasByDepth()) {
        if (!c->targetTexture) return c;
    }
    return nullptr;
}

bool RenderSystem::IsVisible(const CameraView& camera, const Bounds& bounds, int layer) {
    if (layer < 0 || layer > 31 || (camera.cullingMask & (1u << static_cast<unsigned>(layer))) == 0) return false;
    return camera.projection.ViewFrustum().Intersects(bounds);
}

void RenderSystem::FitToScreen(CameraView& camera) const {
    if (camera.targetTexture) {
        camera.projection.SetScreenSize(camera.targetTexture->Width(), camera.targetTexture->Height());
    } else {
        const glm::ivec2 s = _backend->ScreenSize();
        camera.projection.SetScreenSize(s.x, s.y);
    }
}

void RenderSystem::Order(CameraPass& pass) {
    const glm::vec3 eye = pass.camera->projection.Position();
    const glm::vec3 fwd = pass.camera->projection.Forward();
    // Opaque: by queue, then mesh and material so equal ones sit together and batch, then near first.
    // Blended: by queue, then far to near along the view direction.
    std::stable_sort(pass.items.begin(), pass.items.end(), [&](const DrawItem* a, const DrawItem* b) {
        const int qa = a->material->Queue(), qb = b->material->Queue();
        if (qa != qb) return qa < qb;
        const bool ba = a->material->Blends(), bb = b->material->Blends();
        if (ba != bb) return !ba;
        if (ba) {
            return glm::dot(a->worldBounds.Center() - eye, fwd) > glm::dot(b->worldBounds.Center() - eye, fwd);
        }
        if (a->mesh->Id() != b->mesh->Id()) return a->mesh->Id() < b->mesh->Id();
        if (a->material->Id() != b->material->Id()) return a->material->Id() < b->material->Id();
        // Near to far inside a batch, so the depth test rejects hidden pixels before shading them.
        return glm::dot(a->worldBounds.Center() - eye, fwd) < glm::dot(b->worldBounds.Center() - eye, fwd);
    });
}

void RenderSystem::Render() {
    _stats = FrameStats{};
    _items.clear();
    std::vector<CameraView*> cameras = CamerasByDepth();
    for (CameraView* c : cameras) FitToScreen(*c);

    SceneLighting lighting;
    lighting.ambient = ambientLight;
    lighting.fog = fog;
    for (const LightData* l : _lights) {
        if (l->enabled) lighting.lights.push_back(*l);
    }

    _backend->BeginFrame();
    CameraView* main = MainCamera();
    static const CameraView kNoCamera;
    for (RenderSource* s : _sources) s->CollectDraws(main ? *main : kNoCamera, _items);
    _stats.submitted = static_cast<int>(_items.size());

    // Cameras that draw into textures go first so the screen cameras can show their pictures.
    std::stable_partition(cameras.begin(), cameras.end(), [](const CameraView* c) { return c->targetTexture != nullptr; });
    for (CameraView* camera : cameras) {
        CameraPass pass;
        pass.camera = camera;
        const Frustum frustum = camera->projection.ViewFrustum();
        for (const DrawItem& item : _items) {
            if (!item.mesh || !item.material || item.layer < 0 || item.layer > 31) continue;
            if ((camera->cullingMask & (1u << static_cast<unsigned>(item.layer))) == 0) continue;
            if (!frustum.Intersects(item.worldBounds)) continue;
            pass.items.push_back(&item);
            _stats.triangles += static_cast<long>(item.mesh->Indices().size() / 3);
        }
        Order(pass);
        _stats.visible += static_cast<int>(pass.items.size());
        _stats.drawCalls += _backend->DrawPass(pass, lighting);
        ++_stats.cameras;
        for (RenderOverlay* o : _overlays) o->DrawOverlay(*_backend, camera);
    }
    for (RenderOverlay* o : _overlays) o->DrawOverlay(*_backend, nullptr);
}

}  // namespace engine
