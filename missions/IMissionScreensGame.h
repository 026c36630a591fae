#pragma once
#include "core/MissionTypes.h"

/// What the briefing and the result screen need of the run controller of the in-game scene: the
/// pause permission, the run's score parts, the double-coins count, the top speed and the ways on.
///
/// The run controller lives above this folder; it installs itself here when the in-game scene
/// starts and removes itself when the scene goes (tests install a stand-in). Without one the
/// screens still open, show zeros and their ways on do nothing.
class IMissionScreensGame {
public:
    virtual ~IMissionScreensGame() = default;

    /// Whether the pause screen may open; the briefing clears it while it shows.
    virtual void SetCanGoPause(bool canGoPause) = 0;
    /// The run's paused flag, which the pause screens set while they are open.
    virtual void SetPaused(bool paused) = 0;

    /// The run's score parts, as the result screen adds them up (coins, whole numbers).
    virtual int getHangTimeScore() = 0;
    virtual int getOvertakesScore() = 0;
    virtual int getDriftScore() = 0;
    /// 0 or negative: what the car's damage takes off the stunts.
    virtual int getPenalizationScore() = 0;
    virtual int getMissionScore() = 0;
    /// (mission + bonus) doubled once per double-coins video, at most twice.
    virtual int getTotalScore() = 0;

    /// Double-coins videos watched in this run.
    virtual int DoubleCoinsMultiplier() = 0;
    virtual void SetDoubleCoinsMultiplier(int times) = 0;
    /// The run's top speed in km/h (the car's own km/h reading).
    virtual float MaxSpeedMission() = 0;

    /// The ways on after a run; each goes through the end-of-run advert first.
    virtual void GoMenu() = 0;
    /// The same mission again, without the briefing.
    virtual void Restart() = 0;
    /// The selected mission, with the briefing.
    virtual void ContinueMission() = 0;
    /// The in-game scene again, in free ride.
    virtual void BackToFreeMode() = 0;
    /// Leaves free ride for mission `number` of `type`, met at an access point of the city.
    virtual void initMissionFromFreeride(eMission type, int number) = 0;

    /// The installed run controller, or null outside the in-game scene.
    static IMissionScreensGame* Instance();
    /// Installs (or, with null, removes) the run controller.
    static void SetInstance(IMissionScreensGame* game);
};
