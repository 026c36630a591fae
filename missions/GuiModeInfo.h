#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Sprite.h"
#include "ui/LanguageText.h"
#include "missions/ModeInfoFreeRide.h"
#include "missions/ModeInfoProgress.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// The mode information popup of the level selector: the mode's picture, title and description,
/// and either the free-ride statistics or the mode's mission list. Rebuilt from scratch on every
/// opening and every next-mode step.
class GuiModeInfo : public Gui {
public:
    /// One mode's picture and texts.
    struct ModeData {
        std::shared_ptr<engine::Sprite> _sprite;
        std::string title;
        std::string titleTranslationLabel;
        std::string description;
        std::string descriptionTranslationLabel;
        eMission _mission = eMission::Freeride;

        template <class V> static void Members(V&& visit) {
            visit("_sprite", &ModeData::_sprite);
            visit("title", &ModeData::title);
            visit("titleTranslationLabel", &ModeData::titleTranslationLabel);
            visit("description", &ModeData::description);
            visit("descriptionTranslationLabel", &ModeData::descriptionTranslationLabel);
            visit("_mission", &ModeData::_mission);
        }
    };

    static void Reflect(engine::TypeBuilder<GuiModeInfo>& type);

    /// Raised when the popup is closed by its own button (the selector then hides its background).
    static engine::UiEvent<>& closePopup();

    /// Fills the popup for `mode`: picture and texts of the mode's record, then the statistics or
    /// the mission list.
    void InitializeModeInfo(eMission mode);
    /// The next-mode arrow: the selector opens the next mode, then this popup goes.
    void ChangeMode();
    /// The popup's "take the truck" / "take the starter car" buttons (as the selector's).
    void SetTruck();
    void SetCar();
    /// Closes the popup; `clickFromButton` also raises closePopup.
    void Close(bool clickFromButton);
    /// The close button.
    void CloseByButton() { Close(true); }
    void Close() override { Close(false); }

    std::vector<ModeData> _listSprites;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<LanguageText> _languageTitleText;
    engine::Ref<LanguageText> _languageDescriptionText;
    engine::Ref<engine::UiImage> _imageMode;
    engine::Ref<ModeInfoFreeRide> _progressInfoFR;
    engine::Ref<ModeInfoProgress> _progressInfoMissions;
    engine::Ref<engine::GameObject> _newLevelsLabel;
    engine::Ref<engine::GameObject> _popUpSelectTruck;
    engine::Ref<engine::GameObject> _popUpSelectCar;

protected:
    void Start() override;
    void pressButton(engine::GameObject* button) override;
    void pressEscape() override {}  // the selector's back key walks the popups

private:
    bool _closing = false;
};
