/*
 * Loads the stored sound, music and volume settings into the widgets and writes each change
 * straight back. Start fills the fields first, then binds the lists and the slider to the On…
 * handlers. Each handler updates the stored value and passes it on to the audio side, so there is
 * no separate apply step.
 */
#include "ui/GuiSDConfigMenu.h"

#include <algorithm>
#include <cmath>

#include "core/Configuration.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ConfigItemList.h"
#include "ui/EnableConfigItem.h"
#include "ui/SoundManager.h"

namespace {
constexpr const char* kVolumeKey = "volume_level";
}

void GuiSDConfigMenu::Reflect(engine::TypeBuilder<GuiSDConfigMenu>& type) {
    type.Inherit<ConfigSubmenuBase>()
        .Field("_soundEnableSelect", &GuiSDConfigMenu::_soundEnableSelect)
        .Field("_musicEnableSelect", &GuiSDConfigMenu::_musicEnableSelect)
        .Field("_displayLevelSelect", &GuiSDConfigMenu::_displayLevelSelect)
        .Field("_shadowsEnableSelect", &GuiSDConfigMenu::_shadowsEnableSelect)
        .Field("_reflectionsEnableSelect", &GuiSDConfigMenu::_reflectionsEnableSelect)
        .Field("_sliderVolume", &GuiSDConfigMenu::_sliderVolume)
        .Field("_sliderVolumeText", &GuiSDConfigMenu::_sliderVolumeText);
}

// Rounds up whatever survives the noise filter: 0.701 gives 70.1 and reads %71, while 0.755 stored
// as a float still gives exactly 75.5 and reads %76.
std::string GuiSDConfigMenu::VolumeText(float value) {
    // Rounded to a thousandth of a percent first: 0.7f × 100 is 70.0000029, which must not read 71.
    const double percent = std::round(static_cast<double>(value) * 100.0 * 1000.0) / 1000.0;
    return "%" + std::to_string(static_cast<long long>(std::ceil(percent)));
}

void GuiSDConfigMenu::Start() {
    Configuration& settings = Configuration::Instance();
    _sound = settings.getSound();
    _music = settings.getMusic();
    // Bind gets a press handler and a test for the entry that matches the stored setting. The test
    // reads _sound, so the fields have to be loaded before this call.
    ConfigItemList::Bind(_soundEnableSelect, [this](EnableConfigItem& item) { OnSoundSelected(item); },
                         [this](const EnableConfigItem& item) { return item._enable == _sound; });
    ConfigItemList::Bind(_musicEnableSelect, [this](EnableConfigItem& item) { OnMusicSelected(item); },
                         [this](const EnableConfigItem& item) { return item._enable == _music; });
    // Nothing stores these: the first entry stands selected.
    for (auto* list : {&_displayLevelSelect, &_shadowsEnableSelect, &_reflectionsEnableSelect})
        ConfigItemList::Bind(*list, [](ConfigItemSelectable&) {},
                             [list](const ConfigItemSelectable& item) { return !list->empty() && (*list)[0].Get() == &item; });
    if (engine::Slider* slider = _sliderVolume.Get()) {
        // A missing key counts as full volume, and a stored value outside 0 to 1 is pulled back
        // into range before it reaches the slider.
        const float volume = std::clamp(engine::PlayerPrefs::GetFloat(kVolumeKey, 1.0f), 0.0f, 1.0f);
        // Set without notification and before the listener is added, so opening the menu does not
        // write the preference again.
        slider->SetValueWithoutNotify(volume);
        if (engine::Text* label = _sliderVolumeText.Get()) label->text = VolumeText(volume);
        slider->onValueChanged.AddListener([this](float value) { OnVolumeChanged(value); });
    }
}

void GuiSDConfigMenu::OnSoundSelected(EnableConfigItem& item) {
    ConfigItemList::DeselectOthers(_soundEnableSelect, item);
    _sound = item._enable;
    Configuration::Instance().setSound(_sound);
    // SetSounds takes both switches together, so the one that did not change is read back from
    // Configuration.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSounds(_sound, Configuration::Instance().getMusic());
}

void GuiSDConfigMenu::OnMusicSelected(EnableConfigItem& item) {
    ConfigItemList::DeselectOthers(_musicEnableSelect, item);
    _music = item._enable;
    Configuration::Instance().setMusic(_music);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSounds(Configuration::Instance().getSound(), _music);
}

void GuiSDConfigMenu::OnVolumeChanged(float value) {
    if (engine::Text* label = _sliderVolumeText.Get()) label->text = VolumeText(value);
    // Stored as the slider gave it; the range is enforced where the value is used, below for the
    // listener and in Start on reading.
    engine::PlayerPrefs::SetFloat(kVolumeKey, value);
    engine::AudioListener::SetVolume(std::clamp(value, 0.0f, 1.0f));
}
