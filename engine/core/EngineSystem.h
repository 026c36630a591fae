#pragma once

namespace engine {

class Scene;
class World;

/// A module of the engine (physics, rendering, input, audio, networking) plugged into the main loop.
///
/// Core knows nothing of the modules: each one registers a system on the `World` and gets these
/// callbacks, in registration order within the same `order` value (lower orders first). Within a
/// frame the loop runs:
///   OnBeginFrame -> [Start calls] -> per fixed step: components' FixedUpdate, then OnFixedStep
///   -> components' Update -> delayed calls and routines -> OnUpdate -> components' LateUpdate
///   -> OnLateUpdate -> OnRender -> end-of-frame routines -> scene loads, destruction -> OnEndFrame.
/// Every callback runs on the main thread.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// Added to / removed from `world` (the world outlives both calls).
    virtual void OnAttach(World& world) { (void)world; }
    virtual void OnDetach(World& world) { (void)world; }

    /// First thing in a frame, after Time is updated: poll input and window events here.
    virtual void OnBeginFrame() {}
    /// Once per fixed step, after every component's FixedUpdate: step physics here and deliver the
    /// step's contacts (GameObject::SendCollision / SendTrigger) before returning.
    virtual void OnFixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    /// After components' Update, delayed calls and routines: animation and audio advance here.
    virtual void OnUpdate() {}
    /// After components' LateUpdate (cameras have followed their targets).
    virtual void OnLateUpdate() {}
    /// Draw the frame.
    virtual void OnRender() {}
    /// The frame is over: destroyed objects are gone and scene loads are done.
    virtual void OnEndFrame() {}

    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    /// A scene finished loading and its objects are awake.
    virtual void OnSceneLoaded(Scene& scene) { (void)scene; }
};

}  // namespace engine
