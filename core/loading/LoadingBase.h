#pragma once
#include <string>
#include <vector>

#include "core/eScene.h"
#include "core/loading/ResolutionSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Scene;
class Text;
class Transform;
}  // namespace engine

/// The base of the two loading screens: counts the steps of one loading, animates a bar toward
/// steps counted / steps expected, and destroys its object once the scene that ends the loading
/// has loaded. Each screen object serves one loading (the step count is never reset).
class LoadingBase : public engine::Component {
public:
    /// Registers the base's editable fields on a screen type's reflection table.
    template <class T>
    static void ReflectBase(engine::TypeBuilder<T>& type) {
        type.template Field<engine::Ref<engine::Text>>("_textPercent", &T::_textPercent)
            .template Field<engine::Ref<engine::Transform>>("SplashImage", &T::SplashImage)
            .template Field<std::vector<ResolutionSettings>>("_resolutionSettings", &T::_resolutionSettings);
    }
    ~LoadingBase() override;

    /// Starts a loading of `totalSteps` steps (0 or less counts as one, so the bar's target is never a
    /// division by zero), forgets the target scene and listens for scene loads.
    virtual void Initialize(int totalSteps);
    /// Counts one step and restarts the bar animation from where the bar is toward the new target.
    void SendStep();
    /// Destroys the screen once the loaded scene is the target scene.
    virtual void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    /// Scales the splash picture by the table entry that fits the screen best.
    void SelectTargetSettings();

    /// The entry of `table` chosen for a screen of `width` x `height` pixels (null for an empty table):
    /// the nearest width and the nearest height not below the screen's, walked from the last entry,
    /// then whichever of the two misses the other dimension by less.
    static const ResolutionSettings* ChooseResolution(const std::vector<ResolutionSettings>& table, int width, int height);
    /// The bar's label: the value in percent, rounded half to even, followed by "%".
    static std::string PercentText(float value);
    /// The bar `elapsed` seconds into an animation from `start` to `target` lasting `duration`.
    static float AnimatedValue(float start, float target, float elapsed, float duration);

    float TotalSteps() const { return _totalSteps; }
    float ActualStep() const { return _actualStep; }
    float TargetValue() const { return _targetValue; }
    eScene TargetScene() const { return _targetScene; }
    /// The bar's current value, 0 to 1.
    virtual float BarValue() const = 0;
    /// True while a bar animation runs.
    bool Animating() const { return _increaseCorroutine.IsRunning(); }

    engine::Ref<engine::Text> _textPercent;
    engine::Ref<engine::Transform> SplashImage;
    std::vector<ResolutionSettings> _resolutionSettings;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The bar animation of this screen. The base has none: it reports that and ends.
    virtual engine::Routine IncreasePercentage();
    /// Moves the bar from its value to the target in (target - start) x 2 seconds of scaled or
    /// unscaled time, writing the label every frame; ends exactly at the target.
    engine::Routine AnimateBar(bool unscaledTime);
    virtual void SetBarValue(float value) = 0;
    void StopListening();

    float _totalSteps = 1.0f;
    float _actualStep = 0.0f;
    float _targetValue = 0.0f;
    float _preferredTime = 0.0f;
    eScene _targetScene = eScene::None;
    engine::RoutineHandle _increaseCorroutine;

private:
    int _sceneLoadedListener = -1;
};
