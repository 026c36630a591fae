#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/AdsRemoteController.h"

namespace engine {
class AudioClip;
class Camera;
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class CarAccesories;
class CarUpgrades;
class GarageCameraPosition;
class GarageScrollItems;
class GuiCarPosition;
class GuiCarStatsBars;

/// The garage of "SceneMenu": one of the player's own cars on the platform, seen through the
/// garage camera, with the item lists below it and the stat bars. Two arrows step through the
/// owned cars; the camera moves to the part being customised; back returns to the car-selection
/// menu with the shown car selected. Opened by the menu's garage button through
/// `GuiManager::ChangeGui("GuiGarage")`.
class GuiGarage : public engine::Component {
public:
    /// Car-name texts this long or longer are cut (NameFormat).
    static constexpr std::size_t kNameCut = 13;
    /// The model's heading in the garage and back in the menu.
    static constexpr float kGarageHeading = 77.0f;
    static constexpr float kMenuHeading = 90.0f;
    /// How far the footer drops while a spoiler, exhaust or wheel list is open, in the game's units,
    /// and the canvas units one of them is on our 1280 x 720 canvas.
    static constexpr float kFooterDrop = -1.5f;
    static constexpr float kCanvasUnits = 100.0f;

    static void Reflect(engine::TypeBuilder<GuiGarage>& type);

    /// Back to the car-selection menu with the shown car turned to 90 degrees.
    void goMenu();
    /// The back key: the menu from the category row, else back to the category row.
    void GoBack();
    /// The menu button.
    void setGoMenu() { goMenu(); }
    /// The arrows: 1 the next owned car, any other value the previous one.
    void ChangeCar(int side);
    void NextCar() { ChangeCar(1); }
    void PreviousCar() { ChangeCar(-1); }
    void goMissions();
    void GoConfiguration();
    /// Names of 13 characters or more become their first 13 characters and "...".
    static std::string NameFormat(std::string_view name);
    /// True when more than one screen is open.
    bool CheckOtherGuis() const;
    /// The list entered in the lower panel (`none` for the category row).
    void OnCategoryChange(eAccesory kind);

    /// The kits of the car on show (the tutorial reads a price from them).
    CarUpgrades* Upgrades() const;
    const std::map<int, eCar>& CarList() const { return _carList; }
    int Index() const { return index; }
    eAccesory CurrentAccesory() const { return currentAccesory; }
    bool FixingPosToCenter() const { return _fixingPosToCenter; }
    float TargetHeight() const { return _targetHeight; }
    bool CarHeld() const;

    engine::Ref<engine::Text> _namePlayer;
    engine::Ref<GarageScrollItems> _scrollController;
    engine::Ref<engine::RectTransform> _selector;
    engine::AssetRef<engine::AudioClip> sound;
    engine::Ref<engine::GameObject> _bannerBackground;
    engine::Ref<engine::RectTransform> separatorTransform;
    float separatorHeight = 0.0f;
    engine::Ref<engine::RectTransform> _footer;
    engine::Ref<GarageCameraPosition> _cameraPositions;
    engine::Vector3 _repositionCameraRight{0.0f};
    engine::Vector3 _repositionSelectorRight{0.0f};
    float _selectorMinWidth = 0.0f;
    engine::Ref<engine::GameObject> _categoryMenu;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Init();
    engine::Routine setCar();
    bool InstantiateCar(eCar car);
    void SwitchCameras(bool garage);
    void TurnModel(float heading);
    engine::Camera* GarageCamera() const;

    engine::Ref<GuiCarStatsBars> _GuiCarStatsBars;
    engine::Ref<CarAccesories> _carAccesories;
    engine::Ref<CarUpgrades> _carUpgrades;
    std::vector<engine::Ref<engine::Camera>> _camerasGarage;
    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<GuiCarPosition> _carPosition;
    std::map<int, eCar> _carList;
    int index = 0;
    AdsRemoteController adsRemoteController;
    bool _fixingPosToCenter = true;
    float _selectorMaxWidth = 0.0f;
    float _timeFooterAnim = 1.0f, _timeRepositionAnim = 1.0f;
    float _targetHeight = 0.0f;
    eAccesory currentAccesory = eAccesory::none;
    engine::RoutineHandle _switchRoutine;
    bool _settingCar = false;
    bool _started = false;
    bool _leaving = false;
};
