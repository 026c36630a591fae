#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The no-connection popup "GuiNoInternet": its button and the back key close it (whether or not
/// it is the front screen).
class GuiNoInternet : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiNoInternet>& type);
    /// Bound to the popup's buttons: closes it through the screen manager.
    void close();

protected:
    void Start() override;
    void Update() override;

private:
    bool _closed = false;
};
