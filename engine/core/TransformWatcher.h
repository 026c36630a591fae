#pragma once

namespace engine {

class Transform;

/// Told once, the next time a transform's world placement changes (its own move or a parent's).
/// A renderer that stands still watches its transform instead of checking it every frame.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    /// The watched transform moved; the watch is over (watch again to hear of the next move).
    virtual void OnTransformMoved(Transform& transform) = 0;
};

}  // namespace engine
