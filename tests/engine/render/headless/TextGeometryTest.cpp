#include <gtest/gtest.h>

#include "engine/render/TextGeometry.h"

namespace {

using namespace engine;

Bounds BoundsOf(const Mesh& m) { return m.LocalBounds(); }

// Character size sets the world size of an em; anchors move the box around the origin; every
// script the game shows produces glyph quads.
TEST(TextGeometry, SizesAnchorsAndScripts) {
    TextGeometry& tg = TextGeometry::Shared();
    Mesh mesh;
    TextGeometrySettings s;
    s.text = "Drive";
    s.characterSize = 2.0f;
    s.anchor = TextAnchor::LowerLeft;
    const glm::vec2 size = tg.Build(s, mesh);
    ASSERT_FALSE(mesh.Indices().empty());
    EXPECT_GT(size.x, 2.0f);          // five letters are wider than one em
    EXPECT_NEAR(size.y, 2.0f * 1.36f, 0.6f);  // one line is about an em and a bit
    EXPECT_GE(BoundsOf(mesh).Min().x, -0.05f);
    EXPECT_GE(BoundsOf(mesh).Min().y, -0.8f);   // descenders only
    s.characterSize = 1.0f;
    const glm::vec2 half = tg.Build(s, mesh);
    EXPECT_NEAR(half.x, size.x / 2.0f, 1e-3f);

    s.anchor = TextAnchor::MiddleCenter;
    tg.Build(s, mesh);
    EXPECT_NEAR(BoundsOf(mesh).Center().x, 0.0f, 0.15f);
    s.anchor = TextAnchor::UpperRight;
    tg.Build(s, mesh);
    EXPECT_LE(BoundsOf(mesh).Max().x, 0.05f);
    EXPECT_LE(BoundsOf(mesh).Max().y, 0.05f);

    const char* scripts[] = {"Ciudad", "Город", "مدينة", "शहर", "เมือง", "城市", "街", "도시"};
    for (const char* text : scripts) {
        s.text = text;
        tg.Build(s, mesh);
        EXPECT_GE(mesh.Indices().size(), 6u) << text;
    }
    // The atlas texture carries coverage in alpha.
    const auto& tex = tg.AtlasTexture();
    ASSERT_TRUE(tex);
    bool anyInk = false;
    for (std::size_t i = 3; i < tex->Pixels().size(); i += 4) anyInk |= tex->Pixels()[i] > 128;
    EXPECT_TRUE(anyInk);
}

// Alignment moves short lines against the widest one.
TEST(TextGeometry, AlignmentMovesShortLines) {
    TextGeometry& tg = TextGeometry::Shared();
    TextGeometrySettings s;
    s.text = "WWWWWW\nI";
    s.anchor = TextAnchor::UpperLeft;
    float lastLineX[3];
    const TextAlignment aligns[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    for (int a = 0; a < 3; ++a) {
        s.alignment = aligns[a];
        Mesh mesh;
        const glm::vec2 size = tg.Build(s, mesh);
        // The "I" is the last quad.
        const auto& v = mesh.Vertices();
        ASSERT_GE(v.size(), 4u);
        lastLineX[a] = v[v.size() - 4].position.x / size.x;
    }
    EXPECT_LT(lastLineX[0], 0.1f);
    EXPECT_NEAR(lastLineX[1], 0.5f, 0.1f);
    EXPECT_GT(lastLineX[2], 0.85f);
}

}  // namespace
