#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/ConfigSubmenuBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class ConfigItemSelectable;
class EnableConfigItem;

/// The sound and display submenu: sound effects and music on or off, the volume slider, and the
/// display level, shadows and reflections lists (those only select). Each choice is stored at once.
class GuiSDConfigMenu : public ConfigSubmenuBase {
public:
    static void Reflect(engine::TypeBuilder<GuiSDConfigMenu>& type);

    std::vector<engine::Ref<EnableConfigItem>> _soundEnableSelect, _musicEnableSelect;
    std::vector<engine::Ref<ConfigItemSelectable>> _displayLevelSelect, _shadowsEnableSelect, _reflectionsEnableSelect;
    engine::Ref<engine::Slider> _sliderVolume;
    engine::Ref<engine::Text> _sliderVolumeText;

    /// "%" and the volume × 100 rounded up, without the float's noise (0.7 is %70, 0.755 is %76).
    static std::string VolumeText(float value);
    void OnSoundSelected(EnableConfigItem& item);
    void OnMusicSelected(EnableConfigItem& item);
    void OnVolumeChanged(float value);

protected:
    void Start() override;

private:
    bool _sound = true;
    bool _music = true;
};
