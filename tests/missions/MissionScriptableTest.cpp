/*
 * Exercises the mission catalogue against small catalogues built in memory, with the template
 * files written as assets just before each one is parsed. Make is the entry point of the tests
 * that need a valid catalogue: it writes the templates, parses the document, loads the states and
 * publishes the result through game.missions. The tests then drive the public calls and read the
 * outcome from the catalogue, from MissionsData or from Configuration. Those two, PlayerPrefs and
 * the car and clock hooks of MissionScriptable are reached statically and outlive a single
 * catalogue, so tests compare counters with an earlier reading and put the hooks back when done.
 */
#include <set>
#include <utility>

#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "missions/Mission.h"
#include "tests/missions/MissionFixture.h"

namespace {

class Catalogue : public MissionFixture {
protected:
    /// A catalogue of the given modes, each mission template written as "m/<Mode><n>".
    std::unique_ptr<MissionScriptable> Make(const std::vector<std::pair<std::string, int>>& modes) {
        // Document name, number and file name are all derived from the same n, because a template
        // whose number disagrees with its name is refused on load. {"Checkpoint", 2} writes
        // m/Checkpoint0.json with number 0 and m/Checkpoint1.json with number 1.
        for (const auto& [mode, count] : modes)
            for (int n = 0; n < count; ++n)
                WriteAsset("m/" + mode + std::to_string(n) + ".json", MissionDocument(mode + std::to_string(n), "Mission", n, {}));
        std::string error;
        auto catalogue = MissionScriptable::FromJson(CatalogueDocument(modes), &error);
        EXPECT_TRUE(catalogue) << error;
        catalogue->LoadStates();
        // The game gets a raw pointer while the caller owns the catalogue, so the returned pointer
        // has to stay alive for as long as the test runs game code. A later Make call redirects
        // the game to the newer catalogue.
        game.missions = catalogue.get();
        return catalogue;
    }
};

// A device clock frozen at one local time.
class FixedClock : public DeviceClock {
public:
    explicit FixedClock(DateTime now) : _now(now) {}
    // Both conversions keep the count since the epoch, so UTC and local time coincide here and
    // ToLocal(UtcNow()) gives back the frozen time with no zone offset.
    UtcTime UtcNow() const override { return UtcTime(_now.time_since_epoch()); }
    DateTime ToLocal(UtcTime utc) const override { return DateTime(utc.time_since_epoch()); }

private:
    DateTime _now;
};

}  // namespace

TEST_F(Catalogue, MissionCountsAndPathsByMode) {
    auto catalogue = Make({{"Checkpoint", 3}, {"Arrive", 2}});
    const struct {
        eMission mode;
        int count;
        std::string firstPath;
    } cases[] = {
        {eMission::Checkpoint, 3, "m/Checkpoint0"},
        {eMission::Arrive, 2, "m/Arrive0"},
        {eMission::Park, 0, "Park0"},  // not in the catalogue, no path prefix
        {eMission::Freeride, 0, "0"},
        {eMission::Random, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue->GetMaxMissionNumber(c.mode), c.count) << static_cast<int>(c.mode);
        // A mode with no missions yields null rather than an empty list, so callers have to check
        // the pointer before reading counts or rewards.
        EXPECT_EQ(catalogue->GetMissionsFromType(c.mode) != nullptr, c.count > 0) << static_cast<int>(c.mode);
        // The path is built even for modes the catalogue lacks. Freeride and Random contribute no
        // name either, which leaves the bare number "0".
        EXPECT_EQ(catalogue->TemplatePath(c.mode, 0), c.firstPath);
    }
}

TEST_F(Catalogue, TemplatesLoadOnceAndOutOfRangeOrMissingOnesGiveNone) {
    auto catalogue = Make({{"Checkpoint", 3}});
    auto first = catalogue->LoadBundleMission(eMission::Checkpoint, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->MissionNumber(), 1);
    EXPECT_EQ(catalogue->LoadBundleMission(eMission::Checkpoint, 1), first) << "kept after the first load";
    // Numbers start at 0, so with three templates 3 is the first one past the end.
    for (int number : {-1, 3, 1000}) EXPECT_FALSE(catalogue->LoadBundleMission(eMission::Checkpoint, number)) << number;
    EXPECT_FALSE(catalogue->LoadBundleMission(eMission::Park, 0));

    // A template that is missing is not remembered as missing: once it is there, it loads.
    std::filesystem::remove(engine::Resources::Root() / "m/Checkpoint2.json");
    EXPECT_FALSE(catalogue->LoadBundleMission(eMission::Checkpoint, 2));
    WriteAsset("m/Checkpoint2.json", MissionDocument("Checkpoint2", "Mission", 2, {}));
    EXPECT_TRUE(catalogue->LoadBundleMission(eMission::Checkpoint, 2));

    // A template whose number disagrees with its name would be found under the wrong mission.
    WriteAsset("m/Checkpoint0.json", MissionDocument("Checkpoint0", "Mission", 7, {}));
    // Clearing what was loaded so far makes the next load read the rewritten document, whose
    // number 7 contradicts the 0 in its name.
    catalogue->ClearMissions();
    engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(catalogue->LoadBundleMission(eMission::Checkpoint, 0));
}

TEST_F(Catalogue, CreateMissionBuildsTheSelectedMissionAndFreeRideHasNone) {
    auto catalogue = Make({{"Checkpoint", 2}});
    catalogue->MissionInfo = {eMission::Checkpoint, 1};
    // The counter belongs to a shared instance and may already have been raised, so the test
    // checks for a rise of one rather than a fixed value.
    const int started = Configuration::Instance().GetMissionInitialized();
    catalogue->CreateMission();
    // Held as a Ref rather than a plain pointer so that the test can still ask, after the object
    // is destroyed, whether it exists.
    engine::Ref<Mission> running = catalogue->MissionInstance();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->MissionNumber(), 1);
    ASSERT_TRUE(running->PlayerSpawnPoint());
    EXPECT_EQ(running->PlayerSpawnPoint()->position(), engine::Vector3(0, 0.5f, -5));
    EXPECT_EQ(Configuration::Instance().GetMissionInitialized(), started + 1);
    EXPECT_EQ(game.scoreResets, 1);
    EXPECT_EQ(game.trafficCalls.back(), true);

    catalogue->MissionInfo = {eMission::Freeride, 0};
    catalogue->CreateMission();
    EXPECT_EQ(catalogue->MissionInstance(), nullptr);
    // MissionInstance is already null after CreateMission, but the old object is only expected to
    // be gone once a frame has been stepped.
    Step();
    EXPECT_FALSE(running) << "the previous mission object is gone";
    // A selection without a template runs without a mission instead of failing.
    catalogue->MissionInfo = {eMission::Checkpoint, 5};
    catalogue->CreateMission();
    EXPECT_EQ(catalogue->MissionInstance(), nullptr);
}

TEST_F(Catalogue, WinningOpensTheNextMissionOnlyWhenItIsBlocked) {
    const struct {
        // Each row wins mission `won` of a three-mission mode and looks at mission `won` + 1. A
        // blocked or unrecorded successor becomes available, while an available or completed one
        // keeps its state, so replaying an old mission never takes progress back.
        int won;
        std::optional<eMissionState> nextBefore;  // none: no stored record yet
        std::optional<eMissionState> nextAfter;   // none: nothing past the last mission
    } cases[] = {
        {0, eMissionState::bloqued, eMissionState::available},
        {0, std::nullopt, eMissionState::available},
        {0, eMissionState::completed, eMissionState::completed},
        {1, eMissionState::available, eMissionState::available},
        {2, std::nullopt, std::nullopt},  // the last mission of the mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        // The records in memory, the preferences and the stored file are all dropped before Make
        // loads the states. Otherwise the rows without a stored record would find the one left by
        // the row before.
        MissionsData::Unload();
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(MissionsData::Path());
        auto catalogue = Make({{"Arrive", 3}});
        if (c.nextBefore) MissionsData::UpdateMission(eMission::Arrive, c.won + 1, *c.nextBefore, ePrize::unranked, 0);
        // The medal and time are stored before the win is processed, so the checks below show that
        // UnblockNextMission changes the state to completed without overwriting either.
        MissionsData::UpdateMission(eMission::Arrive, c.won, eMissionState::available, ePrize::silver, 31.0f);
        catalogue->NewMissions(eMission::Arrive)->_missionNumber = std::vector<int>{c.won, 2};
        const int finished = Configuration::Instance().getMissionsFinished();

        // UnblockNextMission takes no arguments: the mission just won is the one selected in
        // MissionInfo, so this has to be set first.
        catalogue->MissionInfo = {eMission::Arrive, c.won};
        catalogue->UnblockNextMission();

        const MissionState* won = MissionsData::GetStateMission(eMission::Arrive, c.won);
        EXPECT_EQ(won->State, eMissionState::completed);
        EXPECT_EQ(won->Prize, ePrize::silver) << "the medal stays";
        EXPECT_EQ(won->BestTime, 31.0f) << "the best time stays";
        EXPECT_EQ(Configuration::Instance().getMissionsFinished(), finished + 1);
        // Winning a mission takes away its "new" mark; the condition limits this check to missions
        // 0 and 1.
        EXPECT_FALSE(catalogue->NewMissions(eMission::Arrive)->IsNew(c.won) && c.won != 2);
        const auto& states = MissionsData::GetNodeMission(eMission::Arrive).States;
        // Searches the stored records by number. After winning mission 2 it looks for number 3,
        // which a mode with three missions must not gain.
        const bool hasNext = std::any_of(states.begin(), states.end(), [&](const MissionState& s) { return s.Number == c.won + 1; });
        if (c.nextAfter)
            EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, c.won + 1)->State, *c.nextAfter);
        else
            EXPECT_FALSE(hasNext) << "nothing opens past the last mission";
    }
}

TEST_F(Catalogue, SetStateOpensOnlyTheFirstOrTheMissionAfterACompletedOne) {
    auto catalogue = Make({{"Checkpoint", 3}});
    MissionsData::UpdateMission(eMission::Checkpoint, 0, eMissionState::bloqued, ePrize::unranked, 0);
    MissionsData::UpdateMission(eMission::Checkpoint, 1, eMissionState::bloqued, ePrize::unranked, 0);
    MissionsData::UpdateMission(eMission::Checkpoint, 2, eMissionState::bloqued, ePrize::unranked, 0);
    // Mission 2 stays blocked because mission 1 is not completed. Mission 0 has no predecessor and
    // opens at once, and mission 2 opens on the second try, after mission 1 has been recorded as
    // completed.
    catalogue->setState(eMission::Checkpoint, *catalogue->LoadBundleMission(eMission::Checkpoint, 2));
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Checkpoint, 2)->State, eMissionState::bloqued);
    catalogue->setState(eMission::Checkpoint, *catalogue->LoadBundleMission(eMission::Checkpoint, 0));
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Checkpoint, 0)->State, eMissionState::available);
    MissionsData::UpdateMission(eMission::Checkpoint, 1, eMissionState::completed, ePrize::gold, 0);
    catalogue->setState(eMission::Checkpoint, *catalogue->LoadBundleMission(eMission::Checkpoint, 2));
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Checkpoint, 2)->State, eMissionState::available);
}

TEST_F(Catalogue, RandomModeFollowsTheSelectedCarAndTheSwitches) {
    auto catalogue = Make({{"Checkpoint", 1}});
    using Car = MissionScriptable::SelectedCar;
    // The first row shows that the car can override both switches and leave Truck alone. In the
    // others, Extreme needs both its switch and the second car flag, while Race needs only its
    // switch. The catalogue holds just one Checkpoint mission, so the draw does not depend on
    // which modes have templates.
    const struct {
        Car car;
        bool extreme, race;
        std::set<eMission> expected;
    } cases[] = {
        {{true, true}, true, true, {eMission::Truck}},
        {{false, false}, true, true, {eMission::Arrive, eMission::Checkpoint, eMission::Park, eMission::Race}},
        {{false, true}, true, true,
         {eMission::Arrive, eMission::Checkpoint, eMission::Park, eMission::Extreme, eMission::Race}},
        {{false, true}, false, false, {eMission::Arrive, eMission::Checkpoint, eMission::Park}},
    };
    for (const auto& c : cases) {
        // The callback copies the car instead of referring to the row, since the catalogue class
        // keeps it beyond this iteration. It is replaced with an empty source at the end so that
        // later tests do not inherit it.
        MissionScriptable::SetSelectedCarSource([car = c.car] { return car; });
        catalogue->ModoExtreme = c.extreme;
        catalogue->ModoRace = c.race;
        std::set<eMission> seen;
        // Comparing whole sets catches both a forbidden mode and one that is never drawn. With
        // five equally likely modes, the chance of 400 draws missing a given one is 0.8^400, about
        // 10^-39.
        for (int i = 0; i < 400; ++i) seen.insert(catalogue->GenerateRandomMissionType());
        EXPECT_EQ(seen, c.expected);
    }
    MissionScriptable::SetSelectedCarSource({});
}

TEST_F(Catalogue, FreeRideDrawEndsWithDistinctMissionsInKindOrder) {
    // The expected size is the smaller of the wanted count and the available event missions, with
    // negative wishes treated as 0. The last row asks for 2^40, which does not fit in 32 bits: cut
    // down to an int it would become 0 instead of yielding all 6.
    const struct {
        std::vector<std::pair<std::string, int>> modes;
        std::int64_t wanted;
        int expected;
    } cases[] = {
        {{{"Drift", 2}, {"Bills", 2}, {"Velocity", 2}}, 5, 5},
        {{{"Drift", 2}, {"Bills", 2}, {"Velocity", 2}}, 6, 6},
        {{{"Drift", 2}}, 5, 2},                   // the other kinds are missing
        {{{"Drift", 1}, {"Velocity", 3}}, 5, 4},  // short catalogue
        {{{"Checkpoint", 3}}, 5, 0},              // no event kinds at all
        {{{"Drift", 3}, {"Bills", 3}}, -4, 0},    // a negative remote value
        {{{"Drift", 3}, {"Bills", 3}}, 1LL << 40, 6},
    };
    const std::vector<eMission> order = {eMission::Drift, eMission::Bills, eMission::Velocity};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        auto catalogue = Make(c.modes);
        catalogue->SetMaxMissionsFreerideActives(c.wanted);
        for (int round = 0; round < 20; ++round) {
            const auto& drawn = catalogue->getMissionsFreerideActives();
            ASSERT_EQ(static_cast<int>(drawn.size()), c.expected);
            std::set<std::string> names;
            std::size_t lastKind = 0;
            for (const auto& mission : drawn) {
                names.insert(mission->Document().name());
                const std::string name = mission->Document().name();
                // Finds the kind by the mode name the template name starts with: "Bills1" gives 1,
                // "Velocity0" gives 2. The loop relies on drawn missions belonging to one of the
                // three kinds in `order`. Equal neighbours are fine, but the index must not fall.
                std::size_t kind = 0;
                while (name.rfind(std::string(MissionScriptable::ModeName(order[kind])), 0) != 0) ++kind;
                EXPECT_GE(kind, lastKind) << "drift, then bills, then velocity";
                lastKind = kind;
            }
            EXPECT_EQ(names.size(), drawn.size()) << "no mission twice";
        }
    }
}

TEST_F(Catalogue, RotationDateKeepsTheDrawUntilItExpiresAndAnUnreadableOneCountsAsAbsent) {
    auto catalogue = Make({{"Drift", 3}, {"Bills", 3}});
    catalogue->SetMaxMissionsFreerideActives(3);
    const DateTime now = *DateTimeText::FromCompact("20261226080000");
    FixedClock clock(now);
    // The class keeps a pointer to this local clock, so it has to be reset before the test
    // returns.
    MissionScriptable::SetDeviceClock(&clock);
    // The clock stands at 08:00 and a draw lasts 6 hours. The compact text for 05:00 is 3 hours
    // old and keeps the draw, which also shows that both date formats are read; 7 hours is past
    // the limit.
    const struct {
        std::string stored;
        bool newDraw;
    } cases[] = {
        {"", true},
        {DateTimeText::ToUsGeneral(now - std::chrono::hours(1)), false},  // HoursToMissionRotation is 6
        {"20261226050000", false},
        {DateTimeText::ToUsGeneral(now - std::chrono::hours(7)), true},
        {"yesterday", true},
        {"13/45/2026 99:00:00 PM", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new catalogue per row starts with an empty active list, so a size of 0 proves that no
        // draw took place and 3 that one did.
        auto fresh = Make({{"Drift", 3}, {"Bills", 3}});
        fresh->SetMaxMissionsFreerideActives(3);
        engine::PlayerPrefs::SetString("LastMissionFreerideDate", c.stored);
        // Within the rotation the current (still empty) list comes back unchanged.
        EXPECT_EQ(fresh->getMissionsFreerideActives().size(), c.newDraw ? 3u : 0u);
    }
    MissionScriptable::SetDeviceClock(nullptr);
}

TEST_F(Catalogue, NewMissionMarksAreBoundsCheckedAndForceClearsThem) {
    auto catalogue = Make({{"Checkpoint", 3}});
    catalogue->NewMissions(eMission::Checkpoint)->_missionNumber = std::vector<int>{1, 2};
    catalogue->NewMissions(eMission::Arrive)->_missionNumber.reset();
    // Modes are counted, not marks: Checkpoint has two new missions and still adds one, and Arrive
    // without a list adds nothing.
    EXPECT_EQ(catalogue->CountModesToHighlight(), 1);
    catalogue->LoadlevelsHighlight(false);
    EXPECT_TRUE(catalogue->NewMissions(eMission::Checkpoint)->IsNew(2)) << "kept without force";
    // Loading without force fills in the missing list but leaves an existing one as it was.
    EXPECT_TRUE(catalogue->NewMissions(eMission::Arrive)->_missionNumber.has_value());
    catalogue->LoadlevelsHighlight(true);
    EXPECT_EQ(catalogue->CountModesToHighlight(), 0);
    EXPECT_FALSE(catalogue->NewMissions(eMission::Checkpoint)->IsNew(2));

    // A catalogue whose marks stop short of a mode just has no marks for it.
    catalogue->NewMissionsModes().resize(2);
    EXPECT_EQ(catalogue->NewMissions(eMission::Arrive), nullptr);
    EXPECT_EQ(catalogue->NewMissions(static_cast<eMission>(-1)), nullptr);
    catalogue->MissionInfo = {eMission::Arrive, 0};
    catalogue->UnblockNextMission();  // must not reach past the list
}

TEST_F(Catalogue, FreeRideFamily) {
    auto catalogue = Make({{"Checkpoint", 1}});
    // The modes are listed by hand, so a new one is covered only once it is added here. Random
    // counts as outside the family, although it is no fixed mission type either.
    for (eMission mode : {eMission::Freeride, eMission::Park, eMission::Checkpoint, eMission::Arrive, eMission::Truck,
                          eMission::Drift, eMission::Bills, eMission::Velocity, eMission::Extreme, eMission::Race,
                          eMission::Random, eMission::DragRace}) {
        catalogue->MissionInfo.MissionType = mode;
        const bool family = mode == eMission::Freeride || mode == eMission::Drift || mode == eMission::Bills ||
                            mode == eMission::Velocity;
        EXPECT_EQ(catalogue->GetIsFreeride(), family) << static_cast<int>(mode);
    }
}

TEST_F(Catalogue, BadCatalogueDocumentsAreRefusedWithAReason) {
    // In order: a top level that is not an object, an unknown mode name, a negative count, a
    // reward that is not a number, and a path that is not text.
    const nlohmann::json bad[] = {
        nlohmann::json::array(),
        {{"modes", {{{"type", "Flying"}, {"count", 1}}}}},
        {{"modes", {{{"type", "Park"}, {"count", -1}}}}},
        {{"modes", {{{"type", "Park"}, {"count", 2}, {"rewards", {1, "two"}}}}}},
        {{"paths", {{"Park", 3}}}, {"modes", nlohmann::json::array()}},
    };
    for (const auto& document : bad) {
        // Declared inside the loop so that a reason left by an earlier document cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(MissionScriptable::FromJson(document, &error)) << document.dump();
        EXPECT_FALSE(error.empty());
    }
}
