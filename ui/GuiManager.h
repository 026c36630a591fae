#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/eScene.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/IKVListener.h"

namespace engine {
class Camera;
class Template;
template <class T> class TypeBuilder;
}  // namespace engine
class CameraController;

/// The screen manager: turns a screen name into a live screen in front of the interface camera,
/// keeps the open screens ordered by depth and loads scenes.
///
/// The stack is not stored: the open screens are the live objects tagged "Gui" and a screen's depth
/// is its world z. The front screen sits one depth step (`_distance`) in front of the interface
/// camera, the next one two steps, and so on. Screens already asked to close (destroyed at the end
/// of the frame) are not counted, so a close and an open in the same frame leave no gap.
///
/// Singleton: the first manager registers and is kept across scene loads (its scene-load routine
/// and its flags must outlive the scene that started them); a later copy destroys its own object.
class GuiManager : public engine::Component, public IKVListener {
public:
    /// What the manager asks of the ads facade, analytics, the platform and the multiplayer layer.
    /// The ads links, when empty, go to KvAds (when it exists); the others are installed by their
    /// parts when they start, and an empty one does nothing.
    struct Links {
        /// The player left driving (the pause or result screen replaced the others).
        std::function<void()> exitGame;
        /// Back in the game, before the exit advert is asked for.
        std::function<void()> enterGame;
        /// Asks for the exit advert; the answer comes back through onAdExitClosed.
        std::function<void()> requestExitAdvert;
        /// Sends one analytics event by name.
        std::function<void(std::string_view)> analyticsEvent;
        /// Ends the app; when empty, the platform's quit routine through KvAds, or without KvAds
        /// the engine's loop is asked to stop.
        std::function<void()> nativeQuit;
        /// Hands a text message to the multiplayer controller.
        std::function<void(const std::string&)> sendPacket;
    };
    /// The installed links (process-wide).
    static Links& Services();

    /// The longest the quit flow waits for the exit advert's answer before it closes the app anyway,
    /// counted in real seconds from Quit (an advert network that never answers must not trap the
    /// player in a black screen).
    static constexpr float kQuitWatchdogSeconds = 5.0f;
    /// Where every interface camera found after the first is parked.
    static constexpr engine::Vector3 kParkedCameraPosition{0.0f, 1000.0f, -5.0f};

    static void Reflect(engine::TypeBuilder<GuiManager>& type);

    /// The registered manager, or null.
    static GuiManager* Instance();

    /// The interface camera; found (and made by the scene's camera creator) when none is held.
    /// Null when the scene has none (then screens are placed from the world origin).
    engine::Camera* GuiCamera();

    /// Opens the screen `name` in front of the others. Null (and an error in the log, nothing
    /// moved) when the registry has no template of that name.
    engine::GameObject* AddGui(std::string_view name);
    /// The same as AddGui(name); `frontName` is not used.
    engine::GameObject* AddGuiBack(std::string_view name, std::string_view frontName);
    /// Closes every open screen and opens `name` alone. Null (and an error, nothing closed) when
    /// the registry has no template of that name.
    engine::GameObject* ChangeGui(std::string_view name);
    /// ChangeGui of the screen recorded by LastGui.
    engine::GameObject* ChangePreviousGui();
    /// Closes every open screen named `name`; the screens behind move forward. Nothing moves when
    /// none is open.
    void DestroyGui(std::string_view name);
    /// Closes one screen; the screens behind it move one step forward.
    void DestroyGui(engine::GameObject* screen);
    /// Closes every open screen.
    void DestroyAllGui();
    /// Activates `screen`, then moves every open screen (it included) one step back.
    void EnableGui(engine::GameObject* screen);
    /// Places `transform` at the front position.
    void SetGuiPosition(engine::Transform* transform);
    /// True when no open screen lies nearer the camera than `screen` (equal depths are both front).
    bool getIsFrontGui(const engine::GameObject* screen) const;

    /// Loads the scene asynchronously, then calls `onLoaded` (may be empty) once it is active.
    void LoadScene(eScene scene, std::function<void()> onLoaded = {});
    /// Sends the multiplayer scene-change message "S/<scene>/".
    void SendLoadScene(eScene scene);
    /// Fades out and closes the app after the exit advert (or after the watchdog).
    void Quit();
    /// The first call only notes that the menu was reached; every later one parks the interface
    /// camera at kParkedCameraPosition.
    void SetCameraPosition();
    /// Makes the scene's interface camera and takes the last camera whose name contains "GUI".
    void FindCamera();

    bool InGame() const { return _inGame; }
    void SetInGame(bool inGame) { _inGame = inGame; }
    void SetLastGui(std::string name) { _lastGui = std::move(name); }
    const std::string& LastGui() const { return _lastGui; }
    void SetButtonCarPressed(bool pressed) { _buttonCarPressed = pressed; }
    bool GetButtonCarPressed() const { return _buttonCarPressed; }
    void SetButtonStorePressed(bool pressed) { _buttonStorePressed = pressed; }
    bool GetButtonStorePressed() const { return _buttonStorePressed; }
    /// The depth step between screens.
    const engine::Vector3& Distance() const { return _distance; }
    /// True once Quit has started.
    bool IsQuitting() const { return _quitting; }

    // Advert results (the ads facade's listener operations). Only the exit advert's answer acts;
    // the others are heard and ignored.
    void onAdLoadClosed(bool showedInterstitial) override { (void)showedInterstitial; }
    void onAdWinClosed(bool showedInterstitial) override { (void)showedInterstitial; }
    void onAdLoseClosed(bool showedInterstitial) override { (void)showedInterstitial; }
    void onAdRewardedClosed(bool completedVideo) override { (void)completedVideo; }
    void onAdsServerRequestCompleted() override {}
    void onAdRewardInterstitialClosed(bool completedVideo) override { (void)completedVideo; }
    /// The exit advert closed: logs it when one was shown, then closes the app.
    void onAdExitClosed(bool showedInterstitial) override;
    std::string GetID() const { return {}; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The open screens: live (not closing) active objects tagged "Gui".
    static std::vector<engine::GameObject*> OpenScreens();
    /// The template of `name`, or null with an error in the log.
    std::shared_ptr<const engine::Template> FindTemplate(std::string_view name) const;
    engine::Vector3 CameraPosition();
    engine::GameObject* OpenInFront(const engine::Template& screen, std::string_view name);
    /// Destroys `closing` and moves each remaining screen forward by the number of closed screens
    /// that lay in front of it.
    void CloseScreens(const std::vector<engine::GameObject*>& closing);
    static void HideSocialLoginButton();
    engine::Routine LoadSceneRoutine(eScene scene, std::function<void()> onLoaded);
    engine::Routine QuitRoutine();
    void CloseApp();

    engine::Ref<engine::Camera> _guiCamera;
    engine::Ref<CameraController> _cameraController;
    engine::Vector3 _distance{0.0f, 0.0f, 5.0f};
    std::string _lastGui;
    bool _menuReached = false;
    bool _inGame = false;
    bool _buttonCarPressed = false;
    bool _buttonStorePressed = false;
    bool _registered = false;
    bool _quitting = false;
    bool _closed = false;
    bool _missingCameraLogged = false;
};
