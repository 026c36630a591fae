#pragma once
#include "core/MissionTypes.h"

/// The coin score of a finished numbered mission, from its medal, and the medal's record in the
/// progress store. A replay that does not beat the stored medal pays half.
class MissionBaseReward {
public:
    /// The coins of mission `pNumLvl` of the selected mode won with `tipoMedalla`; `unranked` when
    /// the mission had never been won when the run was set up, `_isTutorial` while the tutorial runs.
    /// Stores the medal when it is new or better. The mode and full score come from the running
    /// mission of the run controller (0 without one).
    int CalcBaseScore(int pNumLvl, ePrize tipoMedalla, bool unranked, bool _isTutorial);

    /// The reward of an unranked finish outside the tutorial.
    static int ValorRewardStandard() { return valorRewardStandard; }
    static void SetValorRewardStandard(int value) { valorRewardStandard = value; }

private:
    static inline int valorRewardStandard = 2000;
};
