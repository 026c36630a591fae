#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "XvfbSession.h"
#include "core/CoreComponents.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiReflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "core/GameMessenger.h"
#include "engine/core/Template.h"
#include "missions/AccessMissionIngame.h"
#include "missions/GuiAccessMissionFreeride.h"
#include "missions/GuiLevelSelector.h"
#include "platform/KvAds.h"
#include "missions/IMissionGame.h"
#include "missions/MissionBills.h"
#include "missions/RewardMissionFreeRide.h"
#include "missions/GuiModeInfo.h"
#include "missions/GuiSpeedRadar.h"
#include "missions/IMissionScreensGame.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/MissionsComponents.h"
#include "tests/support/TempDir.h"
#include "ui/GuiManager.h"
#include "ui/LanguageManager.h"
#include "ui/LocalisationTypes.h"
#include "ui/ScreenTypes.h"
#include "core/PrefabsList.h"
#include "vehicle/VehicleComponents.h"

namespace {

using namespace engine;

::testing::AssertionResult Near(glm::u8vec4 px, glm::ivec3 rgb, int tolerance = 14) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(px[i]) - rgb[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel " << int(px.r) << "," << int(px.g) << "," << int(px.b) << " want "
                                                 << rgb.r << "," << rgb.g << "," << rgb.b;
    return ::testing::AssertionSuccess();
}

/// The mission screens drawn by OpenGL (Mesa under a private Xvfb) at the screens' reference size,
/// so canvas units are pixels. Each test opens one screen through the screen manager over the
/// packaged templates and texts, draws one frame and checks its panels, buttons and labels.
class MissionScreensScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!_xvfb.Ok()) GTEST_SKIP() << "no X display for the screenshot test: " << _xvfb.Error();
        WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.vsync = false;
        settings.frameCap = 0;
        std::string error;
        _window = Window::Open(settings, &error);
        ASSERT_NE(_window, nullptr) << "Xvfb runs but the window does not open: " << error;
        _rs = std::make_unique<RenderSystem>(std::make_unique<GlBackend>(*_window));
        ASSERT_TRUE(static_cast<GlBackend&>(_rs->Backend()).Ok());
        _previous = RenderSystem::SetCurrent(_rs.get());

        DataFolder::SetPath(_data.Path());
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
        PhysicsRegistration::Register();
        RenderComponents::Register();
        RegisterUiTypes();
        CoreComponents::Register();
        ScreenTypes::Register();
        LocalisationTypes::Register();
        VehicleComponents::Register();
        MissionsComponents::Register();
        GuiManager::Services() = {};

        _world = std::make_unique<World>(std::make_unique<ManualClock>(1.0 / 60.0));
        _world->EmplaceSystem<InputModule>(InputModule::kOrder);
        _world->EmplaceSystem<PhysicsSystem>(0);
        _ui = &_world->EmplaceSystem<UiSystem>(100, nullptr);

        _missions = MissionScriptable::Load();
        _missions->LoadStates();
        MissionScreens::Services().missionManager = [this] { return _missions.get(); };
        MissionScreens::Services().loadScene = [](eScene) {};

        auto* languages = GameObject::Create("Languages")->AddComponent<LanguageManager>();
        languages->LoadResources();
        languages->SetCurrentLanguage(GameLanguages::english);
        auto* registry = GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
        registry->Cars.push_back({"cars/carGolf.json"});
        for (const char* screen : {"GuiLevelSelector", "GuiModeInfo", "GuiTutorialMission", "GuiGameOver", "GuiNewSpeedRadar"})
            registry->Gui.push_back({std::string("ui/") + screen + ".json"});
        GameObject::Create("GUICamera")->AddComponent<engine::Camera>();
        GameObject::Create("GuiManager")->AddComponent<GuiManager>();
        _world->Frame();
    }
    void TearDown() override {
        _world.reset();
        MissionScreens::Services() = {};
        GuiManager::Services() = {};
        Resources::UnloadUnusedAssets();
        MissionsData::Unload();
        PlayerPrefs::DeleteAll();
        if (_rs) RenderSystem::SetCurrent(_previous);
    }

    /// Opens `name`, runs two frames and draws; `shot` names the CITYDRIVE_UI_SCREENSHOT copy.
    Image Draw(const char* name, const char* shot, const std::function<void(GameObject&)>& after = {}) {
        GameObject* screen = GuiManager::Instance()->AddGui(name);
        EXPECT_NE(screen, nullptr) << name;
        _world->Frame();
        if (screen && after) after(*screen);
        _world->Frame();
        _ui->LayoutAll();
        CameraView camera;
        camera.clearFlags = ClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        _rs->AddCamera(&camera);
        _rs->Render();
        Image img;
        EXPECT_TRUE(_rs->Backend().ReadPixels(img));
        _rs->Present();
        _rs->RemoveCamera(&camera);
        if (const char* out = std::getenv("CITYDRIVE_UI_SCREENSHOT"))
            Screenshot::SavePng(img, std::string(out) + "." + shot + ".png");
        return img;
    }
    /// Draws what the world holds now; `shot` names the CITYDRIVE_UI_SCREENSHOT copy.
    Image DrawNow(const char* shot) {
        _world->Frame();
        _ui->LayoutAll();
        CameraView camera;
        camera.clearFlags = ClearFlags::SolidColor;
        camera.backgroundColor = {0.3f, 0.35f, 0.4f, 1};
        _rs->AddCamera(&camera);
        _rs->Render();
        Image img;
        EXPECT_TRUE(_rs->Backend().ReadPixels(img));
        _rs->Present();
        _rs->RemoveCamera(&camera);
        if (const char* out = std::getenv("CITYDRIVE_UI_SCREENSHOT"))
            Screenshot::SavePng(img, std::string(out) + "." + shot + ".png");
        return img;
    }
    void Frame() { _world->Frame(); }
    static glm::u8vec4 At(const Image& img, int x, int y) { return img.PixelFromTop(x, img.height - 1 - y); }
    /// Pixels in the box brighter than `level` on every channel (glyphs on a dark panel).
    static int Bright(const Image& img, int x0, int y0, int x1, int y1, int level = 190) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const glm::u8vec4 p = At(img, x, y);
                n += (p.r > level && p.g > level && p.b > level) ? 1 : 0;
            }
        return n;
    }

    std::unique_ptr<MissionScriptable> _missions;

private:
    rendertest::XvfbSession _xvfb{1400, 800};
    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderSystem> _rs;
    RenderSystem* _previous = nullptr;
    std::unique_ptr<World> _world;
    UiSystem* _ui = nullptr;
    testsupport::TempDir _data;
};

// The level selector: six mode buttons with their names, the play button off. The modes with
// missions show their colours (race too, now that it has missions); a mode without any would carry a
// dark "coming soon" band.
TEST_F(MissionScreensScreenshot, LevelSelector) {
    const Image img = Draw("GuiLevelSelector", "selector");
    ASSERT_EQ(img.width, 1280);
    EXPECT_TRUE(Near(At(img, 640, 350), {0x1B, 0x26, 0x31}));  // background between the rows
    struct Button {
        int x, y;
        glm::ivec3 color;
        bool offered;
    } buttons[] = {{260, 450, {0x3C, 0x8D, 0xBC}, true},  {640, 450, {0x00, 0xA6, 0x5A}, true},
                   {1020, 450, {0xF3, 0x9C, 0x12}, true}, {260, 250, {0x8E, 0x44, 0xAD}, true},
                   {640, 250, {0xDD, 0x4B, 0x39}, true},  {1020, 250, {0xD8, 0x1B, 0x60}, true}};
    for (const Button& b : buttons) {
        if (b.offered) {
            EXPECT_TRUE(Near(At(img, b.x - 140, b.y + 60), b.color)) << b.x << "," << b.y;
        }
        EXPECT_GT(Bright(img, b.x - 120, b.y - 20, b.x + 120, b.y + 20), 30) << "label of " << b.x << "," << b.y;
        // The band across the button's foot: dark behind amber text when the mode is not offered.
        const glm::u8vec4 band = At(img, b.x - 140, b.y - 57);
        const bool dark = band.r + band.g + band.b < (b.color.r + b.color.g + b.color.b) / 2;
        EXPECT_EQ(dark, !b.offered) << "band of " << b.x << "," << b.y;
    }
    EXPECT_TRUE(Near(At(img, 1100 - 130, 50 - 30), {0x54, 0x6E, 0x7A}));  // play, off until a mission is chosen
    EXPECT_GT(Bright(img, 440, 640, 840, 700), 40);                        // the title
    // Each mode button carries its tile: white sign on the mode's colour, left of the name.
    for (const Button& b : buttons) EXPECT_GT(Bright(img, b.x - 150, b.y - 15, b.x - 100, b.y + 35, 235), 40) << b.x << "," << b.y;
}

// The selector with a mode's information open, in English and in Arabic: the popup ends above the
// bottom bar, so PLAY (on, since the popup selected the mode's open mission) is wholly visible, and
// the mission cards show in the popup.
TEST_F(MissionScreensScreenshot, LevelSelectorWithModeInformation) {
    for (GameLanguages language : {GameLanguages::english, GameLanguages::arabic}) {
        LanguageManager::Instance()->SetCurrentLanguage(language);
        const char* shot = language == GameLanguages::english ? "selector-info-en" : "selector-info-ar";
        const Image img = Draw("GuiLevelSelector", shot, [](GameObject& screen) {
            screen.GetComponent<GuiLevelSelector>()->ShowInfo(static_cast<int>(eMission::Arrive));
        });
        SCOPED_TRACE(shot);
        // PLAY on, green at its four corners and bright letters in it.
        for (glm::ivec2 p : {glm::ivec2(960, 20), glm::ivec2(1240, 20), glm::ivec2(960, 80), glm::ivec2(1240, 80)})
            EXPECT_TRUE(Near(At(img, p.x, p.y), {0x00, 0xA6, 0x5A})) << p.x << "," << p.y;
        EXPECT_GT(Bright(img, 980, 30, 1220, 70), 30);
        // The popup's panel between the bars, and the first mission card in it.
        EXPECT_TRUE(Near(At(img, 75, 360), {0x26, 0x32, 0x38}));
        EXPECT_FALSE(Near(At(img, 75, 100), {0x26, 0x32, 0x38})) << "the popup reaches into the bottom bar";
        GuiManager::Instance()->DestroyAllGui();
        Frame();
    }
}

// The briefing of the first arrive mission: the panel, the mode and number texts and the GO button.
TEST_F(MissionScreensScreenshot, Briefing) {
    _missions->MissionInfo = {eMission::Arrive, 0};
    const Image img = Draw("GuiTutorialMission", "briefing");
    EXPECT_TRUE(Near(At(img, 170, 130), {0x26, 0x32, 0x38}));  // the panel
    EXPECT_TRUE(Near(At(img, 500, 140), {0x00, 0xA6, 0x5A}));  // the GO button
    EXPECT_GT(Bright(img, 540, 150, 740, 190), 30);            // its label
    EXPECT_GT(Bright(img, 500, 520, 780, 560), 30);            // "MISSION 1"
}

// A won result: the title, the count-up rows and the coins.
TEST_F(MissionScreensScreenshot, ResultScreen) {
    _missions->MissionInfo = {eMission::Arrive, 0};
    _missions->CreateMission();
    ASSERT_NE(_missions->MissionInstance(), nullptr);
    const Image img = Draw("GuiGameOver", "result");
    EXPECT_TRUE(Near(At(img, 60, 360), {0x26, 0x32, 0x38}));  // the panel
    // The title in amber.
    int amber = 0;
    for (int y = 605; y < 660; ++y)
        for (int x = 440; x < 840; ++x) {
            const glm::u8vec4 p = At(img, x, y);
            amber += (p.r > 200 && p.g > 150 && p.b < 80) ? 1 : 0;
        }
    EXPECT_GT(amber, 40);
    EXPECT_TRUE(Near(At(img, 640 + 340 - 140, 30 + 70 - 40), {0x00, 0xA6, 0x5A}));  // next level
}

// The selector with a mode's popup, the briefing and a won result in five scripts: the pictures
// (mode tile, medals, coins) are drawn, not flat boxes, and no text shows a raw <sprite> tag.
TEST_F(MissionScreensScreenshot, PicturesAndTextsInFiveLanguages) {
    struct Language {
        GameLanguages language;
        const char* code;
    } languages[] = {{GameLanguages::english, "en"}, {GameLanguages::arabic, "ar"}, {GameLanguages::hindi, "hi"},
                     {GameLanguages::japanese, "ja"}, {GameLanguages::thai, "th"}};
    // Largest minus smallest brightness in the object's rectangle: a picture has both light and dark.
    auto spread = [](const Image& img, GameObject& screen, const char* path) {
        GameObject* object = screen.transform()->Find(path) ? screen.transform()->Find(path)->gameObject() : nullptr;
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) return 0;
        const UiRect r = RectTransform::Of(object)->canvasRect();
        int lo = 255 * 3, hi = 0;
        for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y)
            for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x) {
                const glm::u8vec4 p = At(img, x, y);
                lo = std::min(lo, p.r + p.g + p.b);
                hi = std::max(hi, p.r + p.g + p.b);
            }
        return hi - lo;
    };
    auto noRawTags = [](GameObject& screen) {
        for (const engine::Text* t : screen.GetComponentsInChildren<engine::Text>(true))
            EXPECT_EQ(t->plainText().find("<sprite"), std::string::npos) << t->gameObject()->name() << ": " << t->plainText();
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance()->SetCurrentLanguage(l.language);
        GameObject* shown = nullptr;
        const std::string selector = std::string("selector-info-") + l.code;
        Image img = Draw("GuiLevelSelector", selector.c_str(), [&](GameObject& screen) {
            screen.GetComponent<GuiLevelSelector>()->ShowInfo(static_cast<int>(eMission::Arrive));
            shown = &screen;
        });
        ASSERT_NE(shown, nullptr);
        GuiModeInfo* popup = GameObject::FindObjectOfType<GuiModeInfo>();
        ASSERT_NE(popup, nullptr);
        GameObject* info = popup->gameObject();
        EXPECT_GT(spread(img, *info, "Panel/ModeImage"), 200) << "the mode's tile";
        noRawTags(*info);
        GuiManager::Instance()->DestroyAllGui();
        Frame();

        _missions->MissionInfo = {eMission::Arrive, 0};
        const std::string briefing = std::string("briefing-") + l.code;
        img = Draw("GuiTutorialMission", briefing.c_str(), [&](GameObject& screen) { shown = &screen; });
        EXPECT_GT(spread(img, *shown, "Panel/ModeIcon"), 200) << "the briefing's mode tile";
        noRawTags(*shown);
        GuiManager::Instance()->DestroyAllGui();
        Frame();

        _missions->CreateMission();
        const std::string result = std::string("result-") + l.code;
        img = Draw("GuiGameOver", result.c_str(), [&](GameObject& screen) { shown = &screen; });
        EXPECT_GT(spread(img, *shown, "Panel/IconWin"), 150) << "the medal";
        EXPECT_GT(spread(img, *shown, "Panel/TotalRow/Total"), 150) << "the coin before the total";
        noRawTags(*shown);
        GuiManager::Instance()->DestroyAllGui();
        Frame();
    }
}

// The speed-camera popup of a paying pass in a left-to-right and a right-to-left language: the
// speed, its unit, the title and the reward drawn on the pass colours, no raw tag.
TEST_F(MissionScreensScreenshot, SpeedCameraPopup) {
    struct Language {
        GameLanguages language;
        const char* code;
    } languages[] = {{GameLanguages::english, "en"}, {GameLanguages::arabic, "ar"}};
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance()->SetCurrentLanguage(l.language);
        GameObject* shown = nullptr;
        const std::string shot = std::string("speed-camera-") + l.code;
        const Image img = Draw("GuiNewSpeedRadar", shot.c_str(), [&](GameObject& screen) {
            screen.GetComponent<GuiSpeedRadar>()->setVelocity(231, 250, true);
            shown = &screen;
        });
        ASSERT_NE(shown, nullptr);
        auto rectOf = [&](const char* path) {
            engine::Transform* at = shown->transform()->Find(path);
            EXPECT_NE(at, nullptr) << path;
            if (!at) return UiRect{};
            // Canvas units to the window's pixels: the screen fills the window.
            const float scale = static_cast<float>(img.width) / RectTransform::Of(shown)->canvasRect().width;
            UiRect r = RectTransform::Of(at->gameObject())->canvasRect();
            r.x *= scale;
            r.y *= scale;
            r.width *= scale;
            r.height *= scale;
            return r;
        };
        auto bright = [&](const char* path) {
            const UiRect r = rectOf(path);
            return Bright(img, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                          static_cast<int>(r.y + r.height), 150);
        };
        const UiRect band = rectOf("Panel/GradientBG/Gradient");
        const glm::u8vec4 gold = At(img, static_cast<int>(band.x + band.width / 2), static_cast<int>(band.y + band.height / 2));
        EXPECT_TRUE(gold.r > 200 && gold.g > 150 && gold.b < 80) << "the pass colour on the band";
        EXPECT_GT(bright("Panel/GradientBG/Velocity"), 30) << "the speed";
        EXPECT_GT(bright("Panel/GradientBG/KmText"), 10) << "the unit";
        EXPECT_GT(bright("Panel/GradientBG/Title"), 10) << "the title";
        const UiRect reward = rectOf("Panel/GradientBG/TextReward");
        int goldGlyphs = 0;
        for (int y = static_cast<int>(reward.y); y < static_cast<int>(reward.y + reward.height); ++y)
            for (int x = static_cast<int>(reward.x); x < static_cast<int>(reward.x + reward.width); ++x) {
                const glm::u8vec4 p = At(img, x, y);
                goldGlyphs += (p.r > 200 && p.g > 160 && p.b < 120) ? 1 : 0;
            }
        EXPECT_GT(goldGlyphs, 20) << "the reward";
        for (const engine::Text* t : shown->GetComponentsInChildren<engine::Text>(true))
            EXPECT_EQ(t->plainText().find('<'), std::string::npos) << t->gameObject()->name();
        GuiManager::Instance()->DestroyAllGui();
        Frame();
    }
}

}  // namespace

namespace {

// The run as a free-ride event mission sees it: a car standing still, nothing else.
class StandingRun : public IMissionGame {
public:
    MissionScriptable* missions = nullptr;
    GameObject* car = nullptr;
    MissionScriptable* MissionManager() override { return missions; }
    GameObject* CarGameObject() override { return car; }
    float CarVelocity() override { return 0.0f; }
    std::optional<float> CarCollidedFactor() override { return std::nullopt; }
    void SetCarCollidedFactor(float) override {}
    Transform* MainCamera() override { return nullptr; }
    void ResetMissionScore() override {}
    void ManageIaCars(bool) override {}
    void AddReviveListener(IRevive&) override {}
    void RemoveReviveListener(IRevive&) override {}
    int HangTimeScore() override { return 35; }
};

}  // namespace

// The free-ride reward panel after a packaged bills run of seven bills, in English and in Arabic:
// the credited sum (700 for the bills and 35 of hang time) behind the panel's words, the coin and the
// way back to free ride.
TEST_F(MissionScreensScreenshot, FreeRideRewardPanel) {
    struct Case {
        GameLanguages language;
        const char* shot;
    };
    for (const Case& c : {Case{GameLanguages::english, "reward_en"}, Case{GameLanguages::arabic, "reward_ar"}}) {
        SCOPED_TRACE(c.shot);
        LanguageManager::Instance()->SetCurrentLanguage(c.language);
        StandingRun run;
        run.missions = _missions.get();
        run.car = GameObject::Create("Car");
        IMissionGame::SetInstance(&run);
        _missions->MissionInfo = {eMission::Bills, 0};
        _missions->CreateMission();
        auto* bills = dynamic_cast<MissionBills*>(_missions->MissionInstance());
        ASSERT_NE(bills, nullptr);
        bills->SetInitated(true);
        for (int i = 0; i < 7; ++i) bills->addBillCollected();
        for (int i = 0; i < 60 * 62 && !bills->Finished(); ++i) Frame();
        ASSERT_TRUE(bills->Finished());
        EXPECT_FLOAT_EQ(bills->TotalCoins(), 735.0f);

        GameObject* hud = Template::Instantiate(TemplateRef{"ui/IngameHud.json"});
        ASSERT_NE(hud, nullptr);
        Frame();
        GameMessenger::Broadcast(GameMessageType::RewardEventFreeRide);
        auto* panel = hud->GetComponentInChildren<RewardMissionFreeRide>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->Shown());
        const GameObject* line = nullptr;
        for (Text* text : panel->gameObject()->GetComponentsInChildren<Text>(true))
            if (text->gameObject()->name() == "Description") line = text->gameObject();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetComponent<Text>()->text, RewardMissionFreeRide::Description(eMission::Bills, 735.0f));
        if (c.language == GameLanguages::english) {
            EXPECT_NE(line->GetComponent<Text>()->text.find("735"), std::string::npos);
        }
        const Image img = DrawNow(c.shot);
        EXPECT_GT(Bright(img, 340, 300, 940, 440), 150) << "the line is drawn";
        EXPECT_TRUE(Near(At(img, 640, 240), {0x34, 0xC7, 0x59}, 30)) << "the way back to free ride";
        Object::DestroyImmediate(hud);
        _missions->DeActivateCurrentMission(true);
        Object::DestroyImmediate(run.car);
        IMissionGame::SetInstance(nullptr);
    }
}

// The free-ride access popups over the HUD, in English and in Arabic: the numbered points' popup
// naming the destination mode over its green start button, and the event points' popup with the
// drift picture, title and rules over its rewarded-video button.
TEST_F(MissionScreensScreenshot, FreeRideAccessPopups) {
    KvAdsSetup setup;
    setup.adverts.mode = AdvertSimulation::Mode::ShowFor;
    GameObject* adsObject = GameObject::Create("KvAds");
    adsObject->AddComponent<KvAds>(setup);
    struct Case {
        GameLanguages language;
        const char* numbered;
        const char* event;
    };
    for (const Case& c : {Case{GameLanguages::english, "access_en", "event_en"}, Case{GameLanguages::arabic, "access_ar", "event_ar"}}) {
        SCOPED_TRACE(c.numbered);
        LanguageManager::Instance()->SetCurrentLanguage(c.language);
        GameObject* hud = Template::Instantiate(TemplateRef{"ui/IngameHud.json"});
        ASSERT_NE(hud, nullptr);
        Frame();
        auto* numbered = hud->GetComponentInChildren<AccessMissionIngame>(true);
        ASSERT_NE(numbered, nullptr);
        numbered->SetMissionAccess(eMission::Arrive, 2);
        Image img = DrawNow(c.numbered);
        EXPECT_TRUE(Near(At(img, 500, 448), {0x34, 0xC7, 0x59}, 30)) << "the start button";
        EXPECT_GT(Bright(img, 400, 510, 880, 560), 40) << "the mode's name is drawn";
        numbered->DisableAccessMission();

        auto* event = hud->GetComponentInChildren<GuiAccessMissionFreeride>(true);
        ASSERT_NE(event, nullptr);
        event->SetMission(0, eMission::Drift);
        img = DrawNow(c.event);
        EXPECT_TRUE(Near(At(img, 800, 352), {0x34, 0xC7, 0x59}, 30)) << "the video button";
        EXPECT_GT(Bright(img, 310, 420, 970, 590), 80) << "the title and the rules are drawn";
        Object::DestroyImmediate(hud);
    }
    Object::DestroyImmediate(adsObject);
}
