#pragma once
#include <functional>

#include "core/CarTypes.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The what's-new popup "GuiNewContent", shown once per app version. Its main button runs the
/// opener's callback and leaves the popup open (the callback decides what follows); its section
/// button, its close button and the back key close it. Each step is reported to analytics.
class GuiNewContent : public engine::Component {
public:
    using InfoCallback = std::function<void()>;

    static void Reflect(engine::TypeBuilder<GuiNewContent>& type);

    /// The action of the main button (may be empty).
    void SetCallback(InfoCallback callback) { _callbackInfo = std::move(callback); }
    /// The car the popup presents; `eCar::max` for none.
    eCar GoToCar() const { return goToCar; }
    void SetGoToCar(eCar car) { goToCar = car; }

    /// Main button: reports the press and runs the callback; the popup stays open.
    void OnButtonPressed();
    /// Section button: reports the press and closes.
    void OnButtonPressedSection();
    /// Close button (and the back key): CloseContent.
    void OnClosePressed();
    /// Closes and reports the close.
    void CloseContent();

    /// The template's value.
    eCar goToCar = eCar::max;

protected:
    void Start() override;
    void Update() override;

private:
    /// Closes the popup once; false when it was already closing.
    bool CloseOnce();

    InfoCallback _callbackInfo;
    bool _closed = false;
};
