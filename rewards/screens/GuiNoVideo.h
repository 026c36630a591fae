#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A notice with one button: "GuiNoVideo" (no video can be shown now) and "GuiFinishVideo" (the video
/// was not watched to the end, so it pays nothing). The button and the back key close it while it
/// is the front screen.
class GuiNoVideo : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiNoVideo>& type);

    /// Closes the notice when it is the front screen.
    void pressExit();

protected:
    void Start() override;
    void Update() override;

private:
    bool _closed = false;
};
