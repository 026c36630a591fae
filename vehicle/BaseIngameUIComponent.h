#pragma once
#include "engine/core/Component.h"

/// A component of the in-game HUD canvas. It never listens to the run's bus messages itself: the
/// HUD holder hears them once and passes them on, in the holder's order, as these six calls.
class BaseIngameUIComponent : public engine::Component {
public:
    /// The pause screen has just been opened.
    virtual void ShowPause() = 0;
    /// The pause screen has been closed and the run resumes.
    virtual void HidePause() = 0;
    /// The run has been set up (its mission created).
    virtual void GameInitialized() = 0;
    /// The run has ended (won, lost or left).
    virtual void GameFinished() = 0;
    /// The player's car has been spawned and its controller exists.
    virtual void CarInitialized() = 0;
    /// The control layout, side or gearbox may have changed.
    virtual void ControlsInitialized() = 0;
};
