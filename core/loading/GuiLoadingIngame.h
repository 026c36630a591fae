#pragma once
#include <memory>

#include "core/loading/LoadingBase.h"

namespace engine {
class Slider;
}  // namespace engine

namespace engine {
class AsyncOperation;
template <class T> class TypeBuilder;
}  // namespace engine

/// The scene-to-scene loading screen (screen "GuiLoadingIngame"): loads its target scene in the
/// background and lets it in only once its bar is full. The bar runs on real time, so it fills while
/// the game's time scale is 0. Opened for each scene change:
///     GuiManager::AddGui("GuiLoadingIngame"); then on GuiLoadingIngame::Instance():
///     Initialize(1); SetSceneToLoadAsync(scene, true); SendStep();
/// It destroys itself when its target scene has loaded.
///
/// Singleton kept across scenes: the first one registers, a later copy destroys its own object.
class GuiLoadingIngame : public LoadingBase {
public:
    static void Reflect(engine::TypeBuilder<GuiLoadingIngame>& type);

    /// The registered screen, or null (also once it has been destroyed).
    static GuiLoadingIngame* Instance();

    /// Names the target scene and starts loading it with its activation held back; `loadScene` is
    /// not used.
    void SetSceneToLoadAsync(eScene scene, bool loadScene);
    /// A loading of one step that never destroys the screen on a scene load (for scene bindings).
    void LoadIngameOneShot();

    float BarValue() const override { return progress; }
    /// The pending scene load, or null.
    const std::shared_ptr<engine::AsyncOperation>& PendingLoad() const { return _loadSceneAsync; }

    /// The bar's value, 0 to 1.
    float progress = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine IncreasePercentage() override;
    void SetBarValue(float value) override;

private:
    /// The bar that shows `progress` (the percentage text and the bar always agree).
    engine::Ref<engine::Slider> _sliderLoad;
    std::shared_ptr<engine::AsyncOperation> _loadSceneAsync;
    bool _registered = false;
};
