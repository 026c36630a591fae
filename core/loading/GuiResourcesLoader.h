#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// The older resource-progress text: shows `state` x 10 followed by " %" in a 3D text each frame.
/// Nothing in the game sets `state` yet; a build for the web player has no such text at all.
class GuiResourcesLoader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiResourcesLoader>& type);

    int State() const { return state; }
    void SetState(int value) { state = value; }

    engine::Ref<engine::TextMesh> text;
    bool WebPlayer = false;
    float progress = 0.0f;  // kept for the screen's data; not read

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int state = 0;
};
