/*
 * Runs the settings screen by instantiating submenus and popups from templates, picked by a type
 * field read from the template's JSON before anything is created. Start fits the layout, hooks the
 * menu entries and opens the first submenu. From then on a chosen entry runs its click event,
 * whose handlers call ChangeMenu. Submenus and popups ask for further popups through a hook that
 * leads back to OnPopUpShowRequest. One reference to the current submenu and one to the current
 * popup decide what is replaced and what the back key closes.
 */
#include "ui/GuiConfiguration.h"

#include "core/Logger.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SocialPlatformHandler.h"
#include "ui/ButtonClickEvent.h"
#include "ui/ConfigItemSelectable.h"
#include "ui/ConfigPopUpBase.h"
#include "ui/ConfigSubmenuBase.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiLanguageConfigMenu.h"
#include "ui/GuiManager.h"
#include "ui/LanguageText.h"
#include "ui/SoundManager.h"
#include "ui/UITextCarrousel.h"

namespace {

/// The value of the `field` of the first component of `root` that has one, or null.
const nlohmann::json* RootField(const engine::Template& document, const char* field) {
    // Components are searched in order and the first one holding the field wins. The returned
    // pointer leads into `document`, so the caller must keep the template alive while using it.
    for (const engine::TemplateComponent& component : document.root().components)
        if (component.fields.contains(field)) return &component.fields[field];
    return nullptr;
}

}  // namespace

void GuiConfiguration::Reflect(engine::TypeBuilder<GuiConfiguration>& type) {
    type.Field("_buttonEvents", &GuiConfiguration::_buttonEvents)
        .Field("_subMenus", &GuiConfiguration::_subMenus)
        .Field("_popUpsIndex", &GuiConfiguration::_popUpsIndex)
        .Field("_subMenuHolder", &GuiConfiguration::_subMenuHolder)
        .Field("_driverCarousel", &GuiConfiguration::_driverCarousel)
        .Field("_driverText", &GuiConfiguration::_driverText)
        .Field("_bannerBackground", &GuiConfiguration::_bannerBackground)
        .Field("separatorTransform", &GuiConfiguration::separatorTransform)
        .Field("separatorHeight", &GuiConfiguration::separatorHeight)
        .Field("_loading", &GuiConfiguration::_loading)
        .Field("_canvasScaler", &GuiConfiguration::_canvasScaler)
        .Method("OnSoundDisplayButtonPress", &GuiConfiguration::OnSoundDisplayButtonPress)
        .Method("OnControlsButtonPress", &GuiConfiguration::OnControlsButtonPress)
        .Method("OnLanguageButtonPress", &GuiConfiguration::OnLanguageButtonPress)
        .Method("OnAboutButtonPress", &GuiConfiguration::OnAboutButtonPress)
        .Method("OnConnectButtonPress", &GuiConfiguration::OnConnectButtonPress)
        .Method("OnBackButtonPress", &GuiConfiguration::OnBackButtonPress)
        .Method("SetDriverName", &GuiConfiguration::SetDriverName);
}

// Both listeners capture this screen, so each enable must be paired with the removal in OnDisable;
// otherwise a notice could reach a screen that is gone.
void GuiConfiguration::OnEnable() {
    _showHandle = ShowLoadingPopupEvents::AddShowListener([this] { ShowLoadingPopup(); });
    _hideHandle = ShowLoadingPopupEvents::AddHideListener([this] { HideLoadingPopup(); });
}

void GuiConfiguration::OnDisable() {
    ShowLoadingPopupEvents::RemoveListener(_showHandle);
    ShowLoadingPopupEvents::RemoveListener(_hideHandle);
}

void GuiConfiguration::Start() {
    const engine::Input& input = engine::InputModule::Active();
    // The height is tested first because it is the divisor below.
    if (engine::CanvasScaler* scaler = _canvasScaler.Get(); scaler && input.ScreenHeight() > 0) {
        const float aspect = static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight());
        // The limit lies just above 4:3: 1024 by 768 gives 1.3333 and sets the match to 0, while
        // 1920 by 1080 gives 1.778 and keeps the scaler's own value.
        if (aspect <= 1.334f) scaler->matchWidthOrHeight = 0.0f;
    }
    GuiCanvasCamera::Give(*this);

    KvAds* ads = KvAds::GetInstance();
    // The banner layout stays only if the remote setting, the ads object and its enabled state all
    // agree; the null test has to come before IsAdsEnabled.
    const bool banner = RemoteConfigManager::adsRemoteController().banner_enabled && ads != nullptr && ads->IsAdsEnabled();
    if (!banner) {
        engine::RectTransform* background = _bannerBackground.Get();
        // Without a banner the submenu holder shifts by half the height of the freed strip: a
        // background 100 high adds 50 to y. The height is read before the background is switched
        // off.
        if (engine::RectTransform* holder = _subMenuHolder.Get(); holder && background)
            holder->anchoredPosition.y += background->rect().height / 2.0f;
        if (background) background->gameObject()->SetActive(false);
        if (engine::RectTransform* separator = separatorTransform.Get()) separator->sizeDelta.y = separatorHeight;
    }

    // The hooks are set before the first entry is pressed at the end of Start. Entries without a
    // selectable are skipped.
    for (const auto& ref : _buttonEvents)
        if (ButtonClickEvent* entry = ref.Get(); entry && entry->_buttonSelectable)
            entry->_buttonSelectable->OnPressButtonBase = [this](ConfigItemSelectable& item) { OnButtonConfigSelect(item); };
    Invoke("SetDriverName", 0.2f);

    // Opened directly, so a submenu is requested even when the entry list is empty or its first
    // entry has no selectable.
    ChangeMenu(ConfigSubMenuType::SoundDisplay);
    if (!_buttonEvents.empty() && _buttonEvents.front() && _buttonEvents.front()->_buttonSelectable)
        _buttonEvents.front()->_buttonSelectable->OnButtonPressed();
}

void GuiConfiguration::OnLanguageButtonPress() {
    // ChangeMenu runs first because it sets `_currentSubMenu`. The cast gives null if the open
    // submenu is of another class or there is none, and then nothing is hooked.
    ChangeMenu(ConfigSubMenuType::Language);
    if (auto* language = dynamic_cast<GuiLanguageConfigMenu*>(_currentSubMenu.Get()))
        language->OnLanguageChange = [this] { OnLanguageChange(); };
}

// Goes to a fixed screen, unlike the back key, which closes an open popup first and otherwise
// depends on the active scene.
void GuiConfiguration::OnBackButtonPress() {
    if (GuiManager* screens = GuiManager::Instance()) screens->ChangeGui("GuiCarSelection");
}

// Works in two stages: find a template by its declared type, then swap the instances. The shared
// pointer in `chosen` keeps the template alive until it has been instantiated.
void GuiConfiguration::ChangeMenu(ConfigSubMenuType type) {
    std::shared_ptr<const engine::Template> chosen;
    for (const engine::TemplateRef& ref : _subMenus) {
        std::shared_ptr<const engine::Template> document = engine::Template::Load(ref.path);
        const nlohmann::json* kind = document ? RootField(*document, "_subMenuType") : nullptr;
        if (kind == nullptr) continue;
        // The field may hold the number or the enumerator's name; a value of any other JSON type
        // is compared as -1.
        long long value = -1;
        if (kind->is_number_integer()) value = kind->get<long long>();
        else if (kind->is_string()) engine::EnumNames::Value(typeid(ConfigSubMenuType), kind->get<std::string>(), value);
        if (value == static_cast<long long>(type)) {
            chosen = document;
            break;
        }
    }
    if (!chosen) {
        Logger::LogMessage("GuiConfiguration", "no submenu template of type " + std::to_string(static_cast<int>(type)),
                           logType::warning);
        return;
    }
    // The old submenu goes only after the search has succeeded, so the early return above can
    // leave it untouched.
    if (ConfigSubmenuBase* open = _currentSubMenu.Get()) Destroy(open->gameObject());
    // Without a holder the submenu is placed directly under this screen.
    engine::GameObject* made = chosen->Instantiate(_subMenuHolder ? _subMenuHolder->transform() : transform());
    ConfigSubmenuBase* submenu = made->GetComponent<ConfigSubmenuBase>();
    // Stored even when null, so the reference does not keep naming the submenu just destroyed.
    _currentSubMenu = submenu;
    if (submenu == nullptr) return;
    // Hooked before SetValues, so a popup request made from there onwards already reaches this
    // screen.
    submenu->OnShowPopUp = [this](ConfigPopupType popup, std::function<void(bool)> callback) {
        OnPopUpShowRequest(popup, std::move(callback));
    };
    submenu->SetValues(-10.0f, 0.0f, 0.5f);
}

// The type field is tested as a set of flags, so one template can serve several types. Unlike
// ChangeMenu, this accepts an integer only and skips templates that store a name.
void GuiConfiguration::OnPopUpShowRequest(ConfigPopupType type, std::function<void(bool)> callback) {
    for (const engine::TemplateRef& ref : _popUpsIndex) {
        std::shared_ptr<const engine::Template> document = engine::Template::Load(ref.path);
        const nlohmann::json* flags = document ? RootField(*document, "_typePopUp") : nullptr;
        if (flags == nullptr || !flags->is_number_integer() || !HasAllFlags(flags->get<int>(), type)) continue;
        // Also closes a popup opened by an earlier turn of this loop: if two templates match, the
        // first is created and then destroyed when the second is reached.
        if (ConfigPopUpBase* open = _currentPopUp.Get(); open && !open->gameObject()->IsDestroyRequested())
            Destroy(open->gameObject());
        engine::GameObject* made = document->Instantiate(transform());
        ConfigPopUpBase* popup = made->GetComponent<ConfigPopUpBase>();
        _currentPopUp = popup;
        if (popup == nullptr) continue;
        // The callback is passed on without a move because a later matching template needs it
        // again.
        popup->SetValues(type, callback);
        popup->OnShowPopUp = [this](ConfigPopupType next, std::function<void(bool)> answer) {
            OnPopUpShowRequest(next, std::move(answer));
        };
    }
}

// Entries are matched by the address of their selectable. The click event runs after the loop, so
// the other entries are already disabled when its handler changes the submenu. An item outside the
// list disables the listed entries and runs no event.
void GuiConfiguration::OnButtonConfigSelect(ConfigItemSelectable& item) {
    ButtonClickEvent* pressed = nullptr;
    for (const auto& ref : _buttonEvents) {
        ButtonClickEvent* entry = ref.Get();
        if (entry == nullptr || !entry->_buttonSelectable) continue;
        if (entry->_buttonSelectable.Get() == &item) pressed = entry;
        else entry->_buttonSelectable->SetEnabled(false);
    }
    if (pressed != nullptr) pressed->_clickEvent.Invoke();
}

void GuiConfiguration::OnLanguageChange() {
    for (const auto& ref : _buttonEvents)
        if (ButtonClickEvent* entry = ref.Get(); entry && entry->_languageText) entry->_languageText->ChangeLanguage(true);
}

void GuiConfiguration::ShowLoadingPopup() {
    if (engine::GameObject* loading = _loading.Get()) loading->SetActive(true);
}

void GuiConfiguration::HideLoadingPopup() {
    if (engine::GameObject* loading = _loading.Get()) loading->SetActive(false);
}

// Called by name from Start after a short delay, which is why it is registered in Reflect.
void GuiConfiguration::SetDriverName() {
    // The label is plain text (no markup), so a name can never open a tag of its own.
    const std::string name = SocialPlatformHandler::ShownUserName(SocialPlatformHandler::Instance());
    // The carousel takes precedence; the plain label is written only if there is no carousel.
    if (UITextCarrousel* carousel = _driverCarousel.Get()) carousel->UpdateCarrouselText(name);
    else if (engine::Text* label = _driverText.Get()) label->text = name;
}

void GuiConfiguration::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) BackKey();
}

// Handles one thing per key press: an open popup takes the key and the screen stays. Without a
// popup the key leaves the screen.
void GuiConfiguration::BackKey() {
    // A popup already on its way out no longer takes the key, so a second press acts on the screen
    // itself.
    if (ConfigPopUpBase* popup = _currentPopUp.Get(); popup && !popup->gameObject()->IsDestroyRequested()) {
        popup->Close();
        return;
    }
    SoundManager* sounds = SoundManager::Instance();
    if (sounds != nullptr) sounds->Fade(sounds->Song(0), 1.0f);
    // In this scene the screen adds the level selector and destroys itself, even without a
    // manager; elsewhere the manager goes back to the previous screen.
    if (engine::SceneManager::Instance().GetActiveScene().name() == "SceneMissions") {
        if (GuiManager* screens = GuiManager::Instance()) screens->AddGui("GuiLevelSelector");
        Destroy(gameObject());
        return;
    }
    if (GuiManager* screens = GuiManager::Instance()) screens->ChangePreviousGui();
}
