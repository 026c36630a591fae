/*
 * Counts the steps of one loading and turns them into a moving bar. Initialize sets the total and
 * subscribes to scene loads; SendStep raises the target and restarts the routine that the derived
 * screen supplies. AnimateBar does the moving, reading and writing the bar through the derived
 * screen's BarValue and SetBarValue. Initialize clears the target scene, so the target has to be
 * named after it.
 */
#include "core/loading/LoadingBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Text.h"

LoadingBase::~LoadingBase() { StopListening(); }

void LoadingBase::Awake() { SelectTargetSettings(); }

void LoadingBase::OnDestroy() { StopListening(); }

// Several paths end here, among them the destructor after OnDestroy; the -1 left behind makes a
// repeated call do nothing.
void LoadingBase::StopListening() {
    if (_sceneLoadedListener < 0) return;
    if (engine::World::Current() != nullptr) engine::SceneManager::Instance().RemoveSceneLoadedListener(_sceneLoadedListener);
    _sceneLoadedListener = -1;
}

void LoadingBase::Initialize(int totalSteps) {
    // A loading of no steps would divide by zero; it is one step the caller counts or not.
    _totalSteps = static_cast<float>(std::max(1, totalSteps));
    _targetScene = eScene::None;
    StopListening();
    // The callback asks the reference at each call, so a scene load reported after the screen is
    // gone is ignored.
    engine::Ref<LoadingBase> self(this);
    _sceneLoadedListener = engine::SceneManager::Instance().AddSceneLoadedListener(
        [self](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (LoadingBase* screen = self.Get()) screen->OnSceneLoaded(scene, mode);
        });
}

void LoadingBase::SendStep() {
    _actualStep += 1.0f;
    _targetValue = _actualStep / _totalSteps;
    // The old animation has to stop first, or two routines would write the bar in the same frame.
    if (!_increaseCorroutine.IsNull()) StopRoutine(_increaseCorroutine);
    _increaseCorroutine = StartRoutine(IncreasePercentage());
}

void LoadingBase::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    if (_targetScene == eScene::None || scene.name() != SceneName(_targetScene)) return;
    StopListening();
    Destroy(gameObject());
}

const ResolutionSettings* LoadingBase::ChooseResolution(const std::vector<ResolutionSettings>& table, int width, int height) {
    if (table.empty()) return nullptr;
    const ResolutionSettings* a = &table.back();
    const ResolutionSettings* b = &table.back();
    // Ties stay with the later entry, as the comparisons are strict. With 1024x768 then 1280x720
    // on a 1000x700 screen, a becomes 1024x768 and b stays 1280x720; a misses the height by 68, b
    // the width by 280, so a is returned.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->_Width >= width && std::abs(it->_Width - width) < std::abs(a->_Width - width)) a = &*it;
        if (it->_height >= height && std::abs(it->_height - height) < std::abs(b->_height - height)) b = &*it;
    }
    return std::abs(a->_height - height) < std::abs(b->_Width - width) ? a : b;
}

void LoadingBase::SelectTargetSettings() {
    engine::Transform* splash = SplashImage.Get();
    if (splash == nullptr) return;
    const engine::Input& input = engine::InputModule::Active();
    const ResolutionSettings* chosen = ChooseResolution(_resolutionSettings, input.ScreenWidth(), input.ScreenHeight());
    if (chosen == nullptr) return;
    splash->SetLocalScale({chosen->scale, chosen->scale, chosen->scale});
}

std::string LoadingBase::PercentText(float value) {
    // nearbyint rounds in the default mode, to nearest with halves to even: 12.5 shows 12, 37.5 shows 38.
    return fmt::format("{}%", static_cast<long long>(std::nearbyint(static_cast<double>(value) * 100.0)));
}

float LoadingBase::AnimatedValue(float start, float target, float elapsed, float duration) {
    // The last frame lands on the target itself, not on start + (target - start), which float
    // rounding may leave a hair short of a full bar.
    if (duration <= 0.0f || elapsed >= duration) return target;
    // From 0.25 to 0.5 over 0.5 s, the value after 0.25 s is 0.25 + 0.5 * 0.25 = 0.375.
    return start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - start);
}

engine::Routine LoadingBase::IncreasePercentage() {
    Logger::LogMessage("LoadingBase", "IncreasePercentage is not implemented by this loading screen", logType::error);
    co_return;
}

engine::Routine LoadingBase::AnimateBar(bool unscaledTime) {
    const float start = BarValue();
    float elapsed = 0.0f;
    // Going from 0.25 to 0.5 takes 0.5 s. A target at or below the start gives no positive
    // duration, so the loop is skipped and the bar and label stay as they are.
    _preferredTime = (_targetValue - start) * 2.0f;
    while (elapsed < _preferredTime) {
        elapsed += unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        const float value = AnimatedValue(start, _targetValue, elapsed, _preferredTime);
        SetBarValue(value);
        if (engine::Text* label = _textPercent.Get()) label->text = PercentText(value);
        co_await engine::NextFrame();
    }
}
