#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Holds the frame rate when the machine cannot: below 30 frames a second it switches the listed
/// city objects off, one every 2.5 s from the front of the list; above 40 it switches them back on,
/// last off first on. Between the two it leaves them, so the city does not flicker. In a race it
/// only removes the lamp posts ("Postes") once when the race has none.
class ActivableObjects : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ActivableObjects>& type);

    /// The objects that may be switched off, in switching order.
    std::vector<engine::Ref<engine::GameObject>> _objects;
    /// How many of them, from the front, have been stepped over (switched off unless protected).
    int _index = 0;
    /// The smoothed frame time and its rate.
    float deltaTime = 0.0f;
    float fps = 0.0f;
    /// Seconds spent below 30 / above 40 frames a second since the last step.
    float _timerDown = 0.0f;
    float _timerUp = 0.0f;
    /// Seconds between two steps.
    float _maxTimer = 2.5f;
    /// The race's lamp-post rule has run.
    bool _checkMode = false;

    /// One frame of the rule with `frameTime` seconds since the last (Update passes the real,
    /// unscaled frame time: slow motion and pause must not read as a fast machine).
    void Step(float frameTime);

protected:
    void Update() override;

private:
    bool Protected(const engine::GameObject& object) const;
};
