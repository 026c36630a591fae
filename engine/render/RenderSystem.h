#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Transform;
class TransformWatcher;

/// Anything that puts draw items into a frame (mesh renderers, lines, particles, text).
class RenderSource {
public:
    RenderSource() = default;
    // A copy is a new source: it is in no list until it is added itself.
    RenderSource(const RenderSource&) {}
    RenderSource& operator=(const RenderSource&) { return *this; }
    virtual ~RenderSource() = default;
    /// Appends this frame's items. `eye` is the main camera, for camera-facing geometry.
    virtual void CollectDraws(const CameraView& eye, std::vector<DrawItem>& out) = 0;
    /// True when some camera drew one of this source's items in the last rendered frame. While the
    /// renderer does not draw (headless), it answers on demand: whether the cameras of that frame
    /// would draw the source as it stands now.
    bool WasVisibleLastFrame() const;

protected:
    /// Asked of a registered source that has stood still for a while (see RenderRegistry::Settle):
    /// true with the box around all its items and its cull distance (0: none) lets it rest, filed
    /// in the registry's grid and skipped in frames where no camera can see its place. A source
    /// that says yes must call RenderRegistry::Stir before its box or cull distance next changes
    /// or it next moves. False (the default) keeps it collected every frame.
    virtual bool Rest(Bounds& bounds, float& cullDistance);

public:
    /// Collected frames a source keeps its placement before it asks to rest.
    static constexpr int kStillFrames = 30;

protected:
    /// Called while collecting, with whether the placement was kept since the last frame: after
    /// `kStillFrames` kept frames in a row the source asks to rest (RenderRegistry::Settle).
    void CountStill(bool kept);
    /// Leaves the registry and, if `watcher` is `transform`'s watcher, stops watching it.
    void LeaveRegistry(Transform* transform, TransformWatcher* watcher);
    /// Makes `watcher` the one watcher of `transform`; false when another source already watches it
    /// (a second renderer on the same object then keeps being walked).
    static bool Watch(Transform* transform, TransformWatcher* watcher);
    /// For a source's `OnTransformMoved`: its placement is no longer kept and it leaves the grid.
    void Moved();

private:
    friend class RenderSystem;
    friend class RenderRegistry;
    friend class RenderGrid;
    friend struct RegistryLists;
    long _visibleFrame = -1;
    int _lists = 0;  // the registry and render systems holding it: none means it draws nowhere
    long _registryAt = -1;  // its place in the registry's list, -1 while not registered
    long _walkedAt = -1;    // its place in the list collected every frame, -1 while resting or out
    long _gridCell = -1;    // its cell and place there while resting, -1 otherwise
    long _gridAt = -1;
    bool _settling = false;  // asked to rest this frame
    int _stillFrames = 0;    // collected frames in a row the placement was kept
};

/// Told just before a frame is collected (cameras and lights copy their transforms here).
class PreRenderListener {
public:
    virtual ~PreRenderListener() = default;
    virtual void OnPreRender() = 0;
};

/// Where components register while enabled, whichever RenderSystem draws them (the one of the
/// window, of a test, or none yet): a component enabled before the renderer exists is not lost.
class RenderRegistry {
public:
    static void Add(CameraView* camera);
    static void Remove(CameraView* camera);
    static void Add(RenderSource* source);
    static void Remove(RenderSource* source);
    /// A registered source that has stood still for a while asks to rest: at the end of the
    /// frame's collect it is asked for its box (RenderSource::Rest) and filed in the grid. Only
    /// while a frame collects (false otherwise, and for a source that is not registered).
    static bool Settle(RenderSource* source);
    /// A resting source moves or changes its box: it is collected every frame again until it
    /// settles anew. Nothing for a source that is not resting.
    static void Stir(RenderSource* source);
    /// True while `source` rests in the grid.
    static bool Resting(const RenderSource* source) { return source && source->_gridCell >= 0; }
    static void Add(const LightData* light);
    static void Remove(const LightData* light);
    static void Add(PreRenderListener* listener);
    static void Remove(PreRenderListener* listener);

    static const std::vector<CameraView*>& Cameras();
    static const std::vector<RenderSource*>& Sources();
    static const std::vector<const LightData*>& Lights();
    static const std::vector<PreRenderListener*>& Listeners();
};

/// The frame's hub: cameras, lights and draw sources register here (or in RenderRegistry); fog
/// and ambient light come from RenderSettings; each frame it collects,
/// culls and orders per camera, then hands the passes to the backend. Culling and ordering live here,
/// not in a backend, so the null backend answers visibility exactly like the window.
class RenderSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The system components register with (null until one is made current).
    static RenderSystem* Current();
    /// Makes `system` current (null clears); the previous one is returned.
    static RenderSystem* SetCurrent(RenderSystem* system);

    void AddCamera(CameraView* camera);
    void RemoveCamera(CameraView* camera);
    void AddSource(RenderSource* source);
    void RemoveSource(RenderSource* source);
    /// Overlays draw after each camera's pass and after all of them (see RenderOverlay).
    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);
    void AddLight(const LightData* light);
    void RemoveLight(const LightData* light);

    /// The camera treated as the player's eye (billboards face it); null picks the first camera
    /// that draws to the screen, by depth.
    void SetMainCamera(CameraView* camera) { _main = camera; }
    /// Drops `camera` as the main camera if it is the one set (a camera going away calls it).
    void ForgetMainCamera(const CameraView* camera) {
        if (_main == camera) _main = nullptr;
    }
    CameraView* MainCamera() const;
    /// Enabled cameras (own and registered) ordered by depth (stable for equal depths).
    std::vector<CameraView*> CamerasByDepth() const;

    /// Collects, culls, orders and draws one frame (without presenting it). While not drawing, only
    /// readies the cameras and lights (what game code reads of them).
    void Render();
    /// Off: frames collect, cull and draw nothing, for a display nobody sees (headless), where the
    /// walk over every renderer was most of the frame. Visibility is then answered on demand.
    void SetDrawing(bool on) { _drawing = on; }
    bool Drawing() const { return _drawing; }
    /// True when a camera of the last frame would draw one of `source`'s items as it stands now.
    bool WouldDraw(RenderSource& source) const;
    /// Shows the frame drawn by Render.
    void Present() { _backend->Present(); }

    /// True when `bounds` on `layer` would be drawn by `camera` (layer mask and frustum).
    static bool IsVisible(const CameraView& camera, const Bounds& bounds, int layer);
    /// For sources while a frame collects: false when no camera of the frame can draw an item on
    /// `layer` with those bounds and cull distance (its layer in no camera's mask, or farther than
    /// its cull distance from every camera), so the source need not build it. True outside a frame.
    static bool AnyCameraMayDraw(int layer, const Bounds& bounds, float cullDistance);
    /// Sizes the camera's projection to its target texture or the screen.
    void FitToScreen(CameraView& camera) const;

    RenderBackend& Backend() { return *_backend; }
    /// Frames rendered so far.
    long FrameCount() const { return _frame; }
    const FrameStats& LastFrame() const { return _stats; }
    /// The items of the last frame, as collected (before culling).
    const std::vector<DrawItem>& LastItems() const { return _items; }

private:
    static void Order(CameraPass& pass);
    // The item as `camera` draws it: itself, or a copy with its mesh's stand-in where the item is
    // small on that camera's screen.
    const DrawItem* AsSeenBy(const CameraView& camera, const DrawItem& item);

    std::unique_ptr<RenderBackend> _backend;
    std::vector<CameraView*> _cameras;
    std::vector<RenderSource*> _sources;
    std::vector<const LightData*> _lights;
    std::vector<RenderOverlay*> _overlays;
    CameraView* _main = nullptr;
    std::vector<DrawItem> _items;
    std::deque<DrawItem> _standIns;  // this frame's copies drawn with a coarser mesh (stable addresses)
    FrameStats _stats;
    long _frame = 0;
    bool _drawing = true;
};

}  // namespace engine
