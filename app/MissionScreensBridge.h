#pragma once
#include "missions/IMissionScreensGame.h"

/// Hands the mission screens the in-game run controller (`Game`), which lives above the screens'
/// folder: each call goes to the controller of the moment and does nothing (or answers 0) while no
/// in-game scene runs. Installed once for the process by the program.
class MissionScreensBridge : public IMissionScreensGame {
public:
    /// Installs the process-wide bridge as the screens' run controller.
    static void Install();

    /// Whether the pause screen may open (the briefing clears it while it shows).
    bool CanGoPause() const { return _canGoPause; }

    void SetCanGoPause(bool canGoPause) override { _canGoPause = canGoPause; }
    void SetPaused(bool paused) override;
    int getHangTimeScore() override;
    int getOvertakesScore() override;
    int getDriftScore() override;
    int getPenalizationScore() override;
    int getMissionScore() override;
    int getTotalScore() override;
    int DoubleCoinsMultiplier() override;
    void SetDoubleCoinsMultiplier(int times) override;
    float MaxSpeedMission() override;
    void GoMenu() override;
    void Restart() override;
    void ContinueMission() override;
    void BackToFreeMode() override;
    void initMissionFromFreeride(eMission type, int number) override;

private:
    bool _canGoPause = true;
};
