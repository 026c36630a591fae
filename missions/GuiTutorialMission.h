#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/Gui.h"

namespace engine {
template <class T> class TypeBuilder;
}
class Mission;

/// The briefing shown before a mission's first start (not on a restart): the mode, the mission's
/// number and what to do. Closing it starts the count-down; no pause screen opens meanwhile.
/// Inside the drag-race lesson the same screen serves as the gear-lever hint (`isTutorial`).
class GuiTutorialMission : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiTutorialMission>& type);

    /// The briefing's button: raises CountDownBegins, puts the time scale back to 1, plays the
    /// closing sound and closes the screen.
    void Close() override;
    /// Fills the texts for the current mode and mission `pMissionNumber` (counted from 0).
    /// `pMissionType` carries the mode's name and is not consulted.
    void setDescriptions(const std::string& pMissionType, int pMissionNumber);
    /// Fills the texts of the drag-race gear-lever hint.
    void SetDescriptionTutorialDragRace();
    /// Plays the closing sound as an interface sound.
    void PlaySound();

    engine::Ref<engine::Text> _missionType;
    engine::Ref<engine::Text> _missionNumber;
    engine::Ref<engine::Text> _missionDescription;
    engine::Ref<engine::UiImage> _modeIcon;
    engine::Ref<engine::UiImage> _modeIconFreeRide;
    engine::Ref<engine::GameObject> _cityMap;
    std::shared_ptr<engine::Sprite> _arrive, _checkpoint, _truck, _park, _race, _drift, _bills, _velocity, _drag;
    bool isTutorial = false;
    engine::AssetRef<engine::AudioClip> sound;
    /// Size of the description's rectangle (canvas units) for the free-ride event missions, which
    /// show no map, and for every other mode.
    engine::Vector2 _descriptionSizeFreeRide{260.0f, 90.0f};
    engine::Vector2 _descriptionSize{365.0f, 90.0f};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void pressButton(engine::GameObject* button) override;

private:
    void SetDescriptionSize(const engine::Vector2& size);

    engine::Ref<Mission> _mission;
    bool _closed = false;
};
