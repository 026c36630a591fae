#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderGrid.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;
// The renderer whose frame set `_visibleFrame` last; visibility reads against its frame count.
const RenderSystem* g_lastRenderer = nullptr;
// The eyes and culling masks of the frame being collected (AnyCameraMayDraw); empty otherwise.
struct CollectingEye {
    glm::vec3 position;
    std::uint32_t mask;
};
std::vector<CollectingEye> g_collectingEyes;
bool g_collecting = false;

struct Registry {
    std::vector<CameraView*> cameras;
    // Each source knows its place, so registering and leaving cost the same with ten thousand as
    // with ten: a source that leaves leaves a hole, and the holes close (order kept) when the list
    // is next read.
    std::vector<RenderSource*> sources;
    std::size_t sourceHoles = 0;
    // What a frame collects: the sources walked every frame (holes as above) and the grid of the
    // ones that stand still.
    std::vector<RenderSource*> walked;
    std::size_t walkedHoles = 0;
    RenderGrid grid;
    // Asked to rest, or moved out of the grid, while a frame collected: taken up after it.
    std::vector<RenderSource*> settling;
    std::vector<RenderSource*> stirred;
    std::uint64_t meshReshapes = 0;  // Mesh::PinnedReshapes as of the last collect
    std::vector<const LightData*> lights;
    std::vector<PreRenderListener*> listeners;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}

}  // namespace

// The registry's lists of a source (its places in them live in the source).
struct RegistryLists {
    static void Walk(Registry& r, RenderSource* s) {
        s->_walkedAt = static_cast<long>(r.walked.size());
        r.walked.push_back(s);
    }
    static void Unwalk(Registry& r, RenderSource* s) {
        if (s->_walkedAt < 0) return;
        r.walked[static_cast<std::size_t>(s->_walkedAt)] = nullptr;
        ++r.walkedHoles;
        s->_walkedAt = -1;
    }
    static void CloseWalkedHoles(Registry& r) {
        if (r.walkedHoles == 0) return;
        std::erase(r.walked, nullptr);
        for (std::size_t i = 0; i < r.walked.size(); ++i) r.walked[i]->_walkedAt = static_cast<long>(i);
        r.walkedHoles = 0;
    }
    // Back from the grid to the walked list.
    static void Wake(Registry& r, RenderSource* s) {
        if (s->_gridCell < 0) return;
        r.grid.Remove(*s);
        RegistryLists::Walk(r, s);
    }
};

namespace {
// The eye all sources build camera-facing geometry for when no camera is main.
const CameraView kNoCamera;

// True when `camera` (whose frustum is `frustum`) draws `item`: layer mask, cull distance, frustum.
bool CameraDraws(const CameraView& camera, const Frustum& frustum, const DrawItem& item) {
    if (!item.mesh || !item.material || item.layer < 0 || item.layer > 31) return false;
    if ((camera.cullingMask & (1u << static_cast<unsigned>(item.layer))) == 0) return false;
    if (item.cullDistance > 0.0f && item.worldBounds.SqrDistance(camera.projection.Position()) > item.cullDistance * item.cullDistance)
        return false;
    return frustum.Intersects(item.worldBounds);
}

// Both return whether the list changed.
template <typename T>
bool AddUnique(std::vector<T>& v, T x) {
    if (!x || std::find(v.begin(), v.end(), x) != v.end()) return false;
    v.push_back(x);
    return true;
}
template <typename T>
bool Erase(std::vector<T>& v, T x) {
    const std::size_t before = v.size();
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
    return v.size() != before;
}
}  // namespace

void RenderRegistry::Add(CameraView* c) { AddUnique(TheRegistry().cameras, c); }
void RenderRegistry::Remove(CameraView* c) { Erase(TheRegistry().cameras, c); }
void RenderRegistry::Add(RenderSource* s) {
    if (!s || s->_registryAt >= 0) return;
    Registry& r = TheRegistry();
    s->_registryAt = static_cast<long>(r.sources.size());
    r.sources.push_back(s);
    RegistryLists::Walk(r, s);
    ++s->_lists;
}
void RenderRegistry::Remove(RenderSource* s) {
    if (!s || s->_registryAt < 0) return;
    Registry& r = TheRegistry();
    r.sources[static_cast<std::size_t>(s->_registryAt)] = nullptr;
    ++r.sourceHoles;
    s->_registryAt = -1;
    RegistryLists::Unwalk(r, s);
    r.grid.Remove(*s);
    if (s->_settling) {
        std::erase(r.settling, s);
        s->_settling = false;
    }
    std::erase(r.stirred, s);
    --s->_lists;
}
bool RenderRegistry::Settle(RenderSource* s) {
    if (!g_collecting || !s || s->_registryAt < 0 || s->_walkedAt < 0) return false;
    if (!s->_settling) {
        s->_settling = true;
        TheRegistry().settling.push_back(s);
    }
    return true;
}
void RenderRegistry::Stir(RenderSource* s) {
    if (!s || s->_gridCell < 0) return;
    Registry& r = TheRegistry();
    // The grid is not changed under a frame's walk over it.
    if (g_collecting) {
        if (std::find(r.stirred.begin(), r.stirred.end(), s) == r.stirred.end()) r.stirred.push_back(s);
        return;
    }
    RegistryLists::Wake(r, s);
}
void RenderRegistry::Add(const LightData* l) { AddUnique(TheRegistry().lights, l); }
void RenderRegistry::Remove(const LightData* l) { Erase(TheRegistry().lights, l); }
void RenderRegistry::Add(PreRenderListener* l) { AddUnique(TheRegistry().listeners, l); }
void RenderRegistry::Remove(PreRenderListener* l) { Erase(TheRegistry().listeners, l); }
const std::vector<CameraView*>& RenderRegistry::Cameras() { return TheRegistry().cameras; }
const std::vector<RenderSource*>& RenderRegistry::Sources() {
    Registry& r = TheRegistry();
    if (r.sourceHoles > 0) {
        std::erase(r.sources, nullptr);
        for (std::size_t i = 0; i < r.sources.size(); ++i) r.sources[i]->_registryAt = static_cast<long>(i);
        r.sourceHoles = 0;
    }
    return r.sources;
}
const std::vector<const LightData*>& RenderRegistry::Lights() { return TheRegistry().lights; }
const std::vector<PreRenderListener*>& RenderRegistry::Listeners() { return TheRegistry().listeners; }

bool RenderSource::Rest(Bounds&, float&) { return false; }

void RenderSource::CountStill(bool kept) {
    if (!kept) {
        _stillFrames = 0;
    } else if (_stillFrames < kStillFrames) {
        // The ask only counts while a frame collects.
        if (++_stillFrames == kStillFrames && !RenderRegistry::Settle(this)) _stillFrames = 0;
    } else if (_gridCell < 0) {
        _stillFrames = 0;  // woken from the grid (its box changed): counts again
    }
}

void RenderSource::LeaveRegistry(Transform* transform, TransformWatcher* watcher) {
    RenderRegistry::Remove(this);
    if (transform && transform->watcher() == watcher) transform->SetWatcher(nullptr);
    _stillFrames = 0;
}

bool RenderSource::Watch(Transform* transform, TransformWatcher* watcher) {
    if (transform->watcher() && transform->watcher() != watcher) return false;
    transform->SetWatcher(watcher);
    return true;
}

void RenderSource::Moved() {
    CountStill(false);
    RenderRegistry::Stir(this);
}

bool RenderSource::WasVisibleLastFrame() const {
    if (!g_lastRenderer) return false;
    // Collecting only updates the source's own cached placement and geometry, so asking is const
    // to the caller.
    if (!g_lastRenderer->Drawing()) return g_lastRenderer->WouldDraw(const_cast<RenderSource&>(*this));
    return _visibleFrame == g_lastRenderer->FrameCount();
}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {}

RenderSystem::~RenderSystem() {
    if (g_current == this) g_current = nullptr;
    if (g_lastRenderer == this) g_lastRenderer = nullptr;
}

RenderSystem* RenderSystem::Current() { return g_current; }

RenderSystem* RenderSystem::SetCurrent(RenderSystem* system) {
    RenderSystem* prev = g_current;
    g_current = system;
    return prev;
}

void RenderSystem::AddCamera(CameraView* camera) { AddUnique(_cameras, camera); }
void RenderSystem::RemoveCamera(CameraView* camera) { Erase(_cameras, camera); }
void RenderSystem::AddSource(RenderSource* source) {
    if (AddUnique(_sources, source)) ++source->_lists;
}
void RenderSystem::RemoveSource(RenderSource* source) {
    if (Erase(_sources, source)) --source->_lists;
}
void RenderSystem::AddLight(const LightData* light) { AddUnique(_lights, light); }
void RenderSystem::RemoveLight(const LightData* light) { Erase(_lights, light); }
void RenderSystem::AddOverlay(RenderOverlay* overlay) { AddUnique(_overlays, overlay); }
void RenderSystem::RemoveOverlay(RenderOverlay* overlay) { Erase(_overlays, overlay); }

std::vector<CameraView*> RenderSystem::CamerasByDepth() const {
    std::vector<CameraView*> out;
    for (CameraView* c : _cameras) {
        if (c->enabled) out.push_back(c);
    }
    for (CameraView* c : RenderRegistry::Cameras()) {
        if (c->enabled && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
    return out;
}

CameraView* RenderSystem::MainCamera() const {
    if (_main) {
        const auto& reg = RenderRegistry::Cameras();
        // The main camera may have been a component that is gone: only look at it while registered.
        const bool registered = std::find(_cameras.begin(), _cameras.end(), _main) != _cameras.end() ||
                                std::find(reg.begin(), reg.end(), _main) != reg.end();
        if (registered && _main->enabled) return _main;
    }
    for (CameraView* c : CamerasByDepth()) {
        if (!c->targetTexture) return c;
    }
    return nullptr;
}

bool RenderSystem::AnyCameraMayDraw(int layer, const Bounds& bounds, float cullDistance) {
    if (!g_collecting) return true;
    if (layer < 0 || layer > 31) return false;
    const std::uint32_t bit = 1u << static_cast<unsigned>(layer);
    for (const CollectingEye& e : g_collectingEyes) {
        if ((e.mask & bit) == 0) continue;
        if (cullDistance <= 0.0f || bounds.SqrDistance(e.position) <= cullDistance * cullDistance) return true;
    }
    return false;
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

bool RenderSystem::WouldDraw(RenderSource& source) const {
    if (source._lists == 0) return false;  // disabled, or never added
    std::vector<DrawItem> items;
    const CameraView* main = MainCamera();
    source.CollectDraws(main ? *main : kNoCamera, items);
    if (items.empty()) return false;
    for (const CameraView* camera : CamerasByDepth()) {
        const Frustum frustum = camera->projection.ViewFrustum();
        for (const DrawItem& item : items)
            if (CameraDraws(*camera, frustum, item)) return true;
    }
    return false;
}

const DrawItem* RenderSystem::AsSeenBy(const CameraView& camera, const DrawItem& item) {
    if (!item.mesh->HasCoarser()) return &item;
    const CameraProjection& p = camera.projection;
    const glm::vec3& e = item.worldBounds.Extents();
    // The bounds' largest half-size stands for the shape's radius: never less than the radius of a
    // turned wheel, so a stand-in is only ever taken too late.
    const float radius = std::max({e.x, e.y, e.z});
    const float halfHeight = p.PixelRect().height * 0.5f;
    float pixels;
    if (p.orthographic) {
        pixels = radius * halfHeight / std::max(p.orthographicSize, 1e-6f);
    } else {
        const float distance = std::sqrt(item.worldBounds.SqrDistance(p.Position()));
        if (distance < p.nearClip) return &item;
        pixels = radius * halfHeight / (std::tan(glm::radians(p.fieldOfView) * 0.5f) * distance);
    }
    const Mesh* mesh = item.mesh->ForScreenRadius(pixels);
    if (mesh == item.mesh) return &item;
    DrawItem& copy = _standIns.emplace_back(item);
    copy.mesh = mesh;
    return &copy;
}

void RenderSystem::Order(CameraPass& pass) {
    const glm::vec3 eye = pass.camera->projection.Position();
    const glm::vec3 fwd = pass.camera->projection.Forward();
    // Sort keys once per item rather than in every comparison.
    struct Key {
        int queue;
        bool blends;
        std::uint32_t state;  // rank of the material's batch state in this pass
        std::uint64_t mesh;
        float depth;  // opaque: distance to the nearest point; blended: centre along the view
        const DrawItem* item;
    };
    // Each distinct material's batch state is ranked once (a pass has a few hundred materials and
    // thousands of items), so the sort compares numbers, not materials.
    std::vector<const Material*> materials;
    materials.reserve(pass.items.size());
    for (const DrawItem* d : pass.items) materials.push_back(d->material);
    std::sort(materials.begin(), materials.end(), std::less<const Material*>());
    materials.erase(std::unique(materials.begin(), materials.end()), materials.end());
    std::vector<std::uint32_t> byState(materials.size());
    for (std::uint32_t i = 0; i < byState.size(); ++i) byState[i] = i;
    std::stable_sort(byState.begin(), byState.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return Material::BatchLess(*materials[a], *materials[b]); });
    std::vector<std::uint32_t> rank(materials.size(), 0);
    for (std::size_t i = 1; i < byState.size(); ++i) {
        const bool newState = Material::BatchLess(*materials[byState[i - 1]], *materials[byState[i]]);
        rank[byState[i]] = rank[byState[i - 1]] + (newState ? 1u : 0u);
    }
    auto rankOf = [&](const Material* m) {
        return rank[static_cast<std::size_t>(std::lower_bound(materials.begin(), materials.end(), m, std::less<const Material*>()) - materials.begin())];
    };
    std::vector<Key> keys;
    keys.reserve(pass.items.size());
    for (const DrawItem* d : pass.items) {
        const bool blends = d->material->Blends();
        const float depth = blends ? glm::dot(d->worldBounds.Center() - eye, fwd) : d->worldBounds.SqrDistance(eye);
        keys.push_back({d->material->Queue(), blends, rankOf(d->material), d->mesh->Id(), depth, d});
    }
    // Opaque: by queue, then mesh and material state so batchable items sit together, then near
    // first so the depth test rejects hidden pixels before they are shaded (the nearest point, not
    // the centre, so the ground under the camera goes first). Blended: by queue, then far to near.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.blends != b.blends) return !a.blends;
        if (a.blends) return a.depth > b.depth;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.state != b.state) return a.state < b.state;
        return a.depth < b.depth;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) pass.items[i] = keys[i].item;
}

void RenderSystem::Render() {
    ++_frame;
    g_lastRenderer = this;
    _stats = FrameStats{};
    _items.clear();
    _standIns.clear();
    // Copy: a listener may enable or disable components while it runs.
    const std::vector<PreRenderListener*> listeners = RenderRegistry::Listeners();
    for (PreRenderListener* l : listeners) l->OnPreRender();
    std::vector<CameraView*> cameras = CamerasByDepth();
    for (CameraView* c : cameras) FitToScreen(*c);
    if (!_drawing) return;

    SceneLighting lighting;
    lighting.ambient = RenderSettings::ambientLight;
    lighting.fog.enabled = RenderSettings::fog;
    lighting.fog.color = RenderSettings::fogColor;
    lighting.fog.start = RenderSettings::fogStartDistance;
    lighting.fog.end = RenderSettings::fogEndDistance;
    for (const std::vector<const LightData*>* list : {&std::as_const(_lights), &RenderRegistry::Lights()}) {
        for (const LightData* l : *list) {
            if (l->enabled) lighting.lights.push_back(*l);
        }
    }

    _backend->BeginFrame();
    CameraView* main = MainCamera();
    // Own sources (tests, tools) first, then the registered components: those walked every frame,
    // then the grid's cells some camera may see. Each list holds a source once, so only the few own
    // ones need checking against the registry's thousands.
    Registry& reg = TheRegistry();
    if (Mesh::PinnedReshapes() != reg.meshReshapes) {
        // A mesh some resting renderer was filed by changed its box: every one is refiled.
        reg.meshReshapes = Mesh::PinnedReshapes();
        for (RenderSource* s : reg.grid.All()) RegistryLists::Wake(reg, s);
    }
    RegistryLists::CloseWalkedHoles(reg);
    // Nobody may read the full list for a long while: its holes close once they are half of it.
    if (reg.sourceHoles > 64 && reg.sourceHoles * 2 > reg.sources.size()) RenderRegistry::Sources();
    // Sources may skip what no camera of this frame can draw (AnyCameraMayDraw): a city's lamps
    // and props beyond their cull distance are not built into items only to be culled.
    g_collectingEyes.clear();
    struct View {
        Frustum frustum;
        glm::vec3 position;
    };
    std::vector<View> views;
    for (const CameraView* c : cameras) {
        g_collectingEyes.push_back({c->projection.Position(), c->cullingMask});
        if (c->cullingMask != 0) views.push_back({c->projection.ViewFrustum(), c->projection.Position()});
    }
    // A cell no camera sees from near enough holds nothing any camera draws.
    const auto cellMayShow = [&views](const Bounds& box, float reach) {
        const float reach2 = reach * reach;
        for (const View& v : views)
            if (box.SqrDistance(v.position) <= reach2 && v.frustum.Intersects(box)) return true;
        return false;
    };
    const CameraView& eye = main ? *main : kNoCamera;
    const auto collect = [&](RenderSource* s) {
        const std::size_t first = _items.size();
        s->CollectDraws(eye, _items);
        for (std::size_t i = first; i < _items.size(); ++i) _items[i].source = s;
    };
    const auto collectRegistered = [&](RenderSource* s) {
        if (_sources.empty() || std::find(_sources.begin(), _sources.end(), s) == _sources.end()) collect(s);
    };
    g_collecting = true;
    for (RenderSource* s : std::vector<RenderSource*>(_sources)) collect(s);
    // By index: a source registered while this runs waits for the next frame; one that leaves
    // leaves a hole.
    const std::size_t walked = reg.walked.size();
    for (std::size_t i = 0; i < walked; ++i)
        if (RenderSource* s = reg.walked[i]) collectRegistered(s);
    reg.grid.ForEachShown(cellMayShow, [&](RenderSource& s) { collectRegistered(&s); });
    g_collecting = false;
    for (RenderSource* s : reg.stirred) RegistryLists::Wake(reg, s);
    reg.stirred.clear();
    for (RenderSource* s : reg.settling) {
        s->_settling = false;
        Bounds box;
        float cullDistance = 0.0f;
        if (s->_walkedAt < 0 || !s->Rest(box, cullDistance) || !RenderGrid::Fits(box)) continue;
        RegistryLists::Unwalk(reg, s);
        reg.grid.Add(*s, box, cullDistance);
    }
    reg.settling.clear();
    _stats.submitted = static_cast<int>(_items.size());

    // Cameras that draw into textures go first so the screen cameras can show their pictures.
    std::stable_partition(cameras.begin(), cameras.end(), [](const CameraView* c) { return c->targetTexture != nullptr; });
    // Cameras that draw over the interface go after the overlay canvases (those into textures stay
    // where they are: the screen's overlays never draw into them).
    const auto over = std::stable_partition(cameras.begin(), cameras.end(), [](const CameraView* c) {
        return c->targetTexture != nullptr || !c->drawOverOverlays;
    });
    const auto drawCamera = [&](CameraView* camera, bool withCanvases) {
        CameraPass pass;
        pass.camera = camera;
        const Frustum frustum = camera->projection.ViewFrustum();
        for (const DrawItem& item : _items) {
            if (!CameraDraws(*camera, frustum, item)) continue;
            const DrawItem* drawn = AsSeenBy(*camera, item);
            pass.items.push_back(drawn);
            if (item.source) item.source->_visibleFrame = _frame;
            _stats.triangles += static_cast<long>(drawn->mesh->Indices().size() / 3);
        }
        Order(pass);
        _stats.visible += static_cast<int>(pass.items.size());
        _stats.drawCalls += _backend->DrawPass(pass, lighting);
        ++_stats.cameras;
        if (withCanvases)
            for (RenderOverlay* o : _overlays) o->DrawOverlay(*_backend, camera);
    };
    for (auto it = cameras.begin(); it != over; ++it) drawCamera(*it, true);
    // A camera drawing over the overlays keeps its own canvases where they were (under the
    // overlays): only what it sees in 3D goes on top.
    for (auto it = over; it != cameras.end(); ++it)
        for (RenderOverlay* o : _overlays) o->DrawOverlay(*_backend, *it);
    for (RenderOverlay* o : _overlays) o->DrawOverlay(*_backend, nullptr);
    for (auto it = over; it != cameras.end(); ++it) drawCamera(*it, false);
}

}  // namespace engine
