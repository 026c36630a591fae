/*
 * Opens, stacks and closes screens by moving live objects along the depth step, and runs scene
 * loads and the quit as routines on the manager itself. Opening looks up the template before it
 * moves or destroys anything, so an unknown name leaves the stack as it was. Closing a screen
 * while others stay goes through CloseScreens, which pulls the rest forward. The exit advert's
 * answer and the watchdog both end in CloseApp, where _closed lets only the first one through.
 */
#include "ui/GuiManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/Logger.h"
#include "core/PrefabsList.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "platform/KvAds.h"
#include "ui/CameraController.h"
#include "ui/FadeScreen.h"

namespace {
engine::Ref<GuiManager> g_instance;
constexpr std::string_view kScreenTag = "Gui";
}  // namespace

GuiManager::Links& GuiManager::Services() {
    // Created on first use, so a part can install its link whatever the start-up order.
    static Links links;
    return links;
}

void GuiManager::Reflect(engine::TypeBuilder<GuiManager>& type) {
    type.Field("_cameraController", &GuiManager::_cameraController)
        .Field("_distance", &GuiManager::_distance)
        .Method("Quit", &GuiManager::Quit)
        .Method("DestroyAllGui", &GuiManager::DestroyAllGui);
}
CITYDRIVE_REGISTER_COMPONENT(GuiManager)

GuiManager* GuiManager::Instance() { return g_instance.Get(); }

void GuiManager::Awake() {
    // A duplicate returns with _registered still false, which makes its Start and OnDestroy do
    // nothing.
    if (GuiManager* other = g_instance.Get(); other && other != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    _registered = true;
    // The scene-load routine and the flags must survive the scene that started them.
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
}

void GuiManager::Start() {
    if (!_registered) return;
    if (KvAds* ads = KvAds::GetInstance()) ads->AddListener(this);
}

void GuiManager::OnDestroy() {
    // Without this check a duplicate on its way out would go on to the listener and instance
    // cleanup that belongs to the registered manager.
    if (!_registered) return;
    if (KvAds* ads = KvAds::GetInstance()) ads->RemoveListener(this);
    if (g_instance.Get() == this) g_instance.Reset();
}

namespace {
// An installed link wins (tests, other set-ups); otherwise the ads facade, when there is one.
void CallAds(const std::function<void()>& link, void (KvAds::*operation)()) {
    if (link) link();
    else if (KvAds* ads = KvAds::GetInstance()) (ads->*operation)();
}
}  // namespace

// ---- Interface camera ----

engine::Camera* GuiManager::GuiCamera() {
    if (!_guiCamera) FindCamera();
    return _guiCamera.Get();
}

void GuiManager::FindCamera() {
    CameraController* creator = _cameraController.Get();
    // The manager outlives the scene whose creator it was given; each scene brings its own.
    if (!creator) creator = engine::GameObject::FindObjectOfType<CameraController>();
    // The creator runs before the search, so a camera it makes now can be found by the loop below.
    if (creator) creator->InstantiateCamera(engine::SceneManager::Instance().GetActiveScene().name());

    engine::Camera* found = nullptr;
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>())
        if (!camera->gameObject()->IsDestroyRequested() && camera->name().find("GUI") != std::string::npos) found = camera;
    _guiCamera = found;
    if (!found) {
        // While no camera is held, GuiCamera searches again on each call; the flag keeps that to
        // one error until a camera is found.
        if (!_missingCameraLogged)
            engine::Log::Error("GuiManager: the scene has no interface camera (a camera named *GUI*); "
                               "screens are placed from the world origin");
        _missingCameraLogged = true;
        return;
    }
    _missingCameraLogged = false;
    SetCameraPosition();
}

void GuiManager::SetCameraPosition() {
    if (!_menuReached) {
        _menuReached = true;
        return;
    }
    // Uses the held camera and not GuiCamera(), since a search would itself end in this method.
    if (engine::Camera* camera = _guiCamera.Get()) camera->transform()->SetPosition(kParkedCameraPosition);
}

engine::Vector3 GuiManager::CameraPosition() {
    engine::Camera* camera = GuiCamera();
    return camera ? camera->transform()->position() : engine::Vector3(0.0f);
}

// ---- The stack ----

std::vector<engine::GameObject*> GuiManager::OpenScreens() {
    std::vector<engine::GameObject*> open = engine::GameObject::FindGameObjectsWithTag(kScreenTag);
    std::erase_if(open, [](const engine::GameObject* go) { return go->IsDestroyRequested(); });
    return open;
}

std::shared_ptr<const engine::Template> GuiManager::FindTemplate(std::string_view name) const {
    std::shared_ptr<const engine::Template> screen;
    if (PrefabsList* registry = PrefabsList::Instance()) screen = registry->getGui(name);
    if (!screen) engine::Log::Error(fmt::format("GuiManager: no screen template named \"{}\"; nothing opened", name));
    return screen;
}

engine::GameObject* GuiManager::OpenInFront(const engine::Template& screen, std::string_view name) {
    engine::GameObject* instance =
        screen.Instantiate(CameraPosition() + _distance, engine::Quaternion());
    if (!instance) return nullptr;
    instance->SetName(std::string(name));
    if (!instance->CompareTag(kScreenTag))
        engine::Log::Warning(fmt::format("GuiManager: screen \"{}\" is not tagged \"Gui\"; the stack will not see it", name));
    return instance;
}

engine::GameObject* GuiManager::AddGui(std::string_view name) {
    HideSocialLoginButton();
    auto screen = FindTemplate(name);
    if (!screen) return nullptr;
    // Frees the front slot before the new screen takes it. With the camera at z 0 and a step of 5,
    // screens at 5 and 10 go to 10 and 15, and the new one opens at 5.
    for (engine::GameObject* open : OpenScreens())
        open->transform()->SetPosition(open->transform()->position() + _distance);
    return OpenInFront(*screen, name);
}

engine::GameObject* GuiManager::AddGuiBack(std::string_view name, std::string_view frontName) {
    (void)frontName;
    return AddGui(name);
}

engine::GameObject* GuiManager::ChangeGui(std::string_view name) {
    HideSocialLoginButton();
    auto screen = FindTemplate(name);
    if (!screen) return nullptr;
    // Nothing is pulled forward because no old screen stays. The old ones are already marked as
    // closing, so the stack counts only the new screen from here on.
    for (engine::GameObject* open : OpenScreens()) Destroy(open);
    engine::GameObject* instance = OpenInFront(*screen, name);
    if (instance && (name == "GuiPauseNew" || name == "GuiGameOver")) CallAds(Services().exitGame, &KvAds::ExitGame);
    return instance;
}

// The name comes from SetLastGui; opening or changing a screen here does not record it.
engine::GameObject* GuiManager::ChangePreviousGui() { return ChangeGui(_lastGui); }

void GuiManager::CloseScreens(const std::vector<engine::GameObject*>& closing) {
    if (closing.empty()) return;
    // All depths are noted and all closing screens marked before anything moves, so the counts
    // below compare original positions.
    std::vector<float> closedDepths;
    for (engine::GameObject* screen : closing) {
        closedDepths.push_back(screen->transform()->position().z);
        Destroy(screen);
    }
    for (engine::GameObject* open : OpenScreens()) {
        const float z = open->transform()->position().z;
        // Each survivor moves by the closed screens strictly in front of it. With screens at 5,
        // 10, 15 and 20, closing 5 and 15 moves 10 to 5 and 20 to 10. A screen level with a closed
        // one does not move on its account.
        const auto inFront = std::count_if(closedDepths.begin(), closedDepths.end(), [z](float closed) { return closed < z; });
        if (inFront > 0) open->transform()->SetPosition(open->transform()->position() - _distance * static_cast<float>(inFront));
    }
}

void GuiManager::DestroyGui(std::string_view name) {
    // Screens sharing the name are gathered first and closed in one pass, so those behind move by
    // the full number.
    std::vector<engine::GameObject*> closing;
    for (engine::GameObject* open : OpenScreens())
        if (open->name() == name) closing.push_back(open);
    CloseScreens(closing);
}

void GuiManager::DestroyGui(engine::GameObject* screen) {
    // A second close of the same screen in one frame must stop here, or the screens behind it
    // would be pulled forward twice.
    if (!screen || screen->IsDestroyRequested()) return;
    if (!screen->CompareTag(kScreenTag) || !screen->activeInHierarchy()) {
        // Not on the stack: nothing behind it to pull forward.
        Destroy(screen);
        return;
    }
    CloseScreens({screen});
}

void GuiManager::DestroyAllGui() {
    for (engine::GameObject* open : OpenScreens()) Destroy(open);
    HideSocialLoginButton();
}

void GuiManager::EnableGui(engine::GameObject* screen) {
    if (!screen) return;
    // Must come before the loop: OpenScreens lists active objects, so a screen still inactive
    // would miss the step back.
    screen->SetActive(true);
    for (engine::GameObject* open : OpenScreens())
        open->transform()->SetPosition(open->transform()->position() + _distance);
}

void GuiManager::SetGuiPosition(engine::Transform* target) {
    if (target) target->SetPosition(CameraPosition() + _distance);
}

bool GuiManager::getIsFrontGui(const engine::GameObject* screen) const {
    if (!screen) return false;
    const float z = screen->transform()->position().z;
    // Depth alone decides; `screen` need not be on the stack itself, and with no open screens the
    // answer is true.
    for (const engine::GameObject* open : OpenScreens())
        if (open->transform()->position().z < z) return false;
    return true;
}

void GuiManager::HideSocialLoginButton() {
    Configuration& configuration = Configuration::Instance();
    if (configuration.SocialLoginButtonInScreen()) configuration.HideSocialLoginButton();
}

// ---- Scenes ----

void GuiManager::LoadScene(eScene scene, std::function<void()> onLoaded) {
    HideSocialLoginButton();
    // The flag follows the request, not its completion: the city's components read it while loading.
    if (_inGame) {
        // Reloading the city from within the city keeps the flag set; any other scene clears it.
        if (scene != eScene::SceneInGame) _inGame = false;
    } else if (scene == eScene::SceneInGame) {
        _inGame = true;
    }
    StartRoutine(LoadSceneRoutine(scene, std::move(onLoaded)));
}

// Takes the callback by value: the routine lives on over many frames, and a reference would dangle
// once LoadScene returns.
engine::Routine GuiManager::LoadSceneRoutine(eScene scene, std::function<void()> onLoaded) {
    HideSocialLoginButton();
    const std::string_view name = SceneName(scene);
    if (name.empty()) {
        engine::Log::Error("GuiManager: LoadScene was asked for no scene");
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::Instance().LoadSceneAsync(name);
    while (!load->isDone()) co_await engine::NextFrame();
    // A failed load ends here without calling onLoaded, so callers get no signal beyond the log.
    if (!load->error().empty()) {
        engine::Log::Error(fmt::format("GuiManager: loading scene {} failed: {}", name, load->error()));
        co_return;
    }
    if (onLoaded) onLoaded();
}

void GuiManager::SendLoadScene(eScene scene) {
    const std::string message = fmt::format("S/{}/", SceneName(scene));
    if (Services().sendPacket) Services().sendPacket(message);
}

// ---- Quit ----

void GuiManager::Quit() {
    if (_quitting) return;
    // Set before the routine starts, because onAdExitClosed ignores answers until it is true. It
    // is not reset here, so further calls to Quit do nothing.
    _quitting = true;
    // The one-second fade matches the first wait in QuitRoutine, so the advert is requested once
    // the screen is due to be black.
    if (FadeScreen* fade = engine::GameObject::FindObjectOfType<FadeScreen>()) fade->FadeInBlack(1.0f);
    Configuration::Instance().UpdateTotalPlayedTime();
    StartRoutine(QuitRoutine());
}

engine::Routine GuiManager::QuitRoutine() {
    // Real seconds: the quit must not hang on a stopped game clock.
    co_await engine::WaitForSecondsRealtime(1.0f);
    CallAds(Services().enterGame, &KvAds::EnterGame);
    CallAds(Services().requestExitAdvert, &KvAds::OnApplicationExit);
    // The first second is already spent, so 5 - 1 = 4 more keep the limit counted from Quit.
    co_await engine::WaitForSecondsRealtime(kQuitWatchdogSeconds - 1.0f);
    // An answer during the wait has already set _closed. With neither a link nor KvAds no request
    // goes out, and this branch is what closes the app.
    if (!_closed) {
        engine::Log::Warning("GuiManager: no answer from the exit advert; closing the app");
        CloseApp();
    }
}

void GuiManager::onAdExitClosed(bool showedInterstitial) {
    // Only the answer to our own exit request closes the app.
    if (!_quitting || _closed) return;
    if (showedInterstitial && Services().analyticsEvent) Services().analyticsEvent("ad_interstitial_ingame");
    CloseApp();
}

void GuiManager::CloseApp() {
    if (_closed) return;
    // Set before the quit call, so an advert answer arriving during it cannot close the app a
    // second time.
    _closed = true;
    Logger::LogMessage("GuiManager", "Closing the app", logType::debug);
    // One route is taken, in order of preference: the installed link, then KvAds, then the
    // engine's own loop.
    if (Services().nativeQuit) {
        Services().nativeQuit();
    } else if (KvAds* ads = KvAds::GetInstance()) {
        ads->CloseApp();
    } else if (engine::World* world = engine::World::Current()) {
        world->Quit();
    }
}
