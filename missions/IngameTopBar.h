#pragma once
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiTypes.h"
#include "vehicle/BaseIngameUIComponent.h"
#include "vehicle/CoinRollUp.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class RectTransform;
class Text;
class Texture;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine
class Mission;

/// The mission's top bar: the fields the mission type needs (time, race position and laps, damage,
/// distance to the next checkpoint, checkpoint count, coins, bills, drift and speed rewards) and
/// the pause, restart and camera buttons.
class IngameTopBar : public BaseIngameUIComponent {
public:
    static void Reflect(engine::TypeBuilder<IngameTopBar>& type);
    /// Below this many seconds left the time field pulses red.
    static constexpr float kPulseSeconds = 10.0f;
    /// A drag race's distance field goes for good this close to the finish, metres.
    static constexpr float kDragFinishHide = 14.0f;

    /// Which fields a mission type shows, in the order of SetScreenFeedback.
    struct Fields {
        bool restart = false, time = false, position = false, lap = false, damage = false, distance = false,
             checkpoint = false, coins = false, bills = false, drift = false, velocity = false, park = false;
        bool operator==(const Fields&) const = default;
    };
    /// The layout table: the fields of `type` (the park field is never shown by a layout).
    static Fields FieldsFor(eMission type);

    engine::Ref<engine::RectTransform> _topBarRoot, _holder;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::GameObject> _timeLabel;
    engine::Ref<engine::Text> _textTime, _textTotalTime;
    engine::Ref<engine::Graphic> _icoTimer;
    engine::Ref<engine::Text> _textPosition, _textLap;
    engine::Ref<engine::GameObject> _positionObject, _lapObject;
    engine::Ref<engine::GameObject> _checkPointObject, _parkObject;
    engine::Ref<engine::Text> _textCheckpoint;
    engine::Ref<engine::GameObject> _distanceObject;
    engine::Ref<engine::Text> _textDistance, _txtNext;
    engine::Ref<engine::Graphic> _distanceIcon;
    engine::Ref<engine::GameObject> _coinsObject;
    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::GameObject> _driftObject;
    engine::Ref<engine::Text> _textDrift;
    engine::Ref<engine::GameObject> _billsObject;
    engine::Ref<engine::Text> _textbillsBags, _textbillsCoins;
    engine::Ref<engine::GameObject> _velocityObject;
    engine::Ref<engine::Text> _textVelocitycoins;
    engine::Ref<engine::GameObject> _wrongDirection;
    engine::Ref<engine::GameObject> _rootDamage;
    std::vector<engine::Color> _colorBar, _colorGradient;
    engine::Ref<engine::UiImage> _bar, _gradientBar;
    engine::AssetRef<engine::Texture> dragDistanceIcon;

    void ShowPause() override {}
    void HidePause() override {}
    void GameInitialized() override;
    void GameFinished() override;
    void CarInitialized() override;
    void ControlsInitialized() override;

    /// Asks for the pause screen (bound to the pause button).
    void PauseGame();
    /// Sets the run up again in place (bound to the restart button).
    void RestartGame();
    /// The next car camera (bound to the camera button); nothing in a drag race.
    void changeCamera();
    void ActiveRestartButton(bool on);
    void SetWrongDir(bool on);

    bool Initialized() const { return _initialized; }
    eMission Type() const { return _type; }
    bool Pulsing() const { return _pulsing; }
    const CoinRollUp& Coins() const { return _coins; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void MatchWidth();
    void SetButtonsByMode(eMission type);
    void SetScreenFeedback(const Fields& fields);
    void UpdateTime(Mission& mission);
    void UpdateRaceInfo(Mission& mission);
    void UpdateDamage();
    void UpdateDistance(Mission& mission);
    void UpdateCheckpoints(Mission& mission);
    void UpdateCoins();
    void UpdatePulse();
    void StopPulse();
    static bool Shown(const engine::Ref<engine::GameObject>& field);

    bool _initialized = false;
    bool _matchWidth = false;
    int _enabledFrame = 0;
    eMission _type = eMission::Freeride;
    engine::Ref<Mission> _mission;
    bool _pulsing = false;
    bool _dragDistanceGone = false;
    CoinRollUp _coins;
    int _moneyCount = 0;
};
