#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace coretest {

/// A world on a manual clock; Step advances the clock and runs frames.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() {
        auto clock = std::make_unique<engine::ManualClock>();
        _clock = clock.get();
        world = std::make_unique<engine::World>(std::move(clock));
    }

    /// Runs `frames` frames of `dt` real seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(dt);
            world->Frame();
        }
    }

    engine::ManualClock& clock() { return *_clock; }

    /// What recording components and systems write; declared before the world, so that the
    /// callbacks the world's teardown still runs write into a live journal.
    std::vector<std::string> journal;
    std::unique_ptr<engine::World> world;

private:
    engine::ManualClock* _clock = nullptr;
};

}  // namespace coretest
