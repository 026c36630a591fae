/*
 * Records a pass instead of drawing it, comparing each item only with the one before, so A A B A
 * counts three calls.
 */
#include "engine/render/NullBackend.h"

namespace engine {

int NullBackend::DrawPass(const CameraPass& pass, const SceneLighting&) {
    _lastPass.clear();
    for (const DrawItem* item : pass.items) _lastPass.push_back(*item);
    int calls = 0;
    const DrawItem* prev = nullptr;
    for (const DrawItem* item : pass.items) {
        const bool sameBatch = prev && SameBatch(*prev, *item);
        if (!sameBatch) ++calls;
        prev = item;
    }
    return calls;
}

}  // namespace engine
