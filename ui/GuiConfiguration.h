#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "ui/ConfigPopupType.h"
#include "ui/ConfigSubMenuType.h"
#include "ui/ShowLoadingPopupEvents.h"

namespace engine {
class CanvasScaler;
class GameObject;
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class ButtonClickEvent;
class ConfigItemSelectable;
class ConfigPopUpBase;
class ConfigSubmenuBase;
class UITextCarrousel;

/// The settings screen "GuiConfiguration": a column of menu entries and beside it one submenu at a
/// time (sound and display, controls, language, about, game services) sliding in; popups asked for
/// by the submenus; the loading overlay of the cloud transfers; the player's name. Every choice is
/// stored by its submenu the moment it is made.
class GuiConfiguration : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiConfiguration>& type);

    std::vector<engine::Ref<ButtonClickEvent>> _buttonEvents;
    /// One submenu template per type a menu entry opens.
    std::vector<engine::TemplateRef> _subMenus;
    std::vector<engine::TemplateRef> _popUpsIndex;
    engine::Ref<engine::RectTransform> _subMenuHolder;
    engine::Ref<UITextCarrousel> _driverCarousel;
    engine::Ref<engine::Text> _driverText;
    engine::Ref<engine::RectTransform> _bannerBackground, separatorTransform;
    float separatorHeight = 4.0f;
    engine::Ref<engine::GameObject> _loading;
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    // The menu entries' handlers.
    void OnSoundDisplayButtonPress() { ChangeMenu(ConfigSubMenuType::SoundDisplay); }
    void OnControlsButtonPress() { ChangeMenu(ConfigSubMenuType::Controls); }
    void OnLanguageButtonPress();
    void OnAboutButtonPress() { ChangeMenu(ConfigSubMenuType::About); }
    void OnConnectButtonPress() { ChangeMenu(ConfigSubMenuType::ConnectAndroid); }
    void OnBackButtonPress();

    /// Replaces the open submenu by the first template of `type`; a type without a template is
    /// logged and leaves the open submenu.
    void ChangeMenu(ConfigSubMenuType type);
    /// Opens every popup template serving `type` in turn; the last one stays open.
    void OnPopUpShowRequest(ConfigPopupType type, std::function<void(bool)> callback);
    void OnButtonConfigSelect(ConfigItemSelectable& item);
    /// Re-applies the menu entries' labels in the new language.
    void OnLanguageChange();
    void ShowLoadingPopup();
    void HideLoadingPopup();
    void SetDriverName();

    ConfigSubmenuBase* CurrentSubMenu() const { return _currentSubMenu.Get(); }
    ConfigPopUpBase* CurrentPopUp() const { return _currentPopUp.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void BackKey();

    engine::Ref<ConfigSubmenuBase> _currentSubMenu;
    engine::Ref<ConfigPopUpBase> _currentPopUp;
    ShowLoadingPopupEvents::Handle _showHandle = 0, _hideHandle = 0;
};
