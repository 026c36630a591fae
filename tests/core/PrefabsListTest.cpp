/*
 * Exercises the scene's prefab registry with template documents written to a temporary assets
 * folder: screens are looked up by name, cars by the type in their controller, pictures by file
 * name. The engine's resource root points at that folder during a test, so the paths used here are
 * relative to it. Further tests cover the car order the registry publishes globally, the loader
 * that places copies in the scene, and a start-up object filled from a JSON document.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Common.h"
#include "core/CoreComponents.h"
#include "core/TimeManager.h"
#include "core/PrefabsList.h"
#include "core/ResourcesLoader.h"
#include "engine/core/Transform.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

/// Stands in for the vehicle module's controller: the registry only reads its type from documents.
class CarController : public engine::Component {
public:
    // Documents find the fields by these strings, so they must match the keys written in Car()
    // below, as must the name given to Register.
    static void Reflect(engine::TypeBuilder<CarController>& type) {
        type.Field("_carType", &CarController::_carType).Field("_carName", &CarController::_carName);
    }
    eCar _carType = eCar::carGolf;
    std::string _carName;
};

class PrefabsListTest : public testsupport::GameWorldFixture {
protected:
    PrefabsListTest() {
        engine::TypeRegistry::Register<CarController>("CarController");
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(assets.Path());
    }
    // The body runs before the members are destroyed, so the root is moved off the temporary
    // folder while that folder still exists.
    ~PrefabsListTest() override {
        engine::Resources::UnloadUnusedAssets();
        engine::Resources::SetRoot(_previousRoot);
    }

    /// Writes a template document under the temporary assets folder; returns its path.
    std::string Write(const std::string& path, const std::string& json) {
        const auto file = assets.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // its path is returned.
        std::ofstream(file) << json;
        return path;
    }
    std::string Screen(const std::string& path, const std::string& name, const std::string& tag) {
        // Name and tag are pasted in without escaping, so they must not contain quotes or
        // backslashes.
        return Write(path, R"({"name": ")" + name + R"(", "tag": ")" + tag + R"("})");
    }
    std::string Car(const std::string& path, const std::string& carType, const std::string& tag) {
        // The controller lives in the vehicle module; the registry reads its type from the document.
        return Write(path, R"({"name": "Car", "tag": ")" + tag + R"(", "components": [{"type": "CarController", "fields": {"_carType": )" +
                               carType + "}}]}");
    }

    testsupport::TempDir assets;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace

TEST_F(PrefabsListTest, ScreensByNameTakeTheLastMatch) {
    auto* list = Make<PrefabsList>("PrefabsList");
    // The tag tells apart the two templates named GuiSettings. The entry with an empty path must
    // be passed over, and a search for "" must not hit it.
    list->Gui = {{Screen("gui/a.json", "GuiSettings", "first")},
                 {Screen("gui/b.json", "GuiPause", "pause")},
                 {Screen("gui/c.json", "GuiSettings", "second")},
                 {""}};
    struct Case {
        const char* name;
        const char* tag;  // empty: none expected
    };
    const Case cases[] = {{"GuiSettings", "second"}, {"GuiPause", "pause"}, {"guipause", ""}, {"GuiMissing", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto screen = list->getGui(c.name);
        if (*c.tag == '\0') {
            EXPECT_EQ(screen, nullptr);
        } else {
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->root().tag, c.tag);
        }
    }
}

TEST_F(PrefabsListTest, CarsByTypeTakeTheFirstMatch) {
    auto* list = Make<PrefabsList>("PrefabsList");
    // Type 99 is no known car and plain.json has no controller; a search has to pass over both
    // without a match.
    list->Cars = {{Car("cars/golf.json", "0", "golf-1")},
                  {Car("cars/taxi.json", "32", "taxi")},
                  {Car("cars/golf2.json", "0", "golf-2")},
                  {Write("cars/broken.json", R"({"name": "Car", "components": [{"type": "CarController", "fields": {"_carType": 99}}]})")},
                  {Write("cars/plain.json", R"({"name": "Box"})")}};
    struct Case {
        eCar type;
        const char* tag;
    };
    const Case cases[] = {{eCar::carGolf, "golf-1"}, {eCar::carTaxi, "taxi"}, {eCar::carBus, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto car = list->getCar(c.type);
        if (*c.tag == '\0') {
            EXPECT_EQ(car, nullptr);
        } else {
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(car->root().tag, c.tag);
        }
    }
    // Counts raw entries, so the unreadable and plain ones are in it; InfoCars below filters them:
    // 6 entries after the insert give 4.
    EXPECT_EQ(list->getAllCars().size(), 5u);

    // The menus' car list: one entry per readable car, in order, named by the controller or the type.
    list->Cars.insert(list->Cars.begin(), {Write("cars/named.json", R"({"name": "Car", "components": [
        {"type": "CarController", "fields": {"_carType": 32, "_carName": "City Cab"}}]})")});
    const auto& info = list->InfoCars()._carInfoList;
    ASSERT_EQ(info.size(), 4u) << "the unreadable and plain templates are left out";
    EXPECT_EQ(info[0]._name, "City Cab");
    EXPECT_EQ(info[1]._name, eCarName(eCar::carGolf));
    EXPECT_EQ(info[2]._carType, eCar::carTaxi);
}

TEST_F(PrefabsListTest, PublishesTheCarOrderAtFirstEnableAndRegistersOnce) {
    Common::CarOrder.reset();
    engine::GameObject* object = engine::GameObject::Create("PrefabsList");
    // Publishing happens at the first enable, so CarsOrder has to be filled while the object is
    // inactive.
    object->SetActive(false);
    auto* list = object->AddComponent<PrefabsList>();
    list->CarsOrder = {eCar::carTaxi, eCar::carGolf, eCar::carBus};
    EXPECT_FALSE(Common::CarOrder.has_value());
    object->SetActive(true);
    ASSERT_TRUE(Common::CarOrder.has_value());
    EXPECT_EQ(*Common::CarOrder, (std::vector<eCar>{eCar::carTaxi, eCar::carGolf, eCar::carBus}));
    // Editing the registry later does not change what was published.
    list->CarsOrder.clear();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Common::CarOrder->size(), 3u);

    auto* later = Make<PrefabsList>("PrefabsList");
    // The first registry keeps its place, and once it is destroyed the second does not move up:
    // Instance is null although later still exists.
    EXPECT_EQ(PrefabsList::Instance(), list);
    engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(PrefabsList::Instance(), nullptr);
    EXPECT_NE(later, nullptr);
}

TEST_F(PrefabsListTest, PicturesByFileNameAndRandomPeople) {
    auto* list = Make<PrefabsList>("PrefabsList");
    list->AddAccesoryImages({"ui/garage/spoiler_03.png"});
    // Pictures are keyed by file name without folder or extension, so both share the key
    // spoiler_03 and the one added first wins.
    list->AddAccesoryImages({"ui/other/spoiler_03.png"});
    EXPECT_EQ(list->GetAccesoryImage("spoiler_03").path, "ui/garage/spoiler_03.png");
    // A part of the name is not enough for a match, and achievement pictures are a separate set.
    EXPECT_TRUE(list->GetAccesoryImage("spoiler").empty());
    EXPECT_TRUE(list->GetAchievementImage("spoiler_03").empty());
    list->ClearAccesoryImages();
    EXPECT_TRUE(list->GetAccesoryImage("spoiler_03").empty());

    EXPECT_TRUE(list->getRandomPeople().empty());
    list->_Peoples = {{"people/a.json"}, {"people/b.json"}};
    bool seen[2] = {false, false};
    // The comparison serves as index, 0 for a.json and 1 for b.json. With even odds, 200 draws
    // miss one of them with a chance of about 2 to the power of -199.
    for (int i = 0; i < 200; ++i) seen[list->getRandomPeople().path == "people/b.json"] = true;
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(PrefabsListTest, ResourcesLoaderPlacesKeptCopiesUnderMainAndDropsTheOthers) {
    Write("fx/smoke.json", R"({"name": "Smoke", "children": [{"name": "Puff"}]})");
    // Has to exist first, because kept copies are attached to the object named Main.
    engine::GameObject* main = engine::GameObject::Create("Main");
    auto* loader = Make<ResourcesLoader>("Loader");
    loader->loadPrefab("fx/smoke.json", true);
    loader->loadPrefab("fx/smoke.json", false);
    Step();
    ASSERT_EQ(main->transform()->childCount(), 1);
    // A kept copy is renamed to its path, so "Smoke(Clone)" would be the copy loaded with false,
    // gone after the step.
    EXPECT_EQ(main->transform()->GetChild(0)->gameObject()->name(), "fx/smoke.json");
    EXPECT_EQ(engine::GameObject::Find("Smoke(Clone)"), nullptr);

    testsupport::LogCapture capture;
    loader->loadPrefab("fx/missing.json", true);
    loader->loadMusic("sounds/missing.wav");
    EXPECT_EQ(main->transform()->childCount(), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "sounds/missing.wav"));
}

TEST_F(PrefabsListTest, TheStartUpObjectIsFilledFromItsDocument) {
    // The document names its components by type string, so the types have to be registered before
    // it is turned into objects.
    CoreComponents::Register();
    Common::CarOrder.reset();
    Screen("gui/GuiSplash.json", "GuiSplash", "splash");
    std::string error;
    const auto document = engine::Template::FromJson("Main.json", nlohmann::json::parse(R"({
        "name": "Main",
        "components": [
            {"type": "Logger", "fields": {"TAG": "CD", "debug": true}},
            {"type": "TimeManager", "fields": {"_debugMode": false}},
            {"type": "PrefabsList", "fields": {"CarsOrder": [32, 0], "Gui": ["gui/GuiSplash.json"],
                                               "_NormalFont": "fonts/NotoSans-Regular.ttf"}}
        ]})"), &error);
    ASSERT_NE(document, nullptr) << error;
    testsupport::LogCapture capture;
    engine::GameObject* main = document->Instantiate();
    ASSERT_NE(main, nullptr);
    // Fields are set before Awake: the logger announces itself with the document's tag.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, "CD - Logger - Logger created"));
    ASSERT_NE(PrefabsList::Instance(), nullptr);
    // The document lists cars by enum number: 32 is Taxi and 0 is Golf.
    EXPECT_EQ(*Common::CarOrder, (std::vector<eCar>{eCar::carTaxi, eCar::carGolf}));
    EXPECT_EQ(PrefabsList::Instance()->NormalFont().path, "fonts/NotoSans-Regular.ttf");
    ASSERT_NE(PrefabsList::Instance()->getGui("GuiSplash"), nullptr);
    EXPECT_NE(TimeManager::Instance(), nullptr);
}
