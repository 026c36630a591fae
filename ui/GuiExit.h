#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The exit popup "GUIExit" of the main menu: confirm answers true, its close button and the back
/// key answer false. It answers once and closes through the screen manager, so the screens behind
/// move forward; the back key closes it whether or not it is the front screen.
class GuiExit : public engine::Component {
public:
    using ConfirmDelegate = std::function<void(bool)>;

    static void Reflect(engine::TypeBuilder<GuiExit>& type);

    /// Keeps the answer callback (may be empty: the popup then closes silently).
    void SetValues(ConfirmDelegate pDelegate);
    /// Bound to the confirm button: answers true and closes.
    void PressConfirm();
    /// Bound to the close button (and the back key): answers false and closes.
    void Close();

protected:
    void Start() override;
    void Update() override;

private:
    void Answer(bool value);

    ConfirmDelegate _ConfirmDelegate;
    bool _answered = false;
};
