// The run controller's spawn: the players' cars on the grid, a race's opponents, the cameras.
#include <set>
#include <string>

#include <fmt/format.h>

#include "core/CarTypes.h"
#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "core/LevelUpgradeResolve.h"
#include "core/PrefabsList.h"
#include "core/run/Game.h"
#include "core/run/SpawnGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "missions/CarRace.h"
#include "missions/IRaceMission.h"
#include "missions/Mission.h"
#include "missions/MissionScriptable.h"
#include "multiplayer/PlayersManager.h"
#include "ui/CameraMenu.h"
#include "vehicle/AICarDetector.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarCamerasController.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"
#include "vehicle/ControlsManager.h"
#include "vehicle/GuiJoystick.h"

namespace {
// The drag race's view of the camera controller.
constexpr int kDragRaceView = 3;
}  // namespace

// Returns null, after logging, when the type has no template or the template yields no controller.
// Both spawn loops skip such a car and carry on with the next.
CarController* Game::SpawnCar(eCar type, const engine::Vector3& position, const engine::Quaternion& rotation) {
    PrefabsList* prefabs = PrefabsList::Instance();
    std::shared_ptr<const engine::Template> carTemplate = prefabs ? prefabs->getCar(type) : nullptr;
    if (!carTemplate) {
        engine::Log::Error(fmt::format("Game: no car template for {}; that car is not spawned", eCarName(type)));
        return nullptr;
    }
    engine::GameObject* object = carTemplate->Instantiate(position, rotation);
    CarController* car = object ? object->GetComponent<CarController>() : nullptr;
    if (!car) {
        engine::Log::Error(fmt::format("Game: the car template of {} has no CarController", eCarName(type)));
        engine::Object::Destroy(object);
        return nullptr;
    }
    // Engine sound: the car templates carry no engine-sound component yet, so there is none to enable.
    // Every drivable car has crash detection; the templates do not carry it, so the spawn adds it.
    if (!object->GetComponent<CarCollision>()) object->AddComponent<CarCollision>();
    if (engine::GameObject* cars = _carsRoot.Get()) object->transform()->SetParent(cars->transform(), true);
    return car;
}

// Rebuilds the whole grid, so it can run again for a new attempt. The order matters: the old root
// goes first, then the players' cars spawn, then the cameras and opponents that depend on them. No
// car exists until the frame after the wait, so code that needs the cars should wait for the
// `CarLoaded` message.
engine::Routine Game::SpawnPlayers() {
    co_await engine::NextFrame();

    // The list must be empty before opponents spawn: its size picks the next drag race place, and
    // its last entry is the car the player swaps with. Leftover entries would shift both.
    _opponentIaCarControllers.clear();
    PlayersManager* players = PlayersManager::Instance();
    if (players) {
        players->CreateLocalPlayer();
    } else {
        engine::Log::Warning("Game: no player list in the scene; the local player is spawned from the car configuration");
    }
    std::vector<Player> list;
    if (players) {
        list = players->Players();
    } else {
        const CarConfigurations& configuration = Configuration::Instance().Car;
        const eCar type = configuration.getCar();
        // Without a player list the grid holds a single local player with id "0", dressed from the
        // saved configuration.
        list.emplace_back("0", type, configuration.getPaint(type), configuration.getWheel(type),
                          configuration.getSpoiler(type), configuration.getExhaust(type), true, "");
    }

    if (engine::GameObject* previous = _carsRoot.Get()) {
        // The old cars leave the scene at the end of the frame; renamed so lookups by name find the new root.
        previous->SetName("Cars (old)");
        engine::Object::Destroy(previous);
    }
    // Removes a root of that name which `_carsRoot` does not point to. It has to happen before the
    // new root is created, or the lookup could find that one instead.
    if (engine::GameObject* old = engine::GameObject::Find("Cars")) engine::Object::Destroy(old);
    // The root goes into the controller's own scene when it has one, and into the active scene
    // otherwise.
    _carsRoot = engine::GameObject::CreateIn(gameObject()->scene() ? *gameObject()->scene()
                                                                   : engine::SceneManager::Instance().GetActiveScene(),
                                             "Cars");

    engine::Transform* spawn = _PlayerSpawnPoint.Get();
    // Without a spawn point the grid is laid out around the run controller itself.
    if (!spawn) spawn = transform();
    const engine::Quaternion rotation = spawn->rotation();
    SpawnGrid grid(spawn->position(), spawn->right(), spawn->forward());
    // The loop below indexes this by player, so the grid must return at least one place for each
    // entry in the list.
    const std::vector<engine::Vector3> places = grid.Players(static_cast<int>(list.size()));

    MissionScriptable* missions = _missionManager;
    const eMission type = missions ? missions->MissionInfo.MissionType : eMission::Freeride;
    Mission* mission = RunningMission();
    ControlsManager* controls = ControlsManager::Instance();

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Player& player = list[i];
        CarController* car = SpawnCar(player.CarType(), places[i], rotation);
        // A skipped car leaves its place empty; the others keep theirs, because the place follows
        // the list index.
        if (!car) continue;
        car->SetId(player.Id());
        if (controls) car->SetControls(controls->CreateControl(player.Id()));
        if (auto* accessories = car->GetComponent<CarAccesories>()) {
            accessories->SetPaint(player.PaintIndex());
            accessories->SetWheel(player.WheelIndex());
            accessories->SetSpoiler(player.SpoilerIndex());
            accessories->SetExhaust(player.ExhaustIndex());
        }
        // The upgrades are looked up by car type; they are not carried by the player entry as the
        // paint and the other parts are.
        if (auto* upgrades = car->GetComponent<CarUpgrades>())
            upgrades->SetUpgrades(LevelUpgradeResolve::GetNodeUpgrade(player.CarType()));
        car->setIsOpponentCar(false);
        AddTrafficDetector(*car);
        // Every car that spawns overwrites these three, so with several players they end up on the
        // last one. The cameras, the arrow, the grid swap and the race's car list all work from
        // that car.
        _carController = car;
        _CarObject = car->gameObject();
        _carCollision = car->GetComponent<CarCollision>();
        // In a mission, shifting starts enabled only if the mission begins with the car already
        // moving. In free ride the car's own setting is left alone.
        if (type != eMission::Freeride) car->SetCanShift(mission && mission->InitWithVelocity());
    }
    if (!_carController)
        engine::Log::Error("Game: no player car could be spawned; the run cannot start until a car template exists");

    // Has to follow the loop, since it does nothing without a player car.
    SetupCameras();

    // Opponents come after the players because a race hands them the places that follow the
    // players' on the same grid.
    if (type == eMission::Race || type == eMission::DragRace) {
        SpawnOpponentArrow();
        SpawnOpponents(grid, rotation);
        if (type == eMission::Race && !_opponentIaCarControllers.empty() && _carController) {
            // The player starts from the back of the grid.
            engine::Transform* player = _carController->transform();
            // With one player and three opponents, the player moves from place 1 to place 4 and
            // the opponent there moves to place 1. Only positions are swapped, as all cars spawned
            // with the same rotation. A drag race is left out because its opponents stand at
            // places the mission chose.
            engine::Transform* last = _opponentIaCarControllers.back()->transform();
            const engine::Vector3 at = player->position();
            player->SetPosition(last->position());
            last->SetPosition(at);
        }
    }

    // The older touch driving screen, when the scene has one, drives the new car.
    if (GuiJoystick* screen = _guiJoystick.Get()) {
        screen->Activate();
        screen->ShowTacometro(true);
    }

    // The cast gives null both for no mission and for a mission that is not a race. It comes after
    // the swap, so the race receives the cars in their final places.
    if (auto* race = dynamic_cast<IRaceMission*>(mission)) race->addCarsList(OpponentIaCarControllers(), GetCarController());

    // Sent last, so listeners find the cars, cameras and opponents already set up. It is sent even
    // if no car could be spawned.
    GameMessenger::Broadcast(GameMessageType::CarLoaded);
}

// Needs `_carController`, so it runs after the players' loop. A prefab list with no arrow set is
// accepted silently, while an arrow that is set but does not load is logged.
void Game::SpawnOpponentArrow() {
    PrefabsList* prefabs = PrefabsList::Instance();
    CarController* car = _carController;
    if (!prefabs || !car || prefabs->RaceOpponentArrow().empty()) return;
    auto arrow = engine::Template::Load(prefabs->RaceOpponentArrow().path);
    if (!arrow) {
        engine::Log::Error(fmt::format("Game: the opponent arrow {} does not load", prefabs->RaceOpponentArrow().path));
        return;
    }
    engine::Transform* at = car->transform();
    arrow->Instantiate(at->position(), at->rotation(), at);
}

void Game::AddTrafficDetector(CarController& car) { AICarDetector::AttachTo(*car.gameObject()); }

// The grid is taken by reference because it remembers how many places are used; a copy would lose
// that between calls.
void Game::SpawnOpponents(SpawnGrid& grid, const engine::Quaternion& rotation) {
    auto* race = dynamic_cast<IRaceMission*>(RunningMission());
    if (!race) return;
    const bool dragRace = _missionManager && _missionManager->MissionInfo.MissionType == eMission::DragRace;
    ControlsManager* controls = ControlsManager::Instance();
    std::set<int> usedIds;

    for (const RaceCarType& opponent : race->RaceCarList()) {
        engine::Vector3 at;
        if (dragRace) {
            // Counts the opponents spawned so far, not the position in the race's list. If the
            // second of three cars fails to spawn, the third still sees k = 1 and takes
            // `places[1]`, so no gap is left.
            const std::size_t k = _opponentIaCarControllers.size();
            const auto& places = race->IaPositionList();
            if (k >= places.size() || !places[k]) {
                engine::Log::Error(fmt::format("Game: the drag race has no place for opponent {}; it is not spawned", k + 1));
                continue;
            }
            at = places[k]->position();
        } else {
            // A race continues the players' grid where it stopped.
            at = grid.NextOpponent();
        }
        CarController* car = SpawnCar(opponent.car, at, rotation);
        if (!car) continue;
        car->setIsOpponentCar(true);
        // The driver writes pedals and gear only for a car with automatic reverse (braking at a
        // standstill backs it away). The templates keep it off, since the player's controls read
        // it, so every opponent gets it here.
        car->_autoReverse = true;
        // Ids are drawn without repeats: two opponents sharing an id would share one input record.
        int id = 0;
        // The insert reports false for an id already in the set, so drawing 4321 a second time
        // draws again. The range holds thousands of ids, far more than a grid of cars, so the loop
        // ends quickly.
        do {
            id = engine::Random::Global().Range(1000, 9999);
        } while (!usedIds.insert(id).second);
        car->SetId(std::to_string(id));
        // The control is created under the car's id, so `SetId` must come first.
        if (controls) car->SetControls(controls->CreateControl(car->Id()));
        if (auto* accessories = car->GetComponent<CarAccesories>()) {
            accessories->setIaCarPaint(opponent.paint, false);
            accessories->SetSpoiler(0);
            accessories->SetExhaust(0);
        }
        car->SetCanShift(false);
        if (auto* upgrades = car->GetComponent<CarUpgrades>()) {
            upgrades->SetUpgrades(LevelUpgradeResolve::GetNodeUpgrade(opponent.car));
            upgrades->SetRubberBanding();
        }
        // The engine sound's 3D volume is set once the cars carry an engine-sound component.
        car->gameObject()->AddComponent<CarRace>();
        // Added only once the car is fully set up, so cars that failed to spawn never enter the
        // list or count towards the next drag race place.
        _opponentIaCarControllers.emplace_back(car);
    }
}

// Does nothing when the camera controller or the player car is missing.
void Game::SetupCameras() {
    CarCamerasController* cameras = GetCarCamerasController();
    CarController* car = GetCarController();
    if (!cameras || !car) return;
    const eMission type = _missionManager ? _missionManager->MissionInfo.MissionType : eMission::Freeride;
    if (type == eMission::Extreme) cameras->SetFixedCameras(true);
    cameras->SetNotParking();
    cameras->SetInitialPosition(car);
    // The drag race overrides the saved view for this run only; the configuration is not written,
    // so other missions still open with the player's choice.
    const int view = type == eMission::DragRace ? kDragRaceView : Configuration::Instance().Car.getCamera();
    cameras->SetCamera(view, car->transform(), true);
    if (CameraMenu* menu = _cameraMenu.Get()) menu->activeBlocks(false);
}
