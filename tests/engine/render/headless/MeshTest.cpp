#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshFactory.h"
#include "engine/render/ObjLoader.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Mesh;
using engine::MeshFactory;

// Every built-in mesh is closed or flat as expected, has unit normals, and winds each triangle so
// cross(b - a, c - a) points the way its normals do (the GL backend culls by that rule).
TEST(MeshFactory, BuiltinsHaveSizeNormalsAndOutwardWinding) {
    struct Case {
        const char* name;
        glm::vec3 size;
    } cases[] = {{"Box", {1, 1, 1}}, {"Cylinder", {1, 2, 1}}, {"Sphere", {1, 1, 1}}, {"Plane", {10, 0, 10}}, {"Quad", {1, 1, 0}}};
    for (const Case& c : cases) {
        const auto mesh = MeshFactory::Builtin(c.name);
        ASSERT_TRUE(mesh) << c.name;
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(mesh->LocalBounds().Size()[a], c.size[a], 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(mesh->LocalBounds().Center()), 0.0f, 1e-4f) << c.name;
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        ASSERT_FALSE(idx.empty()) << c.name;
        int wrong = 0;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec3 n = glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
            const glm::vec3 avg = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
            if (glm::dot(n, avg) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.name;
        for (const auto& vert : v) EXPECT_NEAR(glm::length(vert.normal), 1.0f, 1e-4f) << c.name;
    }
    EXPECT_EQ(MeshFactory::Builtin("Cube"), MeshFactory::Builtin("Box"));  // shared, so they batch
    EXPECT_EQ(MeshFactory::Builtin("Teapot"), nullptr);
}

// A cylinder small on screen is drawn with fewer sides, and never so few that its outline strays
// half a pixel from the circle: a polygon of n sides misses it by r (1 - cos(pi / n)).
TEST(MeshFactory, CoarserCylindersStayWithinHalfAPixelOfTheCircle) {
    const auto cylinder = MeshFactory::Builtin("Cylinder");
    std::size_t fewest = 0, previous = 0;
    for (float pixels = 0.5f; pixels < 200.0f; pixels *= 1.1f) {
        const Mesh* drawn = cylinder->ForScreenRadius(pixels);
        const std::size_t triangles = drawn->Indices().size() / 3;
        if (fewest == 0) fewest = triangles;
        EXPECT_GE(triangles, previous) << "a larger circle drew fewer sides at " << pixels << " px";
        previous = triangles;
        EXPECT_EQ(drawn->LocalBounds().Size(), cylinder->LocalBounds().Size());
        if (drawn == cylinder.get()) continue;
        const auto sides = static_cast<float>(triangles / 4);  // two a side, one in each cap
        EXPECT_LE(pixels * (1.0f - std::cos(glm::pi<float>() / sides)), 0.5f) << pixels << " px, " << sides << " sides";
    }
    EXPECT_LT(fewest, cylinder->Indices().size() / 3 / 2);
    EXPECT_EQ(cylinder->ForScreenRadius(1000.0f), cylinder.get());
}

// Stand-ins are kept by size whatever order they were named in; the mesh itself is no stand-in.
TEST(Mesh, StandInsAreChosenBySizeOnScreen) {
    auto mesh = MeshFactory::Cylinder(24);
    const auto mid = MeshFactory::Cylinder(12), low = MeshFactory::Cylinder(6);
    mesh->AddCoarser(low, 5.0f);
    mesh->AddCoarser(mid, 20.0f);
    mesh->AddCoarser(mesh, 50.0f);
    mesh->AddCoarser(nullptr, 50.0f);
    const struct {
        float pixels;
        const Mesh* drawn;
    } cases[] = {{100.0f, mesh.get()}, {20.0f, mesh.get()}, {19.0f, mid.get()}, {5.0f, mid.get()}, {4.0f, low.get()}, {0.0f, low.get()}};
    for (const auto& c : cases) EXPECT_EQ(mesh->ForScreenRadius(c.pixels), c.drawn) << c.pixels;
}

// Indices that point past the vertices would read outside the GPU buffer: whole triangles go.
TEST(Mesh, DropsTrianglesWithOutOfRangeIndices) {
    std::vector<engine::Vertex> v(3);
    Mesh m("m", v, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(m.Indices(), (std::vector<std::uint32_t>{0, 1, 2}));
}

// A unit square written the right-handed way comes in facing the same side after the Z flip.
TEST(ObjLoader, ReadsFacesFlipsHandednessAndKeepsWinding) {
    const char* obj =
        "# square facing +Z in a right-handed tool\n"
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "vn 0 0 1\n"
        "f 1/1/1 2/2/1 3/3/1 4/4/1\n";
    const auto mesh = engine::ObjLoader::Parse(obj, "square");
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->Indices().size(), 6u);
    const auto& v = mesh->Vertices();
    const auto& i = mesh->Indices();
    for (const auto& vert : v) EXPECT_FLOAT_EQ(vert.normal.z, -1.0f);  // +Z there is -Z here
    const glm::vec3 n = glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
    EXPECT_LT(n.z, 0.0f);
}

// Malformed input never crashes and never yields out-of-range triangles; files with nothing
// drawable are refused.
TEST(ObjLoader, SurvivesMalformedFiles) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t triangles;  // 0: refused
    } cases[] = {
        {"empty", "", 0},
        {"only comments", "# nothing\n\n", 0},
        {"face before vertices", "f 1 2 3\nv 0 0 0\n", 0},
        {"index past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", 0},
        {"zero index", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", 0},
        {"garbage numbers", "v a b c\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", 1},
        {"two-corner face", "v 0 0 0\nv 1 0 0\nf 1 2\n", 0},
        {"negative indices, CRLF", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf -3 -2 -1\r\n", 1},
        {"bad normal index", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//5 3//1\n", 0},
        {"quad as fan plus a bad face", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 1 x 3\n", 2},
    };
    testsupport::LogCapture quiet;
    for (const Case& c : cases) {
        std::string error;
        const auto mesh = engine::ObjLoader::Parse(c.text, c.name, &error);
        if (c.triangles == 0) {
            EXPECT_FALSE(mesh) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        } else {
            ASSERT_TRUE(mesh) << c.name;
            EXPECT_EQ(mesh->Indices().size(), c.triangles * 3) << c.name;
        }
    }
}

TEST(ObjLoader, MissingFileIsAnErrorNotACrash) {
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::ObjLoader::Load("/nonexistent/thing.obj"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "thing.obj"));
}

}  // namespace
