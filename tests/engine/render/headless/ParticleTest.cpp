#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleBurst.h"

namespace {

using namespace engine;

// A burst spawns its count, moves at its speed inside the cone, fades along its colour over life
// and is gone after its life.
TEST(ParticleBurst, EmitsMovesFadesAndDies) {
    ParticleBurst burst(7);
    burst.settings.count = 200;
    burst.settings.speed = 10.0f;
    burst.settings.speedVariation = 0.0f;
    burst.settings.life = 1.0f;
    burst.settings.lifeVariation = 0.5f;
    burst.settings.spread = 30.0f;
    burst.settings.colorOverLife = ColorGradient({1, 0, 0, 1}, {0, 0, 1, 0});
    burst.Emit({0, 1, 0}, {0, 0, 2});
    ASSERT_EQ(burst.AliveCount(), 200u);
    burst.Update(0.4f);
    const float cos30 = std::cos(glm::radians(30.0f));
    for (const auto& p : burst.Particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 10.0f, 1e-3f);
        EXPECT_GE(glm::normalize(p.velocity).z, cos30 - 1e-4f);
        EXPECT_NEAR(glm::length(p.position - glm::vec3(0, 1, 0)), 4.0f, 1e-3f);
        const glm::vec4 c = burst.ColorOf(p);
        EXPECT_NEAR(c.r, 1.0f - p.age / p.life, 1e-4f);
        EXPECT_NEAR(c.a, 1.0f - p.age / p.life, 1e-4f);
    }
    EXPECT_TRUE(burst.WorldBounds().Contains(burst.Particles()[0].position));
    burst.Update(0.61f);
    EXPECT_EQ(burst.AliveCount(), 0u);
}

// Same seed, same particles: replays and headless checks see identical bursts.
TEST(ParticleBurst, IsDeterministicForASeed) {
    ParticleBurst a(42), b(42), c(43);
    for (ParticleBurst* p : {&a, &b, &c}) {
        p->settings.gravity = 9.81f;
        p->Emit({0, 0, 0});
        p->Update(0.1f);
    }
    ASSERT_EQ(a.AliveCount(), b.AliveCount());
    for (std::size_t i = 0; i < a.AliveCount(); ++i) EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_NE(a.Particles()[0].position, c.Particles()[0].position);
}

// Quads face the camera: a camera looking along +Z sees each particle as a square in XY.
TEST(ParticleBurst, BuildsCameraFacingQuads) {
    ParticleBurst burst;
    burst.settings.size = 0.5f;
    burst.Emit({0, 0, 10}, {0, 1, 0}, 3);
    CameraProjection eye;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    burst.BuildMesh(eye, v, idx);
    ASSERT_EQ(v.size(), 12u);
    ASSERT_EQ(idx.size(), 18u);
    for (std::size_t q = 0; q < 3; ++q) {
        EXPECT_FLOAT_EQ(v[q * 4].position.z, v[q * 4 + 2].position.z);
        EXPECT_NEAR(glm::length(v[q * 4 + 2].position - v[q * 4].position), 0.5f * std::sqrt(2.0f), 1e-5f);
    }
}

TEST(ColorGradient, KeysStayOrderedAndClamp) {
    ColorGradient g;
    g.AddKey(1.0f, {0, 0, 0, 1});
    g.AddKey(0.0f, {1, 1, 1, 1});
    g.AddKey(0.5f, {1, 0, 0, 1});
    EXPECT_EQ(g.Evaluate(-1.0f), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(g.Evaluate(0.75f), glm::vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(3.0f), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), glm::vec4(1.0f));
}

}  // namespace
