// The confirm dialogs and small popups on their shipped templates: what each answers its opener and
// when it closes. 3D buttons are pressed by touches at their screen positions; canvas buttons by the
// operations their templates bind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsManager.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/GuiBuyConfirm.h"
#include "ui/GuiConfirm.h"
#include "ui/GuiConfirmGeneric.h"
#include "ui/GuiExit.h"
#include "ui/GuiManager.h"
#include "ui/GuiNewContent.h"
#include "ui/GuiNoInternet.h"
#include "ui/GuiSelectLanguague.h"
#include "ui/LanguageManager.h"

namespace {

// These are file names under assets/ui as well as the names given to AddGui, so their spelling has
// to match both. A test that opens a further screen needs its name here, or its template is not
// copied.
const char* const kScreens[] = {"GuiConfirm",    "GuiConfirmGeneric", "GUIExit",           "GuiNoInternet",
                                "GuiNewContent", "GuiBuyConfirm",     "GuiSelectLanguague", "GuiSelectMode",
                                "GuiIngameLoading"};

// Opens real templates through a GuiManager and acts on them as a player would. The constructor
// copies the templates and the click sound into the test's assets folder and lists them before it
// makes the manager. Tests then open a screen by name, touch it through the camera and look at
// what is left open.
class DialogsTest : public testsupport::ScreensFixture {
protected:
    DialogsTest() {
        engine::PhysicsRegistration::Register();
        // The shipped templates, under the test's own assets folder.
        auto* list = Make<PrefabsList>("PrefabsList");
        for (const char* name : kScreens) list->Gui.push_back({Copy(std::string("ui/") + name + ".json")});
        Copy("sounds/ui_click.wav");
        camera = GuiCameraAt({0.0f, 0.0f, -5.0f});
        manager = Make<GuiManager>("GuiManager");
        Step();
    }

    // Copies one file from the source tree's assets to the same relative place in the test's
    // folder, creating the folders on the way. It returns the relative path, so a call can stand
    // directly in a list entry.
    std::string Copy(const std::string& path) {
        const std::filesystem::path from = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets" / path;
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        std::filesystem::copy_file(from, assets.Path() / path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    /// Opens `name` and returns its component T.
    template <class T> T* Open(const char* name) {
        engine::GameObject* screen = manager->AddGui(name);
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    static bool IsOpen(const char* name) {
        // A closed screen can still be found until its destruction is carried out, so one with a
        // destroy request already counts as closed.
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gui"))
            if (go->name() == name && !go->IsDestroyRequested()) return true;
        return false;
    }

    // Projects the object's position, not the middle of its bounds, with the same camera that the
    // constructor set up. The depth is dropped.
    glm::vec2 ScreenPointOf(const engine::GameObject& object) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(object.transform()->position());
        return {p.x, p.y};
    }

    /// A finger down on `from` and lifted on `to` (by default the same object), a frame each.
    void Touch(const engine::GameObject& from, const engine::GameObject* to = nullptr) {
        // Both points are worked out before the first frame, because the press may move, shrink or
        // destroy the objects.
        const glm::vec2 down = ScreenPointOf(from), up = ScreenPointOf(to ? *to : from);
        Inject([this, down] { input->InjectTouchDown(1, down); });
        Step();
        // The move is sent even when both points are equal, so a plain tap takes three frames:
        // down, move, up.
        Inject([this, up] { input->InjectTouchMove(1, up); });
        Step();
        Inject([this, up] { input->InjectTouchUp(1, up); });
        Step();
    }

    void BackKey() {
        Inject([this] { input->InjectKey(engine::Key::Escape, true); });
        Step();
        // The release matters: without it a second BackKey would not be a new press.
        Inject([this] { input->InjectKey(engine::Key::Escape, false); });
        Step();
    }

    engine::Camera* camera = nullptr;
    GuiManager* manager = nullptr;
};

// Opens a new dialog for each way of answering. Answers are collected in a vector rather than in a
// flag, so a second answer would show as an extra element.
TEST_F(DialogsTest, MessageDialogAnswersItsOpenerOnce) {
    enum class Ok { only, yesNo };
    enum class Act { ok, yes, no, backKey };
    struct Case {
        const char* what;
        Ok buttons;
        Act act;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"OK alone answers false", Ok::only, Act::ok, {false}},
        {"yes answers true", Ok::yesNo, Act::yes, {true}},
        {"no answers false", Ok::yesNo, Act::no, {false}},
        {"the back key answers false", Ok::yesNo, Act::backKey, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuiConfirm* dialog = Open<GuiConfirm>("GuiConfirm");
        ASSERT_NE(dialog, nullptr);
        std::vector<bool> answers;
        // The last argument selects the layout: true shows OK alone, false shows yes and no.
        dialog->SetValues("Sure?", [&answers](bool v) { answers.push_back(v); }, c.buttons == Ok::only);
        Step();
        EXPECT_EQ(dialog->_btnOk->activeSelf(), c.buttons == Ok::only);
        EXPECT_EQ(dialog->_btnYes->activeSelf(), c.buttons != Ok::only);
        EXPECT_EQ(dialog->_text->text(), "Sure?");
        switch (c.act) {
            case Act::ok: Touch(*dialog->_btnOk); break;
            case Act::yes: Touch(*dialog->_btnYes); break;
            case Act::no: Touch(*dialog->_btnNo); break;
            case Act::backKey: BackKey(); break;
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_FALSE(IsOpen("GuiConfirm"));
        // Nothing answers twice: a late back key and a second close find no dialog to answer.
        BackKey();
        EXPECT_EQ(answers, c.answers);
    }
}

TEST_F(DialogsTest, MessageDialogIgnoresATouchThatSlidesToAnotherButton) {
    GuiConfirm* dialog = Open<GuiConfirm>("GuiConfirm");
    ASSERT_NE(dialog, nullptr);
    int answers = 0;
    dialog->SetValues("Sure?", [&answers](bool) { ++answers; });
    Step();
    // Goes down on yes and lifts on no. Neither button saw the whole touch, so neither may answer
    // and the dialog has to stay.
    Touch(*dialog->_btnYes, dialog->_btnNo.Get());
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(IsOpen("GuiConfirm"));
}

TEST_F(DialogsTest, WaitingDialogIgnoresTheBackKeyForFiveSecondsThenShowsItsCloseButton) {
    for (const bool closeWithButton : {false, true}) {
        SCOPED_TRACE(closeWithButton ? "close button" : "back key");
        GuiConfirm* dialog = Open<GuiConfirm>("GuiConfirm");
        ASSERT_NE(dialog, nullptr);
        std::vector<bool> answers;
        dialog->SetValues("", [&answers](bool v) { answers.push_back(v); });
        // Takes the dialog that SetValues has just prepared into its waiting state. The callback
        // given above stays in force and receives the answer at the end.
        dialog->SetNoButtons("Please wait", true);
        Step();
        for (const auto* button : {&dialog->_btnYes, &dialog->_btnNo, &dialog->_btnOk, &dialog->_btnClose})
            EXPECT_FALSE((*button)->activeSelf());
        EXPECT_TRUE(dialog->_rot->activeSelf());
        // Four seconds at 60 frames a second, so the back key below falls inside the wait.
        Step(60 * 4);
        BackKey();
        EXPECT_TRUE(IsOpen("GuiConfirm")) << "the back key is not read while it waits";
        EXPECT_FALSE(dialog->_btnClose->activeSelf());
        // With the frames already run (1 + 240 + 2 for the back key) this makes 313, about 5.2 s:
        // just past the limit of five.
        Step(60 * 1 + 10);
        ASSERT_TRUE(dialog->_btnClose->activeSelf()) << "after five seconds";
        // Both ways out must give the same result, a single false.
        if (closeWithButton) Touch(*dialog->_btnClose);
        else BackKey();
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(IsOpen("GuiConfirm"));
    }
}

TEST_F(DialogsTest, SmallBackgroundMovesTheThreeButtonsUpByOne) {
    GuiConfirm* dialog = Open<GuiConfirm>("GuiConfirm");
    ASSERT_NE(dialog, nullptr);
    const auto y = [](const engine::Ref<engine::GameObject>& b) { return b->transform()->position().y; };
    // Read before the change, since the move is relative to where the template puts each button.
    // The close button is measured as well, to show that it stays where it is.
    const float ok = y(dialog->_btnOk), yes = y(dialog->_btnYes), no = y(dialog->_btnNo), close = y(dialog->_btnClose);
    dialog->SetBackground(true);
    EXPECT_FLOAT_EQ(y(dialog->_btnOk), ok + 1.0f);
    EXPECT_FLOAT_EQ(y(dialog->_btnYes), yes + 1.0f);
    EXPECT_FLOAT_EQ(y(dialog->_btnNo), no + 1.0f);
    EXPECT_FLOAT_EQ(y(dialog->_btnClose), close);
    EXPECT_TRUE(dialog->_bgSmall->activeSelf());
    EXPECT_FALSE(dialog->_bgBig->activeSelf());
    dialog->changeBtnYesText("Buy");
    EXPECT_EQ(dialog->_btnYes->GetComponentInChildren<engine::TextMesh>()->text(), "Buy");
}

TEST_F(DialogsTest, CoinPriceConfirmationShowsOneCurrencyAndOnlyYesBuys) {
    struct Case {
        const char* what;
        eCurrency currency;
        bool confirm;
        int purchases;
    };
    const Case cases[] = {
        {"gold, back key", eCurrency::coin2, false, 0},
        {"silver, yes", eCurrency::coin1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dialog = Open<GuiConfirmGeneric>("GuiConfirmGeneric");
        ASSERT_NE(dialog, nullptr);
        int purchases = 0;
        // The price goes in as a float and has to come out grouped in thousands and without
        // decimals: 12500.0f reads "12,500".
        dialog->SetValues([&purchases] { ++purchases; }, c.currency, 12500.0f, "text_buy_confirm");
        Step();
        // In this dialog coin2 is gold and coin1 silver; the icon and the text that are checked
        // follow from it.
        const bool gold = c.currency == eCurrency::coin2;
        EXPECT_EQ(dialog->goldCoinsObj->activeSelf(), gold);
        EXPECT_EQ(dialog->silverCoinsObj->activeSelf(), !gold);
        EXPECT_EQ((gold ? dialog->_goldText : dialog->_silverText)->text, "12,500");
        if (c.confirm) dialog->PressConfirm();
        else BackKey();
        Step();
        // The dialog has been closed by now, so the pointer is cleared and the remaining checks
        // use just the counter and the screen's name.
        dialog = nullptr;
        EXPECT_EQ(purchases, c.purchases);
        EXPECT_FALSE(IsOpen("GuiConfirmGeneric"));
    }
}

// Covers four ways out of the exit popup. The callback must receive one answer in each, even when
// two calls arrive in one frame or another popup lies on top.
TEST_F(DialogsTest, ExitPopupAnswersOnceAndClosesWhetherOrNotInFront) {
    enum class Act { confirm, close, backKey, backKeyBehindAnother };
    struct Case {
        const char* what;
        Act act;
        bool answer;
    };
    const Case cases[] = {
        {"confirm", Act::confirm, true},
        {"close button", Act::close, false},
        {"back key", Act::backKey, false},
        {"back key with a popup in front", Act::backKeyBehindAnother, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuiExit* popup = Open<GuiExit>("GUIExit");
        ASSERT_NE(popup, nullptr);
        std::vector<bool> answers;
        popup->SetValues([&answers](bool v) { answers.push_back(v); });
        if (c.act == Act::backKeyBehindAnother) {
            // Opened second, so it lies in front of the exit popup when the back key arrives.
            ASSERT_NE(manager->AddGui("GuiNoInternet"), nullptr);
        }
        Step();
        switch (c.act) {
            case Act::confirm:
                // The first call decides: the Close that follows finds the answer given, so the
                // result is one true and not true followed by false.
                popup->PressConfirm();
                popup->Close();  // a second tap in the same frame
                break;
            case Act::close: popup->Close(); break;
            case Act::backKey:
            case Act::backKeyBehindAnother: BackKey(); break;
        }
        Step();
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_FALSE(IsOpen("GUIExit"));
        EXPECT_FALSE(IsOpen("GuiNoInternet")) << "the back key closes every popup it reaches";
    }
}

TEST_F(DialogsTest, WhatsNewMainButtonRunsTheCallbackAndStaysOpen) {
    // Made before the popup opens, because opening already records an event.
    auto* analytics = Make<AnalyticsManager>("Analytics");
    analytics->SetAnalyticsCollectionEnabled(true);
    // Builds a new list of names from the service's records at each call, so it reflects the
    // moment it is called.
    const auto events = [analytics] {
        std::vector<std::string> names;
        for (const auto& r : analytics->service().Records()) names.push_back(r.name);
        return names;
    };
    GuiNewContent* popup = Open<GuiNewContent>("GuiNewContent");
    ASSERT_NE(popup, nullptr);
    int calls = 0;
    popup->SetCallback([&calls] { ++calls; });
    EXPECT_EQ(popup->GoToCar(), eCar::max);
    Step();
    // Runs the callback and leaves the popup open, whereas OnButtonPressedSection below closes it
    // without a second call. Both record the same "pressed" event.
    popup->OnButtonPressed();
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsOpen("GuiNewContent"));
    popup->OnButtonPressedSection();
    Step();
    EXPECT_FALSE(IsOpen("GuiNewContent"));
    // The comparison takes in the whole record, so it also shows that closing through the section
    // button reports no "closed" event.
    EXPECT_EQ(events(), (std::vector<std::string>{"features_popup_showed", "features_popup_pressed",
                                                  "features_popup_pressed"}));

    // Closed by the back key: reported as closed, once.
    ASSERT_NE(Open<GuiNewContent>("GuiNewContent"), nullptr);
    Step();
    BackKey();
    // The second press finds no popup. If it were reported too, the last two names would both be
    // "features_popup_closed" and the check below would fail.
    BackKey();
    EXPECT_FALSE(IsOpen("GuiNewContent"));
    // Kept in a variable, because the iterators below must come from one and the same vector and
    // events() returns a new one at each call.
    const std::vector<std::string> all = events();
    // Stops here if there are fewer than two names, as end() - 2 would then reach before the
    // start.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"features_popup_showed", "features_popup_closed"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogsTest, PriceDialogActsOnlyForATouchThatBeginsAndEndsOnOneButton) {
    struct Case {
        const char* what;
        const char* down;
        const char* up;
        int purchases;
        bool closes;
    };
    const Case cases[] = {
        {"yes", "BtnYes", "BtnYes", 1, true},
        {"begins on yes, ends on no", "BtnYes", "BtnNo", 0, false},
        {"no", "BtnNo", "BtnNo", 0, true},
        {"close", "BtnClose", "BtnClose", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dialog = Open<GuiBuyConfirm>("GuiBuyConfirm");
        ASSERT_NE(dialog, nullptr);
        int purchases = 0;
        dialog->SetValues(2500, eCurrency::coin2, [&purchases] { ++purchases; });
        Step();
        EXPECT_EQ(dialog->_textCoins->text(), "2,500");
        EXPECT_FALSE(dialog->_icoCoin1->activeSelf());
        EXPECT_TRUE(dialog->_icoCoin2->activeSelf());
        engine::GameObject* root = dialog->gameObject();
        // The buttons are looked up by their names under the dialog's root, so the names in the
        // table must match the template's objects.
        Touch(*root->transform()->Find(c.down)->gameObject(), root->transform()->Find(c.up)->gameObject());
        EXPECT_EQ(purchases, c.purchases);
        EXPECT_EQ(IsOpen("GuiBuyConfirm"), !c.closes);
        if (!c.closes) {
            // The slid touch left the dialog open. Closing it here checks the back key and also
            // keeps it from lying under the next case's dialog.
            BackKey();
            EXPECT_FALSE(IsOpen("GuiBuyConfirm")) << "the back key closes it without buying";
            EXPECT_EQ(purchases, 0);
        }
    }
}

TEST_F(DialogsTest, OlderPickerSetsTheLanguageAtOnceAndItsCloseButtonRestoresTheFirst) {
    auto* languages = Make<LanguageManager>("LanguageManager");
    Step();
    // Set before the picker opens: this is the language that the close button has to bring back.
    languages->SetCurrentLanguage(GameLanguages::english);
    auto* picker = Open<GuiSelectLanguague>("GuiSelectLanguague");
    ASSERT_NE(picker, nullptr);
    Step(3);
    const auto marker = [picker] {
        const engine::Vector3 p = picker->_shadow->transform()->localPosition();
        return glm::vec3(p.x, p.y, p.z);
    };
    // The marker takes the button's x and y but keeps a depth of its own, -0.25, so the button's z
    // is left out of the comparison.
    const auto at = [](const engine::Ref<engine::GameObject>& b) {
        const engine::Vector3 p = b->transform()->localPosition();
        return glm::vec3(p.x, p.y, -0.25f);
    };
    EXPECT_EQ(marker(), at(picker->_btnEn)) << "the marker starts on the current language";
    Touch(*picker->_btnAr);
    EXPECT_EQ(languages->GetCurrentLanguage(), GameLanguages::arabic);
    EXPECT_EQ(marker(), at(picker->_btnAr));
    // A second choice before closing separates "the first" from "the one before": the close button
    // must return to English, not to Arabic.
    Touch(*picker->_btnJa);
    EXPECT_EQ(languages->GetCurrentLanguage(), GameLanguages::japanese);
    Touch(*picker->_btnClose);
    EXPECT_EQ(languages->GetCurrentLanguage(), GameLanguages::english);
    EXPECT_FALSE(IsOpen("GuiSelectLanguague"));
}

}  // namespace

// Every button of the 3D dialogs shows a held press: the message and price dialogs' buttons dip in
// size and stay dark while held, the older picker's fade their face to the pressed one; all come
// back when the finger lifts.
TEST_F(DialogsTest, ThreeDimensionalButtonsShowAHeldPressAndComeBack) {
    struct Case {
        const char* screen;
        const char* button;
        // Decides which checks apply: a fading face is judged by its alpha, the others by their
        // size and the sum of their colour channels.
        bool fades;  // the face fades away instead of darkening and shrinking
    };
    const Case cases[] = {
        {"GuiConfirm", "BtnYes", false},
        {"GuiBuyConfirm", "BtnNo", false},
        {"GuiSelectLanguague", "BtnFr", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "/" + c.button);
        engine::GameObject* screen = manager->AddGui(c.screen);
        ASSERT_NE(screen, nullptr);
        Step();
        engine::GameObject* button = screen->transform()->Find(c.button)->gameObject();
        // The picker's buttons keep their resting face one level deeper, under "Idle".
        const char* facePath = c.fades ? "Idle/Face" : "Face";
        auto* face = button->transform()->Find(facePath)->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(face, nullptr);
        const engine::Color rest = face->color();
        // Taken while the button is at rest, so the lift point further down does not depend on how
        // the press changes the button.
        const glm::vec2 at = ScreenPointOf(*button);
        Down(at);
        // The size is checked early in the press, after 4 frames, and the colour only after 16
        // more, when the finger has been down for about a third of a second.
        for (int f = 0; f < 4; ++f) Step();
        if (!c.fades) {
            EXPECT_LT(button->transform()->localScale().x, 0.97f) << "the press dips its size";
        }
        for (int f = 0; f < 16; ++f) Step();
        if (c.fades) {
            EXPECT_LT(face->color().a, 0.2f) << "the face fades while the finger is on it";
        } else {
            EXPECT_LT(face->color().r + face->color().g + face->color().b, rest.r + rest.g + rest.b) << "darker";

        }
        // Lifted beside the button, so the screen itself does not act.
        Move(at + glm::vec2(0.0f, 400.0f));
        Up(at + glm::vec2(0.0f, 400.0f));
        // Half a second for the face and the size to return; the checks below therefore allow only
        // small tolerances.
        for (int f = 0; f < 30; ++f) Step();
        EXPECT_NEAR(face->color().a, rest.a, 0.02f);
        EXPECT_NEAR(face->color().r, rest.r, 0.02f);
        EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 0.01f);
        // The press was let go beside the button, so the screen is still open and has to be
        // removed before the next case opens its own.
        manager->DestroyGui(screen);
        Step();
    }
}
