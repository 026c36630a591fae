/*
 * Fills the engine's registries with the names under which documents refer to the mission code:
 * the values of three enumerations and the component types of modes, HUD, menus, access points and
 * football. Types that can be the root of a mission template go through RegisterMission, which
 * also puts the name into a set private to this file. IsMissionType answers from that set, so it
 * gives false for a name until Register, or a RegisterMission call elsewhere, has added it.
 * Registration therefore has to come before the first mission template is loaded.
 */
#include "missions/MissionsComponents.h"

#include <set>
#include <utility>

#include "core/MissionTypes.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TypeRegistry.h"
#include "missions/BonusPrefabIngame.h"
#include "missions/ButtonMissionType.h"
#include "missions/CarRace.h"
#include "missions/CheckPointController.h"
#include "missions/GuiGameInfo.h"
#include "missions/IngameHolderManager.h"
#include "missions/GPSWaypointsController.h"
#include "missions/Gps.h"
#include "missions/GuiMinimap.h"
#include "missions/LookCheckpoint.h"
#include "missions/IngameTopBar.h"
#include "missions/CheckpointLookAt.h"
#include "missions/GlowController.h"
#include "missions/GuiPause.h"
#include "missions/GuiPauseNew.h"
#include "missions/GuiGameIsOver.h"
#include "missions/GuiLevelSelector.h"
#include "missions/GuiMissionDrift.h"
#include "missions/GuiMissionHud.h"
#include "missions/GuiModeInfo.h"
#include "missions/GuiSemaforo.h"
#include "missions/GuiSpeedRadar.h"
#include "missions/RadarController.h"
#include "missions/SpeedRadarController.h"
#include "missions/GuiTutorialMission.h"
#include "missions/ItemFreeRideInfo.h"
#include "missions/ItemMissionInfo.h"
#include "missions/Mission.h"
#include "missions/MissionArrive.h"
#include "missions/MissionCheckPoint.h"
#include "missions/MissionExtreme.h"
#include "missions/MissionFreeRide.h"
#include "missions/MissionPark.h"
#include "missions/MissionDragRace.h"
#include "missions/MissionRace.h"
#include "missions/CarsPositionWayPoints.h"
#include "missions/RaceOpponentArrow.h"
#include "missions/GuiGameOverFreeride.h"
#include "missions/RewardMissionFreeRide.h"
#include "missions/BillsMission.h"
#include "missions/MissionBills.h"
#include "missions/MissionDrift.h"
#include "missions/MissionDriftController.h"
#include "missions/MissionLamppostController.h"
#include "missions/MissionVelocity.h"
#include "missions/MissionTruck.h"
#include "missions/AccessMissionAnimation.h"
#include "missions/AccessMissionBills.h"
#include "missions/AccessMissionDrift.h"
#include "missions/AccessMissionIngame.h"
#include "missions/AccessMissionVelocity.h"
#include "missions/GuiAccessMissionFreeride.h"
#include "missions/MissionsAccessController.h"
#include "missions/MissionsAccessPoint.h"
#include "missions/MissionsFreeRideManager.h"
#include "missions/MissionsLocalization.h"
#include "missions/PointMissionFreeride.h"
#include "missions/AccessMissionFootball.h"
#include "missions/Football.h"
#include "missions/FootballLateral.h"
#include "missions/Goals.h"
#include "missions/GuiAccessMissionFootball.h"
#include "missions/ButtonMission.h"
#include "missions/ButtonMove.h"
#include "missions/GuiMissionSelection.h"
#include "missions/SceneMissionSelectionStart.h"
#include "missions/ParkCameraCollider.h"
#include "missions/ParkZone.h"
#include "missions/ParkZoneCollider.h"
#include "missions/RaceCarWayPoints.h"
#include "missions/ModeInfoFreeRide.h"
#include "missions/ModeInfoProgress.h"
#include "missions/SceneMissionsStart.h"
#include "missions/StartCountDown.h"
#include "missions/WayPointSettings.h"
#include "missions/eDifficult.h"
#include "vehicle/ShowInfoIngame.h"

namespace {
// A function-local static is built at its first use, so a mission type may be added from another
// file's static initialisation without depending on the order in which files are initialised. The
// std::less<> comparator lets find take a string_view directly, with no temporary string.
std::set<std::string, std::less<>>& MissionTypeNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}
}  // namespace

// The quoted names are what documents carry, so a class can be renamed in C++ as long as its
// string stays; changing a string breaks the templates that use it.
void MissionsComponents::Register() {
    // Names are tied to numbers by hand here, so a new or moved enumerator of eMission needs its
    // pair changed too; Truck, for example, stands for 4. The spelling is no key to the mission
    // types below: Freeride and Checkpoint here stand beside MissionFreeRide and MissionCheckPoint
    // there, and Random has no mission type of its own in this list.
    engine::EnumNames::Register<eMission>({{"Freeride", 0}, {"Park", 1}, {"Checkpoint", 2}, {"Arrive", 3}, {"Truck", 4},
                                           {"Drift", 5}, {"Bills", 6}, {"Velocity", 7}, {"Extreme", 8}, {"Race", 9},
                                           {"Random", 10}, {"DragRace", 11}});
    // The value none follows hard as 3, so the numbers form a rising scale of difficulty only from
    // 0 to 2.
    engine::EnumNames::Register<eDifficult>({{"easy", 0}, {"medium", 1}, {"hard", 2}, {"none", 3}});
    // From here to MissionDragRace the names go to both the type registry and the mission set.
    // With the plain call a type would still be known to the engine, but IsMissionType would deny
    // it.
    RegisterMission<Mission>("Mission");
    RegisterMission<MissionArrive>("MissionArrive");
    RegisterMission<MissionCheckPoint>("MissionCheckPoint");
    RegisterMission<MissionExtreme>("MissionExtreme");
    RegisterMission<MissionFreeRide>("MissionFreeRide");
    RegisterMission<MissionPark>("MissionPark");
    RegisterMission<MissionTruck>("MissionTruck");
    RegisterMission<MissionDrift>("MissionDrift");
    RegisterMission<MissionBills>("MissionBills");
    RegisterMission<MissionVelocity>("MissionVelocity");
    RegisterMission<MissionRace>("MissionRace");
    RegisterMission<MissionDragRace>("MissionDragRace");
    // From here on the plain call keeps the types out of the mission set. The prefix of a name
    // decides nothing: MissionDriftController and MissionLamppostController are registered as
    // plain components as well.
    engine::TypeRegistry::Register<CarsPositionWayPoints>("CarsPositionWayPoints");
    engine::TypeRegistry::Register<RaceOpponentArrow>("RaceOpponentArrow");
    // Easily confused with MissionBills above: IsMissionType gives true for MissionBills and false
    // for BillsMission.
    engine::TypeRegistry::Register<BillsMission>("BillsMission");
    engine::TypeRegistry::Register<MissionDriftController>("MissionDriftController");
    engine::TypeRegistry::Register<MissionLamppostController>("MissionLamppostController");
    engine::TypeRegistry::Register<RewardMissionFreeRide>("RewardMissionFreeRide");
    engine::TypeRegistry::Register<GuiGameOverFreeride>("GuiGameOverFreeride");
    engine::TypeRegistry::Register<ParkZone>("ParkZone");
    engine::TypeRegistry::Register<ParkZoneCollider>("ParkZoneCollider");
    engine::TypeRegistry::Register<ParkCameraCollider>("ParkCameraCollider");
    engine::TypeRegistry::Register<CheckPointController>("CheckPointController");
    engine::TypeRegistry::Register<CarRace>("CarRace");
    engine::TypeRegistry::Register<RaceCarWayPoints>("RaceCarWayPoints");
    engine::TypeRegistry::Register<WayPointSettings>("WayPointSettings");
    engine::TypeRegistry::Register<GuiPauseNew>("GuiPauseNew");
    engine::TypeRegistry::Register<GuiPause>("GuiPause");
    engine::TypeRegistry::Register<CheckpointLookAt>("CheckpointLookAt");
    engine::TypeRegistry::Register<GlowController>("GlowController");
    // The HUD parts that read the mission; the banner base first, the labels inherit its fields.
    engine::TypeRegistry::Register<ShowInfoIngame>("ShowInfoIngame");
    engine::TypeRegistry::Register<BonusPrefabIngame>("BonusPrefabIngame");
    engine::TypeRegistry::Register<GuiGameInfo>("GuiGameInfo");
    engine::TypeRegistry::Register<IngameHolderManager>("IngameHolderManager");
    engine::TypeRegistry::Register<IngameTopBar>("IngameTopBar");
    engine::TypeRegistry::Register<GuiMinimap>("GuiMinimap");
    engine::TypeRegistry::Register<Gps>("Gps");
    engine::TypeRegistry::Register<LookCheckpoint>("LookCheckpoint");
    engine::TypeRegistry::Register<GPSWaypointsController>("GPSWaypointsController");
    engine::TypeRegistry::Register<GuiMissionHud>("GuiMissionHud");
    engine::TypeRegistry::Register<GuiMissionDrift>("GuiMissionDrift");
    // The mission screens.
    engine::TypeRegistry::Register<ButtonMissionType>("ButtonMissionType");
    engine::TypeRegistry::Register<GuiLevelSelector>("GuiLevelSelector");
    engine::TypeRegistry::Register<GuiModeInfo>("GuiModeInfo");
    engine::TypeRegistry::Register<ModeInfoProgress>("ModeInfoProgress");
    engine::TypeRegistry::Register<ItemMissionInfo>("ItemMissionInfo");
    engine::TypeRegistry::Register<ModeInfoFreeRide>("ModeInfoFreeRide");
    // ModeInfoFreeRide looks for this type on the rows it creates from a template; without it on
    // the created object the page stops adding rows.
    engine::TypeRegistry::Register<ItemFreeRideInfo>("ItemFreeRideInfo");
    engine::TypeRegistry::Register<SceneMissionsStart>("SceneMissionsStart");
    engine::TypeRegistry::Register<GuiTutorialMission>("GuiTutorialMission");
    engine::TypeRegistry::Register<StartCountDown>("StartCountDown");
    engine::TypeRegistry::Register<GuiSemaforo>("GuiSemaforo");
    // The speed cameras and their popup.
    engine::TypeRegistry::Register<RadarController>("RadarController");
    engine::TypeRegistry::Register<SpeedRadarController>("SpeedRadarController");
    engine::TypeRegistry::Register<GuiSpeedRadar>("GuiSpeedRadar");
    engine::TypeRegistry::Register<GuiGameIsOver>("GuiGameIsOver");
    // The ways into a mission from free ride: access points, their look and their popups.
    engine::TypeRegistry::Register<AccessMissionAnimation>("AccessMissionAnimation");
    engine::TypeRegistry::Register<AccessMissionBills>("AccessMissionBills");
    engine::TypeRegistry::Register<AccessMissionDrift>("AccessMissionDrift");
    engine::TypeRegistry::Register<AccessMissionIngame>("AccessMissionIngame");
    engine::TypeRegistry::Register<AccessMissionVelocity>("AccessMissionVelocity");
    engine::TypeRegistry::Register<GuiAccessMissionFreeride>("GuiAccessMissionFreeride");
    // The controller looks for its points by type among its children and, when its own field is
    // empty, for AccessMissionIngame in the scene. The city document thus needs the names of
    // controller and point, and the interface document that of the popup.
    engine::TypeRegistry::Register<MissionsAccessController>("MissionsAccessController");
    engine::TypeRegistry::Register<MissionsAccessPoint>("MissionsAccessPoint");
    // This manager creates its points from templates at run time, so the types named in those
    // templates have to be registered before its start.
    engine::TypeRegistry::Register<MissionsFreeRideManager>("MissionsFreeRideManager");
    engine::TypeRegistry::Register<MissionsLocalization>("MissionsLocalization");
    engine::TypeRegistry::Register<PointMissionFreeride>("PointMissionFreeride");
    // Car football.
    engine::EnumNames::Register<Goals::eGoal>({{"One", 0}, {"Two", 1}});
    engine::TypeRegistry::Register<AccessMissionFootball>("AccessMissionFootball");
    engine::TypeRegistry::Register<Football>("Football");
    engine::TypeRegistry::Register<FootballLateral>("FootballLateral");
    engine::TypeRegistry::Register<Goals>("Goals");
    engine::TypeRegistry::Register<GuiAccessMissionFootball>("GuiAccessMissionFootball");
    // The 3D mission menu and its scene.
    engine::TypeRegistry::Register<ButtonMission>("ButtonMission");
    engine::TypeRegistry::Register<ButtonMove>("ButtonMove");
    engine::TypeRegistry::Register<GuiMissionSelection>("GuiMissionSelection");
    engine::TypeRegistry::Register<SceneMissionSelectionStart>("SceneMissionSelectionStart");
}

// The match is exact and case-sensitive: MissionRace is found, while missionrace and CarRace are
// not. The set is only read, so asking about an unknown name gives false and does not add it.
bool MissionsComponents::IsMissionType(std::string_view typeName) {
    return MissionTypeNames().find(typeName) != MissionTypeNames().end();
}

// The set holds a name once, so registering the same mission name again changes nothing here. The
// string arrives by value and is moved in, which avoids a second copy.
void MissionsComponents::AddMissionTypeName(std::string name) { MissionTypeNames().insert(std::move(name)); }
