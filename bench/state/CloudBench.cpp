// Cost of a cloud restore: a full blob (every carried mission won, all 47 cars owned and fitted)
// checked whole, the stored settings wiped and rebuilt, the mission results merged and written, the
// mission catalogue reloaded and the coin store replaced. Run from the build folder:
//   bin/bench_state --benchmark_filter=Cloud
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "core/cloud/DataCloudPlatformHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"

namespace {

// Every car with two paints, a wheel, a spoiler and an exhaust.
std::vector<StoreCarData> AllCars() {
    // Prices are in coin1. Paint 1 and the single wheel, spoiler and exhaust share the id 1, which
    // is the id the benchmark fits later, so changing an id here means changing it there too.
    std::vector<StoreCarData> cars;
    for (int n = 0; n < kCarCount; ++n) {
        StoreCarData car;
        car.carType = static_cast<eCar>(n);
        car.paints = {{0, {StorePrice(eCurrency::coin1, 0)}}, {1, {StorePrice(eCurrency::coin1, 500)}}};
        car.wheels = {{1, {StorePrice(eCurrency::coin1, 300)}}};
        car.spoilers = {{1, {StorePrice(eCurrency::coin1, 300)}}};
        car.exhausts = {{1, {StorePrice(eCurrency::coin1, 300)}}};
        cars.push_back(car);
    }
    return cars;
}

// The library may call this function several times while it settles on an iteration count, so
// everything static that is set here is set up from scratch and cleared again at the end. Only the
// restore loop is timed.
void BM_CloudRestore(benchmark::State& state) {
    // mkdtemp writes the final name over the X characters, so it needs a mutable string, and the
    // path is built from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::DataFolder::SetPath(folder);
    engine::PlayerPrefs::Open(folder);
    engine::Resources::SetRoot(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets");
    std::unique_ptr<MissionScriptable> catalogue = MissionScriptable::Load();
    if (!catalogue) {
        state.SkipWithError("no mission catalogue");
        return;
    }
    // The lambda holds a reference to the local catalogue and hands out a raw pointer. The
    // catalogue therefore has to outlive the hook, which is cleared below before this function
    // returns.
    MissionScreens::Services().missionManager = [&] { return catalogue.get(); };
    CarConfigurations::SetTemplateLookup([](eCar) { return true; });
    MyStore::SetCarSource(AllCars);
    {
        // The inner block destroys the world and its objects before the hooks are cleared, the
        // settings closed and the folder deleted.
        engine::World world(std::make_unique<engine::ManualClock>());
        MissionsData::Unload();
        catalogue->LoadStates();
        auto* shop = engine::GameObject::Create("Store");
        shop->AddComponent<KvLib::Store::StoragePrefs>();
        shop->AddComponent<KvLib::Store::StoreInventorySerializer>();
        MyStore* store = shop->AddComponent<MyStore>();
        store->BuildAndLoad();
        auto* handler = engine::GameObject::Create("SavedGames")->AddComponent<DataCloudPlatformHandler>();

        // The player of the blob: everything carried is there.
        Configuration& configuration = Configuration::Instance();
        // Each mission gets its own time: number 0 is stored with 30.5, number 4 with 34.5.
        for (eMission mode : {eMission::Arrive, eMission::Checkpoint, eMission::Truck, eMission::Park, eMission::Race})
            for (int n = 0; n < MissionsData::GetMissionsAmmount(mode); ++n)
                MissionsData::UpdateMission(mode, n, eMissionState::completed, ePrize::gold, 30.5f + static_cast<float>(n));
        for (int n = 0; n < kCarCount; ++n) {
            const auto car = static_cast<eCar>(n);
            store->GiveCar(car);
            store->GiveAccesory(car, eAccesory::paint, 1);
            configuration.Car.setPaint(car, 1);
            configuration.Car.setWheel(car, 1);
            configuration.Car.setSpoiler(car, 1);
            configuration.Car.setExhaust(car, 1);
            configuration.Car.setUpgrades(car, 7);
        }
        configuration.Car.setCar(eCar::carMustang);
        store->GiveCoins(123456, eCurrency::coin1);
        sSavedGameData data;
        // Both parts are captured once, after all the grants and fittings, so every iteration
        // restores the same full data.
        data.StoreData = store->getByteSave();
        data.ConfigurationData = configuration.getByteSave();
        data.PlayedTime = std::chrono::hours(30);
        state.counters["blob_bytes"] = static_cast<double>(
            DataCloudPlatformHandler::WriteBlob(DateTimeMinValue(), data.StoreData, data.ConfigurationData).size());

        for (auto _ : state) {
            if (!handler->ProcessSavedData(data)) {
                // After SkipWithError the loop must be left by hand, hence the break.
                state.SkipWithError("the restore refused the blob");
                break;
            }
        }
        // The rate divides iterations / 1000 by the elapsed seconds and kInvert flips it. For 200
        // restores in 4 s that is 0.2 / 4 = 0.05, inverted to 20 ms each.
        state.counters["ms_per_restore"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    MissionScreens::Services().missionManager = nullptr;
    MyStore::SetCarSource(nullptr);
    CarConfigurations::SetTemplateLookup({});
    MissionsData::Unload();
    // The settings are closed before their folder is removed.
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
// Wall-clock time is used because waiting for the disk does not show up in CPU time.
BENCHMARK(BM_CloudRestore)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
