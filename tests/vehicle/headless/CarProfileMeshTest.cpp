#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "vehicle/CarProfileMesh.h"

namespace {

// Profiles that cannot make a closed panel give no mesh (the part then draws a box).
TEST(CarProfileMesh, RefusesProfilesThatCannotBeLofted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<float>> bad = {
        {},
        {0, 0, 1, 0.5f, 0.5f},                                     // one station
        {0, 0, 1, 0.5f, 0.5f, 0, 0, 1, 0.5f, 0.5f},                // z does not rise
        {1, 0, 1, 0.5f, 0.5f, 0, 0, 1, 0.5f, 0.5f},                // z falls
        {0, 0, 1, 0.5f, 0.5f, 1, nan, 1, 0.5f, 0.5f},              // not a number
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},                            // no area anywhere
    };
    for (const auto& profile : bad) EXPECT_EQ(CarProfileMesh::Build(profile), nullptr) << profile.size();
}

// Every face of a lofted panel points out of it, the panel fills the box its stations span, and the
// same profile is one shared mesh (every copy of a car batches).
TEST(CarProfileMesh, FacesPointOutwardAndEqualProfilesShareAMesh) {
    const std::vector<std::vector<float>> good = {
        {-0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f},                    // a unit box
        {-2.0f, 0.1f, 0.6f, 0.8f, 0.9f, 0.0f, 0.0f, 0.8f, 0.85f, 0.9f, 2.0f, 0.2f, 0.4f, 0.7f, 0.8f},  // a bonnet and a boot
        {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.3f, -0.5f, 0.5f, 0.4f, 0.5f, 0.3f, -0.5f, 0.5f, 0.4f, 0.5f,
         0.5f, -0.5f, -0.5f, 0.5f, 0.5f},                                                     // a cabin with raked glass
    };
    for (const auto& profile : good) {
        SCOPED_TRACE(profile.size());
        auto mesh = CarProfileMesh::Build(profile);
        ASSERT_NE(mesh, nullptr);
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        ASSERT_EQ(idx.size() % 3, 0u);
        glm::vec3 centre(0.0f);
        for (const auto& p : v) centre += p.position;
        centre /= static_cast<float>(v.size());
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            const glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
            const glm::vec3 n = glm::cross(b - a, c - a);
            if (glm::length(n) < 1e-6f) continue;  // a corner where a station closes to a point
            EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << t / 3 << " faces inward";
            EXPECT_GT(glm::dot(glm::normalize(n), v[idx[t]].normal), 0.9f) << "triangle " << t / 3 << " is lit as another face";
        }
        const std::size_t last = profile.size() - CarProfileMesh::kStride;
        EXPECT_FLOAT_EQ(mesh->LocalBounds().Min().z, profile[0]);
        EXPECT_FLOAT_EQ(mesh->LocalBounds().Max().z, profile[last]);
        EXPECT_EQ(CarProfileMesh::Get(profile), CarProfileMesh::Get(profile));
    }
}

}  // namespace
