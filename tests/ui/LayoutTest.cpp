/*
 * Checks the components that adapt the interface to the screen, the platform and the scene. Most
 * tests first set the surroundings, such as the screen size, the current platform or the active
 * scene, then add a component and compare the transforms, the field of view or the active flags of
 * its objects. Some components act as soon as they are added or activated, others need frames,
 * which is why only some tests call Step(). Where a pure function does the sum, it is also tested
 * directly with a table of cases.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/EnableByPlatform.h"
#include "ui/FitViewport.h"
#include "ui/FixSizeForResolution.h"
#include "ui/GuiCityPosition.h"
#include "ui/GuiManager.h"
#include "ui/ObjectsMenuManager.h"
#include "ui/ScaleObjectUI.h"
#include "ui/ScreenRatio.h"

namespace {

/// Stands in for the garage module's main-menu screen, which the wide-screen fix looks for.
class GuiCarSelection : public engine::Component {};

class LayoutTest : public testsupport::ScreensFixture {
protected:
    LayoutTest() { engine::TypeRegistry::Register<GuiCarSelection>("GuiCarSelection"); }
    // The platform is static state that outlives the fixture. Restoring it in the destructor also
    // covers a test that stops early at a failed assertion.
    ~LayoutTest() override { EnableByPlatform::SetCurrentPlatform(RuntimePlatform::LinuxEditor); }
};

// 2340 / 1080 is about 2.17 and counts as 2, while a portrait screen gives 0. A height of zero or
// less also gives 0 instead of being divided by.
TEST_F(LayoutTest, ScreenQuotientDropsTheFraction) {
    const std::tuple<int, int, int> cases[] = {
        {1920, 1080, 1}, {2340, 1080, 2}, {2400, 1080, 2}, {3240, 1080, 3}, {1080, 1920, 0}, {800, 0, 0}, {800, -5, 0}};
    for (const auto& [w, h, quotient] : cases) EXPECT_EQ(ScreenRatioQuotient(w, h), quotient) << w << "x" << h;
}

TEST_F(LayoutTest, WideScreensShrinkScaledObjectsOnce) {
    const std::tuple<int, int, float> cases[] = {{1920, 1080, 1.0f}, {2400, 1080, 0.9f}, {3240, 1080, 0.6f}};
    for (const auto& [w, h, scale] : cases) {
        SCOPED_TRACE(w);
        // The screen size has to be set before the component is added, because the scale is
        // checked straight after AddComponent, with no frame between.
        input->SetScreen(w, h);
        engine::GameObject* go = engine::GameObject::Create("Panel");
        go->transform()->SetLocalScale(engine::Vector3(2.0f));
        go->AddComponent<ScaleObjectUI>();
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f * scale);
        // Scaling a second time would show here: at 2400 pixels the scale is 2 * 0.9 = 1.8, and
        // another pass would make it 1.62.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, 2.0f * scale) << "enabling again does not scale again";
    }
}

TEST_F(LayoutTest, MenuButtonsMoveOnlyOnScreensTwiceAsWideUnderAMenuScreen) {
    struct Case {
        int width;
        bool underMenu;
        bool moved;
    };
    // Both conditions are needed: 1920 / 1080 has quotient 1 and fails on width, and the last case
    // is wide enough but has no menu screen above the holder.
    const Case cases[] = {{1920, true, false}, {2340, true, true}, {2340, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        input->SetScreen(c.width, 1080);
        engine::GameObject* menu = engine::GameObject::Create("Menu");
        if (c.underMenu) menu->AddComponent<GuiCarSelection>();
        engine::GameObject* holder = engine::GameObject::Create("Fix", menu->transform());
        engine::GameObject* left = engine::GameObject::Create("Left");
        engine::GameObject* right = engine::GameObject::Create("Right");
        engine::GameObject* down = engine::GameObject::Create("Down");
        auto* fix = holder->AddComponent<FixSizeForResolution>();
        // Each offset is a distance, and the field decides the direction: left buttons move
        // towards +x, right buttons towards -x and the lower objects towards -y.
        fix->_buttonLeft = {left, 0.5f};
        fix->_buttonRight = {right, 0.25f};
        fix->_objectsDown = {{down, 2.0f}};
        Step();
        const float k = c.moved ? 1.0f : 0.0f;
        EXPECT_EQ(left->transform()->position(), engine::Vector3(0.5f * k, 0.0f, 0.0f));
        EXPECT_EQ(right->transform()->position(), engine::Vector3(-0.25f * k, 0.0f, 0.0f));
        EXPECT_EQ(down->transform()->position(), engine::Vector3(0.0f, -2.0f * k, 0.0f));
        // The holder is a child of the menu and goes with it. The Step() that follows lets the
        // frame carry out the destroys before the next case builds its objects.
        for (engine::GameObject* go : {menu, left, right, down}) engine::Object::Destroy(go);
        Step();
    }
}

// ScaleAndCrop divides the virtual ratio by the real one: 1.778 / 2 is about 0.889. ScaleToFit
// does so only on screens narrower than the virtual ratio, so 1.5 gives about 1.185 and 2 leaves
// the view at 1. An aspect of zero gives 1 rather than a division by zero.
TEST_F(LayoutTest, ViewportScaleByMode) {
    using Mode = FitViewport::ScaleMode;
    const float virtualRatio = 16.0f / 9.0f;
    const std::tuple<Mode, float, float> cases[] = {
        {Mode::StretchToFill, 2.0f, 1.0f},
        {Mode::ScaleAndCrop, 2.0f, virtualRatio / 2.0f},
        {Mode::ScaleAndCrop, 1.5f, virtualRatio / 1.5f},
        {Mode::ScaleToFit, 2.0f, 1.0f},  // wider than the virtual ratio: unchanged
        {Mode::ScaleToFit, 1.5f, virtualRatio / 1.5f},
        {Mode::ScaleAndCrop, 0.0f, 1.0f},
    };
    for (const auto& [mode, aspect, scale] : cases)
        EXPECT_FLOAT_EQ(FitViewport::ViewScale(mode, virtualRatio, aspect), scale) << static_cast<int>(mode) << " " << aspect;

    // 1200 x 800 is an aspect of 1.5, so the component should widen the field of view from 60 to
    // about 71.1 degrees.
    input->SetScreen(1200, 800);
    engine::Camera* camera = GuiCameraAt({0.0f, 0.0f, 0.0f});
    camera->SetFieldOfView(60.0f);
    auto* fit = camera->gameObject()->AddComponent<FitViewport>();
    fit->scaleMode = Mode::ScaleToFit;
    Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f * virtualRatio / 1.5f);
}

TEST_F(LayoutTest, PlatformListsPickTheRunningPlatformsRecord) {
    engine::GameObject* androidOnly = engine::GameObject::Create("StoreButton");
    engine::GameObject* phoneOnly = engine::GameObject::Create("RestoreButton");
    engine::GameObject* everywhere = engine::GameObject::Create("Play");
    auto* lists = Make<EnableByPlatform>("Platforms");
    // The order of the records matters. On Android the second object is named by a false record
    // and then by a true one, and the earlier record decides, so it stays hidden. An object
    // without a record for the platform is shown, as with both objects under LinuxEditor.
    // WindowsEditor gives the same answers as IPhonePlayer.
    lists->platformManageActivation = {{RuntimePlatform::IPhonePlayer, false, {androidOnly}},
                                       {RuntimePlatform::Android, false, {phoneOnly}},
                                       {RuntimePlatform::Android, true, {androidOnly, phoneOnly}}};
    struct Case {
        RuntimePlatform platform;
        bool androidOnlyShown, phoneOnlyShown;
    };
    const Case cases[] = {{RuntimePlatform::Android, true, false},
                          {RuntimePlatform::IPhonePlayer, false, true},
                          {RuntimePlatform::WindowsEditor, false, true},
                          {RuntimePlatform::LinuxEditor, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // Both objects start each case active, so one hidden in an earlier case cannot make a
        // later check pass by itself.
        for (engine::GameObject* go : {androidOnly, phoneOnly}) go->SetActive(true);
        EnableByPlatform::SetCurrentPlatform(c.platform);
        EXPECT_EQ(lists->MustEnableForPlatform(androidOnly), c.androidOnlyShown);
        EXPECT_EQ(lists->MustEnableForPlatform(phoneOnly), c.phoneOnlyShown);
        EXPECT_TRUE(lists->MustEnableForPlatform(everywhere));
        lists->Check_Plataform();
        EXPECT_EQ(androidOnly->activeSelf(), c.androidOnlyShown);
        EXPECT_EQ(phoneOnly->activeSelf(), c.phoneOnlyShown);
    }
}

TEST_F(LayoutTest, CityScreenStandsInFrontOfTheCameraOneSecondAfterItAppears) {
    GuiCameraAt({0.0f, 1000.0f, -5.0f});
    Make<GuiManager>("GuiManager");
    engine::GameObject* screen = engine::GameObject::Create("CityScreen");
    screen->AddComponent<GuiCityPosition>();
    // The two steps bracket the delay: after 55 frames the screen has not moved, and by frame 65
    // it stands 10 units ahead of the camera, at z = -5 + 10 = 5, with the camera's x and y.
    Step(55);
    EXPECT_EQ(screen->transform()->position(), engine::Vector3(0.0f));
    Step(10);
    EXPECT_EQ(screen->transform()->position(), engine::Vector3(0.0f, 1000.0f, 5.0f));
}

TEST_F(LayoutTest, MenuOnlyObjectsShowOnlyInTheMenuScene) {
    for (const auto& [scene, shown] : {std::pair{"SceneMenu", true}, std::pair{"SceneInGame", false}}) {
        SCOPED_TRACE(scene);
        engine::SceneManager& scenes = engine::SceneManager::Instance();
        ASSERT_TRUE(scenes.SetActiveScene(scenes.CreateScene(scene)));
        engine::GameObject* car = engine::GameObject::Create("Car");
        // The car stays inactive until the list is filled, because the component acts on
        // activation and would otherwise find no objects.
        car->SetActive(false);
        engine::GameObject* turntable = engine::GameObject::Create("Turntable", car->transform());
        // The turntable starts in the opposite of the expected state, so the check passes only if
        // the component really switches it.
        turntable->SetActive(!shown);
        car->AddComponent<ObjectsMenuManager>()->_ObjectList = {turntable};
        car->SetActive(true);
        EXPECT_EQ(turntable->activeSelf(), shown);
    }
}

}  // namespace
