/*
 * Checks what the mission panel shows when a run ends and how its revive offer reacts to adverts
 * and buttons. Each case opens a new probe mission and panel, writes the outcome into the probe,
 * then raises the offer or the finish through static IngameRevive calls. Results are read from the
 * parts of the panel that are active and from a counting listener registered beside it. The car
 * must be in the game state before the panel's first step, which binds it, and the outcome must be
 * set before the offer is raised.
 */
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReflection.h"
#include "missions/GuiMissionHud.h"
#include "missions/IReviveProgress.h"
#include "missions/IngameRevive.h"
#include "missions/Mission.h"
#include "platform/KvAds.h"
#include "tests/missions/MissionFixture.h"
#include "ui/LocalisationTypes.h"

namespace {

// A mission whose outcome and race standing the test sets.
class HudProbe : public Mission, public IRaceProgress {
public:
    static void Reflect(engine::TypeBuilder<HudProbe>& type) { type.template Inherit<Mission>(); }
    // Writes the outcome straight into the fields inherited from Mission, so a case reaches its
    // ending without playing the run. A timer of 0 stands for time up; finished without lost is a
    // win.
    void Set(float timer, bool finished, bool lost) {
        _timer = timer;
        _finished = finished;
        _lost = lost;
    }
    bool IACarsFinishRace() const override { return false; }
    int PlayerLaps() const override { return 0; }
    int MaxLaps() const override { return 3; }
    // The only part of the standing that the cases vary; laps and the rivals' finish stay fixed.
    int getPlayerPosition() const override { return position; }
    int position = 1;
};

// Counts what the revive offer tells its listeners.
class CountingListener : public IRevive {
public:
    void OnCheckRevive(bool, float, float) override {}
    void OnRevive() override { ++revives; }
    void OnSkipRevive() override { ++skips; }
    void OnMissionFinished() override {}
    int revives = 0, skips = 0;
};

class MissionHud : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::RegisterUiTypes();
        LocalisationTypes::Register();
        MissionsComponents::RegisterMission<HudProbe>("HudProbe");
        Configuration::Instance().SetTutorialState(eTutorialState::tutorialFinished);
        WriteCatalogue(3);
        // Adverts that "show" for a long time, so each test delivers the answer itself.
        KvAdsSetup setup;
        setup.adverts = {AdvertSimulation::Mode::ShowFor, 1000.0f};
        ads = engine::GameObject::Create("KvAds")->AddComponent<KvAds>(std::move(setup));
        car = engine::GameObject::Create("Car");
        revive.Init(RemoteReviveValues{});
        IngameRevive::AddReviveListener(&counter);
    }
    void TearDown() override {
        IngameRevive().Init(RemoteReviveValues{});
        MissionFixture::TearDown();
    }

    void WriteCatalogue(int races) {
        std::string error;
        // The number of races decides which one is the mode's last: with 3, race number 2 is last,
        // and the won-race test relies on that.
        catalogue = MissionScriptable::FromJson(CatalogueDocument({{"Race", races}, {"Checkpoint", 2}}), &error);
        ASSERT_TRUE(catalogue) << error;
        catalogue->LoadStates();
        game.missions = catalogue.get();
    }

    /// A running probe of `mode` number `number`, the car loaded with `damage`, and the panel open.
    void Open(eMission mode, int number, float damage = 0.0f) {
        // Looping tests call this once per case, so the mission left from the case before is
        // deactivated before a new one is made.
        catalogue->DeActivateCurrentMission(true);
        catalogue->MissionInfo = {mode, number};
        auto document = MissionDocument("Probe", "HudProbe", number, {});
        std::string error;
        auto templ = MissionTemplate::FromTemplate(engine::Template::FromJson("probe", document, &error));
        ASSERT_TRUE(templ) << error;
        // The cast is unchecked and holds only because the document built above names HudProbe as
        // the mission type.
        mission = static_cast<HudProbe*>(catalogue->instantiateMission(templ.get()));
        game.car = car;
        // In these tests 1 is a wreck, while 0.5 is damage the car survives.
        game.collidedFactor = damage;
        auto screen = engine::Template::Load("ui/GuiMission.json", &error);
        ASSERT_TRUE(screen) << error;
        hud = screen->Instantiate()->GetComponent<GuiMissionHud>();
        ASSERT_TRUE(hud);
        Step();  // the panel starts, registers and binds the loaded car
        ASSERT_TRUE(hud->Initialized());
    }

    // An unbound part reads as hidden, so a false result alone does not tell a missing part from
    // an inactive one.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

    IngameRevive revive;
    CountingListener counter;
    std::unique_ptr<MissionScriptable> catalogue;
    KvAds* ads = nullptr;
    engine::GameObject* car = nullptr;
    HudProbe* mission = nullptr;
    GuiMissionHud* hud = nullptr;
};

}  // namespace

TEST_F(MissionHud, TheTemplateBindsEveryPartAndTheOfferCountsDownToItsAdvert) {
    Open(eMission::Checkpoint, 0);
    for (const auto* part : {&hud->_containerWin, &hud->_timeisup, &hud->_destroyed, &hud->_carRaceLose,
                             &hud->_carRacePosition, &hud->_containerPosLastRace, &hud->_disableLastRace,
                             &hud->_continuePopup, &hud->_revivedPopUp, &hud->_wreckedImage, &hud->_timeUpImage})
        EXPECT_TRUE(*part);
    for (const auto* text : {&hud->_textDistance, &hud->_textPos, &hud->_sufixPos, &hud->_textPosLastRace,
                             &hud->_textLastRaceSufix, &hud->_completedText, &hud->_reviveDescription,
                             &hud->_secondsLeft})
        EXPECT_TRUE(*text);
    EXPECT_EQ(IngameRevive::Listeners().size(), 2u) << "the panel registered after the set-up";

    mission->Set(0, true, true);  // time up and wrecked together
    game.collidedFactor = 1.0f;
    // The 1 gives a count-down that is still running after 30 steps and has run out by 61.
    IngameRevive::CanRevive(true, 1, 10);
    EXPECT_TRUE(Shown(hud->_continuePopup));
    EXPECT_TRUE(Shown(hud->_timeUpImage)) << "time up wins over the wreck";
    EXPECT_FALSE(Shown(hud->_wreckedImage));
    EXPECT_FALSE(Shown(hud->_timeisup));
    Step(30);
    EXPECT_FALSE(hud->AdvertPending());
    Step(31);
    EXPECT_TRUE(hud->AdvertPending()) << "the count-down ran out and played the advert";
}

// The first answer to a requested advert settles the offer, and later ones change nothing: "false"
// then "true" gives one skip and no revive. With no request, even "true" followed by both presses
// of continue leaves both counts at 0.
TEST_F(MissionHud, AdvertAnswersActOnlyOnceAndOnlyForTheOffer) {
    const struct {
        const char* what;
        std::vector<std::string> answers;  // delivered in order after the player taps watch
        bool tapWatch;
        int revives, skips;
    } cases[] = {
        {"watched, then continue", {"true"}, true, 1, 0},
        {"not watched", {"false"}, true, 0, 1},
        {"a duplicate answer", {"true", "true"}, true, 1, 0},
        {"a duplicate refusal", {"false", "false"}, true, 0, 1},
        {"an answer nobody asked for", {"true"}, false, 0, 0},
        {"watched after a refusal", {"false", "true"}, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(eMission::Checkpoint, 0, 1.0f);
        // Assigning in place keeps the address that was registered as a listener while clearing
        // the counts of the case before.
        counter = {};
        mission->Set(3, true, true);
        IngameRevive::CanRevive(true, 5, 10);
        if (c.tapWatch) {
            hud->ButtonRevive();
            hud->ButtonRevive();  // a second tap asks nothing more
        }
        // Answers go directly to the advert component's result callback, with no step between
        // them, so duplicates arrive back to back.
        for (const std::string& answer : c.answers) ads->onAdRewardInterstitialClosedResult(answer);
        hud->ContinueButton();
        hud->ContinueButton();
        EXPECT_EQ(counter.revives, c.revives);
        EXPECT_EQ(counter.skips, c.skips);
        // The old panel goes before the next Open; otherwise two panels would be alive when the
        // next offer is raised.
        engine::Object::Destroy(hud->gameObject());
        Step();
    }
}

// With both causes present (timer 0, damage 1) the loss is shown as "destroyed", although the
// offer's own image favours time up. A race lost with 20 left on the timer and the car not wrecked
// shows the race label instead.
TEST_F(MissionHud, DecliningTheOfferShowsTheCauseOfTheLoss) {
    const struct {
        eMission mode;
        float timer, damage;
        const char* cause;  // which label shows
    } cases[] = {
        {eMission::Checkpoint, 0, 1, "destroyed"}, {eMission::Race, 20, 1, "destroyed"},
        {eMission::Race, 20, 0.5f, "race"},        {eMission::DragRace, 20, 0, "race"},
        {eMission::Checkpoint, 0, 0.5f, "timeisup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        Open(c.mode, 0, c.damage);
        mission->Set(c.timer, true, true);
        counter = {};
        IngameRevive::CanRevive(true, 5, 10);
        hud->GameOverButton();
        EXPECT_EQ(counter.skips, 1);
        EXPECT_FALSE(Shown(hud->_continuePopup));
        EXPECT_FALSE(Shown(hud->_containerWin));
        // Comparing all three labels with the one expected cause also proves that the other two
        // stay hidden.
        EXPECT_EQ(Shown(hud->_destroyed), std::string(c.cause) == "destroyed");
        EXPECT_EQ(Shown(hud->_carRaceLose), std::string(c.cause) == "race");
        EXPECT_EQ(Shown(hud->_timeisup), std::string(c.cause) == "timeisup");
        // If a count-down of 1 ends within 61 steps, one of 5 needs about 300, so 400 steps are
        // enough to reveal one left running.
        Step(400);  // the declined offer's count-down is stopped: no advert follows
        EXPECT_FALSE(hud->AdvertPending());
        engine::Object::Destroy(hud->gameObject());
        Step();
    }
}

// The last-race panel needs both conditions: race 2 of 0 to 2, and position 1. Race 2 finished
// second, or race 0 finished first, shows the ordinary standing and leaves the win container
// hidden.
TEST_F(MissionHud, AWonRaceShowsItsStandingUnlessTheModesLastRaceWasWon) {
    const struct {
        int number, position;
        bool lastRacePanel;
    } cases[] = {{0, 1, false}, {0, 2, false}, {2, 2, false}, {2, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "race " << c.number << " position " << c.position);
        Open(eMission::Race, c.number);
        mission->position = c.position;
        Step();  // the standing is read while the race runs
        mission->Set(10, true, false);
        // No case expects 4, so a panel that read the position too late would show a wrong number
        // in the text check below.
        mission->position = 4;  // after the finish the standing no longer changes what is shown
        Step();
        IngameRevive::MissionFInished();
        EXPECT_EQ(Shown(hud->_containerPosLastRace), c.lastRacePanel);
        EXPECT_EQ(Shown(hud->_carRacePosition), !c.lastRacePanel);
        EXPECT_EQ(Shown(hud->_containerWin), c.lastRacePanel);
        // The text is taken from whichever panel this case should display, since each has a
        // position label of its own.
        const auto& shown = c.lastRacePanel ? hud->_textPosLastRace : hud->_textPos;
        EXPECT_EQ(shown->text, std::to_string(c.position));
        engine::Object::Destroy(hud->gameObject());
        Step();
    }
}
