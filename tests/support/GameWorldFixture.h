#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"

namespace testsupport {

/// An engine world on a manual clock for the game's components; Step runs frames.
class GameWorldFixture : public ::testing::Test {
protected:
    GameWorldFixture() {
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
    }

    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(dt);
            world->Frame();
        }
    }

    /// A new object carrying a T.
    template <class T> T* Make(const char* name = "Object") {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    std::unique_ptr<engine::World> world;

private:
    engine::ManualClock* _clock = nullptr;
};

}  // namespace testsupport
