#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/loading/LoadingBase.h"

namespace engine {
class GameObject;
class Slider;
template <class T> class TypeBuilder;
}  // namespace engine

/// The start-up loading screen: counts the start-up steps on its bar and, once the bar is full and
/// the start-up has named the target scene (in either order), hands over to that scene through the
/// screen manager. It lives for the whole start-up and destroys itself once the target has loaded.
///
/// Singleton kept across scenes: the first one registers, a later copy destroys its own object.
class LoadingManager : public LoadingBase {
public:
    /// What the screen asks of the device, installed by the program (app/GameLinks). Empty links
    /// answer as noted.
    struct Links {
        /// The device has a network connection (true when empty).
        std::function<bool()> hasNetwork;
    };
    static Links& Services();

    static void Reflect(engine::TypeBuilder<LoadingManager>& type);
    ~LoadingManager() override;

    /// The registered screen, or null.
    static LoadingManager* Instance();

    /// Starts the start-up loading: shows the bar and the advert notice once the first remote fetch
    /// has completed (a fetch completed earlier counts at once).
    void Initialize(int totalSteps) override;
    /// Shows the cross-promotion splash "GuiSplash" of the template registry (nothing when it has
    /// none), or removes it.
    void ShowCrossPromotion(bool show);

    void SetTargetScene(eScene scene) { _targetScene = scene; }
    /// True once the hand-over to the target scene has started.
    bool SceneLoadStarted() const { return _sceneLoad; }
    bool FetchCompleted() const { return _fetchCompleted->load(); }
    engine::GameObject* AdsLegend() const { return _adsLegend.Get(); }
    engine::GameObject* SplashCrossPromotion() const { return _splashCrossPromotion.Get(); }
    float BarValue() const override { return _barValue; }
    /// The start-up is over once the target scene has loaded: says so in the log and goes.
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;

    engine::Ref<engine::Slider> _sliderLoad;
    engine::Ref<engine::GameObject> _adsLegend;
    engine::Ref<engine::GameObject> _loadingUI;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine IncreasePercentage() override;
    void SetBarValue(float value) override;

private:
    engine::Routine AdsLegendRoutine();
    void Unsubscribe();

    float _barValue = 0.0f;
    engine::Ref<engine::GameObject> _splashCrossPromotion;
    // Set by the fetch-completed handler, which may run on the fetch's worker thread and after this
    // screen is gone.
    std::shared_ptr<std::atomic<bool>> _fetchCompleted = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::uint64_t> _fetchSubscription;
    bool _sceneLoad = false;
    bool _registered = false;
};
