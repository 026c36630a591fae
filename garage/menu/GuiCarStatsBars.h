#pragma once
#include <functional>

#include "core/UpgradeTree.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "garage/menu/StatBar.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;
class CarUpgrades;

/// The stat panel of the menus: speed, acceleration and grip of the car on show against the best
/// any car of the game reaches fully upgraded, and, in the garage, the buy state of the selected
/// upgrade kit.
class GuiCarStatsBars : public engine::Component {
public:
    static constexpr const char* ENTER_ANIMATOR_TRIGGER = "stats_enter_transition";
    static constexpr const char* EXIT_ANIMATOR_TRIGGER = "stats_exit_transition";
    /// The factor from a car's figures to bar widths (the scene sizes the bars for it).
    static constexpr float kBarScale = 1.4405f;
    /// No kit selected.
    static constexpr eUpgradeIndex NoUpgrades = static_cast<eUpgradeIndex>(0);

    /// The highest fully-upgraded figures over all car templates.
    struct Maxima {
        float speed = 0.0f, acceleration = 0.0f, grip = 0.0f;
    };
    /// Measures every car template of the registry once per process: the templates do not change
    /// while the game runs, and building 47 cars each time the menu opens would stall it.
    static const Maxima& AllCarsMaxima();
    /// Forgets the measured maxima (tests, a new registry).
    static void ResetMaxima();

    static void Reflect(engine::TypeBuilder<GuiCarStatsBars>& type);

    /// The car on show with its installed and previewed upgrade nodes; redraws the bars.
    void SetCar(CarUpgrades* car, const UpgradeNode& current, const UpgradeNode& next);
    /// The selected kit; redraws its buy state.
    void SetValues(eUpgradeIndex index);
    void EnterStatsBar();
    void ExitStatsBar();
    void OnLevelBuyed();
    /// Runs `action` once the panel animator's current state has played to its end.
    engine::Routine CheckAnimStats(std::function<void()> action);
    /// The fold button: folds or unfolds the background.
    void EnableStats();

    bool ShowStats() const { return _showStats; }

    engine::Ref<StatBar> _speedBar, _accelerationBar, _gripBar;
    engine::Ref<engine::Text> _textCar, _textClass;
    engine::Ref<engine::Text> _lvlUpgrade, _lblLVL;
    engine::Ref<engine::GameObject> _btnBuy;
    engine::Ref<engine::GameObject> _maxLevel;
    engine::Ref<engine::RectTransform> _bgStats, _icoStats;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Animator> _animBuy;

    float _AllCarsMaxSpeed = 0.0f;
    float _AllCarsMaxAcceleration = 0.0f;
    float _AllCarsMaxGrip = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void setLevels(const UpgradeNode& current, const UpgradeNode& next);
    void setButton();
    void PlayBuy(const char* clip);

    engine::Ref<CarUpgrades> _car;
    engine::Ref<CarController> _controller;
    eUpgradeIndex _actualIndex = NoUpgrades;
    bool _islevelBuyed = false;
    bool _showStats = true;
    bool _triggerStatsAnim = false;
    bool _started = false;
    float _bgStatsHeight = 0.0f;
    float _time = 0.0f;
};
