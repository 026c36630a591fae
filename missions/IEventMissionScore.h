#pragma once

/// What the end of a free-ride event run (bills, velocity) reads of its mission for the stored
/// score: the bills collected and the seconds held above the target speed. The event mission types
/// implement it; a mission without it scores 0.
class IEventMissionScore {
public:
    virtual ~IEventMissionScore() = default;
    /// Bills picked up in a bills run.
    virtual int ContBillsCollect() const { return 0; }
    /// Seconds above the target speed in a velocity run.
    virtual float TimeVelocityUp() const { return 0.0f; }
};
