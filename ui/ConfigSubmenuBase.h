#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/ConfigPopupType.h"
#include "ui/ConfigSubMenuType.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

/// The base of the settings submenus: its type, the popup requests it passes to its owner and the
/// slide it comes in with (along the holder's x, on game time).
class ConfigSubmenuBase : public engine::Component {
public:
    using PopUpCallback = std::function<void(bool)>;
    using ShowPopUpDelegate = std::function<void(ConfigPopupType, PopUpCallback)>;

    static void Reflect(engine::TypeBuilder<ConfigSubmenuBase>& type);

    /// The owner's popup handler (the settings screen sets it).
    ShowPopUpDelegate OnShowPopUp;
    ConfigSubMenuType _subMenuType = ConfigSubMenuType::SoundDisplay;
    /// Seconds the slide takes.
    float _targetTime = 0.25f;

    ConfigSubMenuType SubMenuType() const { return _subMenuType; }
    /// Starts the slide from x `initialPos` to `finalPos`; the time is always `_targetTime`.
    void SetValues(float initialPos, float finalPos, float targetTime);
    /// Asks the owner for a popup.
    void ShowPopUp(ConfigPopupType type, PopUpCallback callback);
    bool Sliding() const { return _sliding; }

protected:
    void Update() override;

private:
    void Place(float x);

    float _initialPosition = 0.0f;
    float _finalPosition = 0.0f;
    float _timeElapsed = 0.0f;
    bool _sliding = false;
};
