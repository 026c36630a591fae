/*
 * Writes one queue number into the collected renderers' materials at `Awake` and again every
 * frame, so a queue changed while running takes effect by the next update.
 */
#include "city/SetRenderQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void SetRenderQueue::Reflect(engine::TypeBuilder<SetRenderQueue>& type) {
    type.Field("m_queues", &SetRenderQueue::m_queues).Field("_queue", &SetRenderQueue::_queue).Field("_renders", &SetRenderQueue::_renders);
}

void SetRenderQueue::Awake() { Apply(); }

void SetRenderQueue::Update() { Apply(); }

void SetRenderQueue::Apply() {
    // A list filled in the scene is used as it stands. Once filled, it isn't searched again, so
    // renderers added later are left out.
    if (_renders.empty())
        for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true)) _renders.emplace_back(r);
    const int queue = Queue();
    for (const auto& r : _renders)
        // Only when it differs: the renderer's own material is copied on first use.
        if (r && r->material().renderQueue != queue) r->material().renderQueue = queue;
}
