/*
 * Fills the start-up bar and hands over to the target scene. The base's step animation raises
 * _barValue through SetBarValue, and Update polls that value together with the target scene until
 * both allow the load. Independently, Initialize arranges for a shared flag to be raised by the
 * remote fetch, and AdsLegendRoutine waits on that flag before deciding on the advert notice.
 * SetTargetScene has to come after Initialize, whose base part clears the target.
 */
#include "core/loading/LoadingManager.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "ui/GuiManager.h"

namespace {
engine::Ref<LoadingManager> g_instance;
constexpr const char* kSplashScreen = "GuiSplash";
}  // namespace

LoadingManager::Links& LoadingManager::Services() {
    static Links links;
    return links;
}

void LoadingManager::Reflect(engine::TypeBuilder<LoadingManager>& type) {
    ReflectBase(type);
    type.Field("_sliderLoad", &LoadingManager::_sliderLoad)
        .Field("_adsLegend", &LoadingManager::_adsLegend)
        .Field("_loadingUI", &LoadingManager::_loadingUI);
}
CITYDRIVE_REGISTER_COMPONENT(LoadingManager)

LoadingManager::~LoadingManager() { Unsubscribe(); }

LoadingManager* LoadingManager::Instance() { return g_instance.Get(); }

void LoadingManager::Awake() {
    if (g_instance.Get() != nullptr && g_instance.Get() != this) {
        // The duplicate leaves before it sets _registered, so its own OnDestroy cannot clear the
        // first screen's registration.
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    _registered = true;
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
    LoadingBase::Awake();
}

void LoadingManager::OnDestroy() {
    Unsubscribe();
    LoadingBase::OnDestroy();
    if (_registered && g_instance.Get() == this) g_instance.Reset();
}

void LoadingManager::Unsubscribe() {
    // OnDestroy, the destructor and AdsLegendRoutine can each get here; the empty optional makes
    // later calls do nothing.
    if (!_fetchSubscription) return;
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->RemoveFetchCompleted(*_fetchSubscription);
    _fetchSubscription.reset();
}

void LoadingManager::Initialize(int totalSteps) {
    LoadingBase::Initialize(totalSteps);
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) {
        if (remote->IsInitialized()) {
            _fetchCompleted->store(true);
        } else {
            // Subscribe-or-run-now: a fetch that completes between the check and here still counts.
            std::weak_ptr<std::atomic<bool>> flag = _fetchCompleted;
            // The handler holds a weak pointer to the flag and not the screen itself, so a fetch
            // that completes after the screen is gone finds nothing to write to.
            _fetchSubscription = remote->AddFetchCompleted([flag] {
                if (auto f = flag.lock()) f->store(true);
            });
        }
    }
    if (engine::GameObject* ui = _loadingUI.Get()) ui->SetActive(true);
    // Without a remote config manager nothing raises the flag, and the notice keeps the state it
    // has.
    StartRoutine(AdsLegendRoutine());
}

engine::Routine LoadingManager::AdsLegendRoutine() {
    while (!_fetchCompleted->load()) co_await engine::NextFrame();
    // The handler ran (perhaps on the fetch's thread); the subscription is dropped here, on the main thread.
    Unsubscribe();
    const bool online = !Services().hasNetwork || Services().hasNetwork();
    KvAds* ads = KvAds::GetInstance();
    // The notice needs a connection, an advert service and that service's consent; if one is
    // absent it is hidden.
    const bool show = online && ads != nullptr && ads->MustShowInterstitialSplash();
    if (engine::GameObject* legend = _adsLegend.Get()) legend->SetActive(show);
}

void LoadingManager::Update() {
    // Polling both conditions lets the bar and the target arrive in either order, and _sceneLoad
    // keeps later frames from starting the load again. The comparison with 1 works because the
    // animation ends on the exact target: 4 of 4 steps is 1.0.
    if (_sceneLoad || _targetScene == eScene::None || _barValue < 1.0f) return;
    _sceneLoad = true;
    if (GuiManager* gui = GuiManager::Instance()) {
        gui->LoadScene(_targetScene);
        return;
    }
    // Without a screen manager the hand-over still happens, straight through the engine.
    Logger::LogMessage("LoadingManager", "no screen manager; loading the scene directly", logType::warning);
    engine::SceneManager::Instance().LoadSceneAsync(SceneName(_targetScene));
}

void LoadingManager::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    // Read before the base handles the event, because the base may destroy this object.
    const eScene target = _targetScene;
    LoadingBase::OnSceneLoaded(scene, mode);
    if (target != eScene::None && scene.name() == SceneName(target))
        engine::Log::Debug(fmt::format("Start-up reached {}", scene.name()));
}

engine::Routine LoadingManager::IncreasePercentage() {
    // The panel may have been hidden in favour of the splash; a further step brings it back.
    if (engine::GameObject* ui = _loadingUI.Get(); ui != nullptr && !ui->activeSelf()) ui->SetActive(true);
    co_await AnimateBar(false);
    if (_actualStep >= _totalSteps && _splashCrossPromotion.Get() != nullptr) {
        // The splash takes over the screen once every step is counted.
        if (engine::GameObject* ui = _loadingUI.Get()) ui->SetActive(false);
    }
    // An empty handle tells the next SendStep that there is no animation to stop.
    _increaseCorroutine = {};
}

void LoadingManager::SetBarValue(float value) {
    _barValue = value;
    if (engine::Slider* slider = _sliderLoad.Get()) slider->SetValue(value);
}

void LoadingManager::ShowCrossPromotion(bool show) {
    if (!show) {
        if (engine::GameObject* splash = _splashCrossPromotion.Get()) Destroy(splash);
        // The reference is dropped at once, so a later request to show creates a new splash even
        // if the old object has yet to go.
        _splashCrossPromotion = {};
        return;
    }
    if (_splashCrossPromotion.Get() != nullptr) return;
    PrefabsList* registry = PrefabsList::Instance();
    // No registry and no such template are handled alike: start-up continues without a splash.
    std::shared_ptr<const engine::Template> splash = registry != nullptr ? registry->getGui(kSplashScreen) : nullptr;
    if (!splash) {
        Logger::LogMessage("LoadingManager", fmt::format("no \"{}\" screen; start-up goes on without the splash", kSplashScreen),
                           logType::debug);
        return;
    }
    _splashCrossPromotion = splash->Instantiate(engine::Vector3{0.0f}, transform()->rotation());
}
