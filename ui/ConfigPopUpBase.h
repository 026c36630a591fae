#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "ui/ConfigPopupType.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The base of the settings popups: the request flags a template serves, the answer it gives and
/// the next popup it may ask for.
class ConfigPopUpBase : public engine::Component {
public:
    using PopUpCallback = std::function<void(bool)>;
    using ShowPopUpDelegate = std::function<void(ConfigPopupType, PopUpCallback)>;

    static void Reflect(engine::TypeBuilder<ConfigPopUpBase>& type);

    ShowPopUpDelegate OnShowPopUp;
    /// The `ConfigPopupType` flags this template serves.
    int _typePopUp = 0;

    int TypePopUp() const { return _typePopUp; }
    /// Fills the popup for `type` and keeps the answer.
    virtual void SetValues(ConfigPopupType type, PopUpCallback callback) = 0;
    virtual void Close() = 0;
    /// Asks the owner for the next popup.
    void ShowPopUp(ConfigPopupType type, PopUpCallback callback);

protected:
    PopUpCallback _callback;
};
