#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A panel that slides to the nearer screen edge (up or down, by the sign of its y) each time it is
/// shown: over `_Maxframes` real seconds, or at once a frame later with `_startInPosition`. The edge
/// is the interface camera's orthographic size.
class GuiItemsPosition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiItemsPosition>& type);

    /// Does nothing (screens call it on leaving).
    void Exit() {}
    /// Slides the panel back to where it stood before, over `_Maxframes` seconds of game time.
    engine::Routine RepositionExit();

    bool _startInPosition = false;
    float _Maxframes = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine Reposition();
    static float Edge();
    void SetY(float y);

    float _frames = 0.0f;
    float _originalPos = 0.0f;
};
