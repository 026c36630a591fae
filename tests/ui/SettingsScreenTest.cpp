// The settings screen on its shipped templates: the submenu it opens on, the canvas match on narrow
// screens, the sound, music and volume choices stored at once, the language grid and a language
// change re-applying the menu, and the consent popup's two answers. Entries are pressed through
// their own press operation (the end-to-end test taps them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/PrivacyManager.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/ButtonClickEvent.h"
#include "ui/ConfigItemSelectable.h"
#include "ui/EnableConfigItem.h"
#include "ui/GuiConfigPopUpGDPR.h"
#include "ui/GuiConfiguration.h"
#include "ui/GuiLanguageConfigMenu.h"
#include "ui/GuiManager.h"
#include "ui/GuiSDConfigMenu.h"
#include "ui/LanguageConfigItem.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageText.h"
#include "ui/LocalisationTypes.h"

namespace {

// Runs the settings screen on copies of the shipped templates in the fixture's asset folder, with
// one GuiManager and one LanguageManager set to English. Tests call Open, reach the menu entries
// by index through Entry, and read the results from the screen's own fields.
class SettingsScreen : public testsupport::ScreensFixture {
protected:
    SettingsScreen() {
        LocalisationTypes::Register();
        auto* list = Make<PrefabsList>("PrefabsList");
        // Copy hands back the relative path it was given, so one call both places the template and
        // names it in the list.
        list->Gui.push_back({Copy("ui/GuiConfiguration.json")});
        // Stand-ins for the screens the back key returns to.
        for (const char* name : {"GuiLevelSelector", "Remembered", "Behind"})
            list->Gui.push_back({Write(std::string("gui/") + name + ".json",
                                       std::string(R"({"name": ")") + name + R"(", "tag": "Gui", "components": []})")});
        // The submenus and the popup are copied but not listed, since the tests reach them only
        // through the settings screen itself.
        for (const char* sub : {"ConfigSoundDisplay", "ConfigControls", "ConfigLanguage", "ConfigAbout", "ConfigPopUpGDPR"})
            Copy(std::string("ui/") + sub + ".json");
        Copy("sounds/ui_click.wav");
        // Only these three language files are present, although the language grid has 17 entries,
        // so a test that switches to another language has to add its code here.
        for (const char* code : {"en", "es", "ar"}) Copy(std::string("languages/") + code + ".xml");
        GuiCameraAt({0.0f, 0.0f, -5.0f});
        manager = Make<GuiManager>("GuiManager");
        languages = Make<LanguageManager>("Languages");
        // The files must already be copied when the resources load, and the language is chosen
        // after that. The texts expected later assume English as the starting point.
        languages->LoadResources();
        languages->SetCurrentLanguage(GameLanguages::english);
        input->SetScreen(1280, 720);
        Step();
    }

    // Mirrors a file from the source tree's assets at the same relative path, creating its folders
    // and overwriting an earlier copy. copy_file throws when the source is missing, so an asset
    // that was renamed or removed stops the fixture instead of giving a half-built screen.
    std::string Copy(const std::string& path) {
        const std::filesystem::path from = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" / path;
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        std::filesystem::copy_file(from, assets.Path() / path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    // Gives the new screen two frames before it is used. The result is null if the manager opens
    // nothing or the template carries no GuiConfiguration.
    GuiConfiguration* Open() {
        engine::GameObject* screen = manager->AddGui("GuiConfiguration");
        Step(2);
        return screen ? screen->GetComponent<GuiConfiguration>() : nullptr;
    }

    // Press and release go into separate frames, so the key is seen going down before it comes up.
    // The two frames after the release let the resulting screen change settle.
    void BackKey() {
        Inject([this] { input->InjectKey(engine::kBackKey, true); });
        Step();
        Inject([this] { input->InjectKey(engine::kBackKey, false); });
        Step(2);
    }
    static bool IsOpen(const char* name) {
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gui"))
            if (go->name() == name && !go->IsDestroyRequested()) return true;
        return false;
    }

    // Indexes follow the template's order, as the tests use it: 0 sound and display, 1 controls, 2
    // language, 3 about, 4 game services. An index past the end throws from at().
    static ConfigItemSelectable* Entry(GuiConfiguration& screen, std::size_t i) {
        return screen._buttonEvents.at(i)->_buttonSelectable.Get();
    }

    GuiManager* manager = nullptr;
    LanguageManager* languages = nullptr;
};

TEST_F(SettingsScreen, OpensOnSoundAndDisplayWithTheFirstEntrySelected) {
    GuiConfiguration* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The fixed indexes used below, up to 4, rely on this count.
    ASSERT_EQ(screen->_buttonEvents.size(), 5u);
    ASSERT_NE(screen->CurrentSubMenu(), nullptr);
    EXPECT_EQ(screen->CurrentSubMenu()->SubMenuType(), ConfigSubMenuType::SoundDisplay);
    for (std::size_t i = 0; i < screen->_buttonEvents.size(); ++i) EXPECT_EQ(Entry(*screen, i)->Selected(), i == 0) << i;
    // Another entry: it alone is selected and its submenu replaces the open one, sliding in.
    Entry(*screen, 1)->OnButtonPressed();
    Step();
    EXPECT_EQ(screen->CurrentSubMenu()->SubMenuType(), ConfigSubMenuType::Controls);
    EXPECT_FALSE(Entry(*screen, 0)->Selected());
    EXPECT_TRUE(Entry(*screen, 1)->Selected());
    EXPECT_EQ(screen->_subMenuHolder->transform()->childCount(), 1) << "one submenu at a time";
    // The game-services entry has no submenu here: the open one stays.
    Entry(*screen, 4)->OnButtonPressed();
    Step();
    ASSERT_NE(screen->CurrentSubMenu(), nullptr);
    EXPECT_EQ(screen->CurrentSubMenu()->SubMenuType(), ConfigSubMenuType::Controls);
}

// The match depends on the shape, not the pixel count: 1024x768 and 2048x1536 are both 4:3 and
// give 0, while 1280x720 is 16:9 and gives 0.5 although it has fewer pixels than the largest case.
TEST_F(SettingsScreen, NarrowScreensMatchTheWidth) {
    const struct {
        int width, height;
        float match;
    } cases[] = {{1024, 768, 0.0f}, {1280, 720, 0.5f}, {2048, 1536, 0.0f}};
    for (const auto& c : cases) {
        // The size is set before the screen opens, and each case opens a new screen, so the value
        // read is the one chosen for this size.
        input->SetScreen(c.width, c.height);
        GuiConfiguration* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(screen->_canvasScaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        manager->DestroyAllGui();
        Step();
    }
}

TEST_F(SettingsScreen, MusicAndSoundChoicesAreStoredAtOnce) {
    // Configuration is one shared instance, so both switches are set explicitly before the menu
    // opens. Otherwise the entry selected at first would depend on what ran earlier.
    Configuration::Instance().setSound(true);
    Configuration::Instance().setMusic(true);
    GuiConfiguration* screen = Open();
    auto* menu = dynamic_cast<GuiSDConfigMenu*>(screen->CurrentSubMenu());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->_musicEnableSelect.size(), 2u);
    EnableConfigItem* on = menu->_musicEnableSelect[0].Get();
    // Index 0 is the "on" entry and index 1 the "off" entry. The assertion on _enable confirms
    // this for the music pair, and the sound pair below is used in the same order.
    EnableConfigItem* off = menu->_musicEnableSelect[1].Get();
    ASSERT_TRUE(on->_enable);
    EXPECT_TRUE(on->Selected());
    // No frame runs between the press and the checks, so the press itself has to store the choice
    // and move the selection.
    off->OnButtonPressed();
    EXPECT_FALSE(Configuration::Instance().getMusic());
    EXPECT_TRUE(Configuration::Instance().getSound()) << "the other switch is left alone";
    EXPECT_TRUE(off->Selected());
    EXPECT_FALSE(on->Selected());
    menu->_soundEnableSelect[1]->OnButtonPressed();
    EXPECT_FALSE(Configuration::Instance().getSound());
}

// The label puts the percent sign first and rounds any part of a percent up: 0.755 is 75.5 percent
// and shows %76, and 0.001 is 0.1 percent and shows %1, so only a true zero reads %0.
TEST_F(SettingsScreen, TheVolumeLabelAndTheStoredVolume) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0.7f, "%70"}, {0.755f, "%76"}, {1.0f, "%100"}, {0.0f, "%0"}, {0.001f, "%1"}, {0.29f, "%29"}};
    for (const auto& c : cases) EXPECT_EQ(GuiSDConfigMenu::VolumeText(c.value), c.shown) << c.value;
    GuiConfiguration* screen = Open();
    auto* menu = dynamic_cast<GuiSDConfigMenu*>(screen->CurrentSubMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->_sliderVolume->value(), 1.0f) << "no stored volume reads 1";
    // Label and preference must both change inside this call, as no frame follows. The preference
    // keeps the exact 0.755, not the 0.76 that the label suggests.
    menu->_sliderVolume->SetValue(0.755f);
    EXPECT_EQ(menu->_sliderVolumeText->text, "%76");
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("volume_level", 1.0f), 0.755f);
}

TEST_F(SettingsScreen, TheLanguageGridForSomeColumnCounts) {
    // With a gap of 10, entries sit 210 apart across and 60 apart down. Three columns are 3 * 200
    // + 2 * 10 = 620 wide, and six rows are 6 * 50 + 5 * 10 = 350 high.
    const glm::vec2 item{200.0f, 50.0f};
    const struct {
        int columns;
        glm::vec2 content;
        // Positions start at minus half the content width and go down from 0. With three columns
        // the 17th entry has index 16, so row 5 and column 1: x = -310 + 210 = -100 and y = -5 *
        // 60 = -300.
        glm::vec2 first, last;  // where the 1st and the 17th entry go
    } cases[] = {
        {3, {620.0f, 350.0f}, {-310.0f, 0.0f}, {-100.0f, -300.0f}},  // 5 rows of 3 and a sixth with two
        {4, {830.0f, 290.0f}, {-415.0f, 0.0f}, {-415.0f, -240.0f}},  // the 17th alone on a fifth row
        {1, {200.0f, 1070.0f}, {-100.0f, 0.0f}, {-100.0f, -960.0f}},
        // No columns: every entry starts a row of its own, and nothing divides by 0.
        {0, {-10.0f, 50.0f}, {5.0f, -60.0f}, {5.0f, -1020.0f}},
    };
    for (const auto& c : cases) {
        const GuiLanguageConfigMenu::Grid grid = GuiLanguageConfigMenu::Layout(17, c.columns, item, 10.0f);
        ASSERT_EQ(grid.positions.size(), 17u);
        EXPECT_EQ(grid.contentSize, c.content) << c.columns;
        EXPECT_EQ(grid.positions.back(), c.last) << c.columns;
        EXPECT_EQ(grid.positions.front(), c.first) << c.columns;
    }
    // Names are written in their own language, and the end marker Max gives an empty string
    // instead of reading past the names.
    EXPECT_EQ(GuiLanguageConfigMenu::GetLanguageText(eLanguage::Es), "Español");
    EXPECT_EQ(GuiLanguageConfigMenu::GetLanguageText(eLanguage::Max), "");
}

TEST_F(SettingsScreen, ALanguageChoiceReappliesTheMenuAtOnce) {
    GuiConfiguration* screen = Open();
    Entry(*screen, 2)->OnButtonPressed();
    Step();
    auto* menu = dynamic_cast<GuiLanguageConfigMenu*>(screen->CurrentSubMenu());
    ASSERT_NE(menu, nullptr);
    // Guards the fixed indexes below: 0 is English, 1 Spanish and 7 Arabic.
    ASSERT_EQ(menu->Items().size(), 17u);
    EXPECT_TRUE(menu->Items()[0]->Selected()) << "English is the current language";
    EXPECT_EQ(menu->Items()[7]->textSelection->text, "العَرَبِيَّة");
    // Everything checked after this press happens without a frame in between: the language, the
    // texts of the open menu and the selection.
    menu->Items()[1]->OnButtonPressed();  // Español
    EXPECT_EQ(languages->GetCurrentLanguage(), GameLanguages::spanish);
    // This is the controls entry, whose submenu is not open, so the change has to reach the whole
    // menu and not just the language page.
    EXPECT_EQ(screen->_buttonEvents[1]->_languageText->gameObject()->GetComponent<engine::Text>()->text, "Controles");
    EXPECT_EQ(menu->_textCurrentLang->text, "Idioma actual: <color=#FECE00>Español</color>");
    EXPECT_FALSE(menu->Items()[0]->Selected());
    EXPECT_TRUE(menu->Items()[1]->Selected());
}

TEST_F(SettingsScreen, TheConsentPopupRefusesOrRevokes) {
    int closed = 0;
    // Counts requests to close the application instead of acting on them. The lambda holds the
    // local counter by reference, so the hooks are reset at the end of the test, before the
    // counter goes away.
    PrivacyManager::Services().closeApp = [&closed] { ++closed; };
    Make<PrivacyManager>("Privacy");
    // Refusing comes first because the counter runs across both rounds: it must still be 0 after
    // the refusal and be 1 after the revocation.
    for (const bool revoke : {false, true}) {
        PrivacyManager::ChangePrivacyConsentStatus(PrivacyConsentStatus::GDPR_accepted);
        GuiConfiguration* screen = Open();
        Entry(*screen, 3)->OnButtonPressed();
        Step();
        ASSERT_NE(screen->CurrentSubMenu(), nullptr);
        // The path depends on the template's object names and on the "(Clone)" suffix of the
        // instantiated submenu, so renaming any of them breaks this lookup.
        engine::GameObject* review = engine::GameObject::Find("GuiConfiguration/Holder/ConfigAbout(Clone)/BtnConsent");
        ASSERT_NE(review, nullptr);
        EXPECT_TRUE(review->activeSelf()) << "consent was given: it can be reviewed";
        review->GetComponent<engine::Button>()->Press();
        auto* popup = dynamic_cast<GuiConfigPopUpGDPR*>(screen->CurrentPopUp());
        ASSERT_NE(popup, nullptr);
        // The popup asks about withdrawing consent, so accepting it revokes the consent and closes
        // the application, while refusing keeps the consent as it was.
        if (revoke) popup->ButtonAccept();
        else popup->ButtonRefuse();
        Step();
        EXPECT_EQ(PrivacyManager::IsConsentAccepted(), !revoke);
        EXPECT_EQ(closed, revoke ? 1 : 0);
        EXPECT_EQ(screen->CurrentPopUp(), nullptr) << "the popup closed";
        manager->DestroyAllGui();
        Step();
    }
    PrivacyManager::Services() = {};
}

TEST_F(SettingsScreen, TheBackKeyClosesThePopupThenLeavesByTheScene) {
    // In the menu: back to the remembered screen, which replaces every open one.
    manager->SetLastGui("Remembered");
    ASSERT_NE(manager->ChangeGui("GuiConfiguration"), nullptr);
    Step(2);
    auto* screen = engine::GameObject::FindObjectOfType<GuiConfiguration>();
    ASSERT_NE(screen, nullptr);
    // The popup is requested directly on the screen, which skips the about page and its button.
    screen->OnPopUpShowRequest(ConfigPopupType::GDPRReview, {});
    Step();
    BackKey();
    EXPECT_TRUE(IsOpen("GuiConfiguration")) << "the back key first closes the popup only";
    EXPECT_EQ(screen->CurrentPopUp(), nullptr);
    BackKey();
    EXPECT_FALSE(IsOpen("GuiConfiguration"));
    EXPECT_TRUE(IsOpen("Remembered"));

    // In the missions scene: the level selector opens and the screens behind stay where they are.
    manager->DestroyAllGui();
    Step();
    // The way back depends on the active scene. With this name active the back key opens the level
    // selector on top of the others, even though "Remembered" was set as the last screen earlier.
    engine::Scene& missions = engine::SceneManager::Instance().CreateScene("SceneMissions");
    ASSERT_TRUE(engine::SceneManager::Instance().SetActiveScene(missions));
    ASSERT_NE(manager->AddGui("Behind"), nullptr);
    ASSERT_NE(manager->AddGui("GuiConfiguration"), nullptr);
    Step(2);
    BackKey();
    EXPECT_FALSE(IsOpen("GuiConfiguration"));
    EXPECT_TRUE(IsOpen("GuiLevelSelector"));
    EXPECT_TRUE(IsOpen("Behind"));
    EXPECT_FALSE(IsOpen("Remembered"));
}

TEST_F(SettingsScreen, TheLastMatchingPopupStaysOpen) {
    // FLAGS is a placeholder replaced by a number, so that one template text can yield popups with
    // different type masks.
    const std::string popup = R"({"name": "P", "components": [{"type": "RectTransform", "fields": {}},
        {"type": "GuiConfigPopUpGDPR", "fields": {"_typePopUp": FLAGS}}]})";
    auto with = [&](int flags) {
        std::string text = popup;
        text.replace(text.find("FLAGS"), 5, std::to_string(flags));
        return text;
    };
    GuiConfiguration* screen = Open();
    // The masks are 129, 2 and 128: the first and the last share bit 128, the middle one lacks it.
    // List order matters, because the last match is the one that must remain.
    screen->_popUpsIndex = {{Write("ui/A.json", with(128 | 1))}, {Write("ui/B.json", with(2))},
                            {Write("ui/C.json", with(128))}};
    screen->OnPopUpShowRequest(ConfigPopupType::GDPRReview, {});
    Step();
    ASSERT_NE(screen->CurrentPopUp(), nullptr);
    EXPECT_EQ(screen->CurrentPopUp()->TypePopUp(), 128);
    int open = 0;
    // Popups already marked for destruction may still be found, so only the others count. Without
    // this the replaced first match could be mistaken for a second open popup.
    for (auto* p : engine::GameObject::FindObjectsOfType<GuiConfigPopUpGDPR>()) open += p->gameObject()->IsDestroyRequested() ? 0 : 1;
    EXPECT_EQ(open, 1);
}

}  // namespace
