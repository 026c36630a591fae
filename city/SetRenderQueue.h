#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// Puts every renderer below its object in one render queue, the renderer's draw order (lower draws
/// first): `_queue` when it is not 0, else the named queue `m_queues`.
class SetRenderQueue : public engine::Component {
public:
    enum class eRenderQueue : int { regular = 3000, afterMask = 3020, beforeRegular = 2090, beforeMask = 2080 };

    static void Reflect(engine::TypeBuilder<SetRenderQueue>& type);

    /// The queue the renderers get.
    int Queue() const { return _queue != 0 ? _queue : static_cast<int>(m_queues); }

    eRenderQueue m_queues = eRenderQueue::regular;
    int _queue = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> _renders;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
};
