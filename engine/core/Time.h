#pragma once

namespace engine {

/// The frame clock game code reads, Unity-like: scaled and unscaled delta and time, a fixed step,
/// a time scale, a smoothed delta and the frame count. The main loop (`World::Frame`) writes it.
///
/// Inside FixedUpdate (and OnFixedStep) `deltaTime` answers the fixed step, so code written for
/// Update reads the right value in either place.
class Time {
public:
    /// Scaled seconds since the last frame (the fixed step inside a fixed step).
    static float deltaTime();
    /// Seconds since the last frame, ignoring the time scale (real time, capped at maximumDeltaTime).
    static float unscaledDeltaTime();
    /// Scaled seconds since the start (the fixed-step time inside a fixed step).
    static float time();
    static float unscaledTime();
    /// `time` in double precision: what timers use, so a session of hours keeps millisecond steps.
    static double timeAsDouble();
    /// Length of one physics step, 0.02 s by default.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Scaled time of the current (or last) fixed step.
    static float fixedTime();
    /// 1 is real speed, 0 pauses scaled time (Update keeps running; FixedUpdate stops).
    static float timeScale();
    static void SetTimeScale(float scale);
    /// A frame's delta never exceeds this (1/3 s by default), so a hitch does not explode physics.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// An exponentially smoothed deltaTime, steadier for display and camera code.
    static float smoothDeltaTime();
    /// Frames begun since the start (1 during the first frame).
    static int frameCount();
    /// Real seconds since the start, read from the clock at the moment of the call.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    /// True while FixedUpdate and the fixed-step systems run.
    static bool inFixedTimeStep();
    /// Frames per second the loop aims for (60); 0 or less means as fast as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

private:
    friend class World;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float fixedDeltaTime = 0.02f;
        double fixedTime = 0.0;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float smoothDeltaTime = 0.0f;
        int frameCount = 0;
        bool inFixedTimeStep = false;
        int targetFrameRate = 60;
    };
    static State& Mutable();
    static void Reset();
};

}  // namespace engine
