/*
 * Drives a persistent loading screen that holds a scene back until its progress bar has run.
 * SetSceneToLoadAsync starts the load with activation off, and IncreasePercentage waits for the
 * bar animation, then lets the scene in and updates the in-game flag. One instance is registered
 * at a time; the pending load is shared by those steps and by OnDestroy.
 */
#include "core/loading/GuiLoadingIngame.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "ui/GuiManager.h"

namespace {
engine::Ref<GuiLoadingIngame> g_instance;
}  // namespace

void GuiLoadingIngame::Reflect(engine::TypeBuilder<GuiLoadingIngame>& type) {
    ReflectBase(type);
    type.Field("progress", &GuiLoadingIngame::progress).Field("_sliderLoad", &GuiLoadingIngame::_sliderLoad);
}

void GuiLoadingIngame::SetBarValue(float value) {
    progress = value;
    if (engine::Slider* slider = _sliderLoad.Get()) slider->SetValue(value);
}
CITYDRIVE_REGISTER_COMPONENT(GuiLoadingIngame)

GuiLoadingIngame* GuiLoadingIngame::Instance() { return g_instance.Get(); }

void GuiLoadingIngame::Awake() {
    // A second screen destroys its object and returns before _registered is set, so its OnDestroy
    // leaves the first one's registration alone.
    if (g_instance.Get() != nullptr && g_instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    _registered = true;
    // Only a root object is marked; a child shares its parent's lifetime.
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
    LoadingBase::Awake();
}

void GuiLoadingIngame::OnDestroy() {
    LoadingBase::OnDestroy();
    if (_registered && g_instance.Get() == this) g_instance.Reset();
    // A load still held back when the screen goes is let in rather than left waiting for ever.
    if (_loadSceneAsync && !_loadSceneAsync->isDone()) _loadSceneAsync->SetAllowSceneActivation(true);
}

void GuiLoadingIngame::SetSceneToLoadAsync(eScene scene, bool) {
    const std::string_view name = SceneName(scene);
    // None has an empty name: the call warns and keeps the earlier target and load.
    if (name.empty()) {
        Logger::LogMessage("GuiLoadingIngame", "no scene to load", logType::warning);
        return;
    }
    _targetScene = scene;
    _loadSceneAsync = engine::SceneManager::Instance().LoadSceneAsync(name);
    // Keeps the loaded scene from appearing before IncreasePercentage allows it.
    if (_loadSceneAsync) _loadSceneAsync->SetAllowSceneActivation(false);
}

void GuiLoadingIngame::LoadIngameOneShot() {
    Initialize(0);
    StopListening();
}

engine::Routine GuiLoadingIngame::IncreasePercentage() {
    co_await AnimateBar(true);
    // With no target the bar still runs, but nothing is activated and the in-game flag stays as it
    // was.
    if (_targetScene != eScene::None) {
        if (_loadSceneAsync) _loadSceneAsync->SetAllowSceneActivation(true);
        // The scene is let in here rather than through the screen manager, so the in-game flag follows
        // the same rule the manager applies to its own loads.
        if (GuiManager* gui = GuiManager::Instance()) gui->SetInGame(_targetScene == eScene::SceneInGame);
    }
    _increaseCorroutine = {};
}
