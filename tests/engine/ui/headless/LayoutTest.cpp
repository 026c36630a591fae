#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

::testing::AssertionResult RectNear(const UiRect& got, const UiRect& want, float tol = 0.01f) {
    if (std::abs(got.x - want.x) > tol || std::abs(got.y - want.y) > tol || std::abs(got.width - want.width) > tol ||
        std::abs(got.height - want.height) > tol)
        return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.width << ", " << got.height
                                             << ") want (" << want.x << ", " << want.y << ", " << want.width << ", "
                                             << want.height << ")";
    return ::testing::AssertionSuccess();
}

using LayoutTest = UiFixture;

// The scale for a screen: width, height or a log-space blend of both against the reference.
TEST(CanvasScalerTest, MatchesWidthHeightOrABlend) {
    struct Case {
        glm::vec2 screen;
        float match;
        float want;
    } cases[] = {
        {{1600, 1200}, 0.0f, 2.0f},   {{1600, 1200}, 1.0f, 2.0f},  // same aspect: any match
        {{1600, 600}, 0.0f, 2.0f},    {{1600, 600}, 1.0f, 1.0f},   // wide screen
        {{1600, 600}, 0.5f, 1.41421f}, {{400, 1200}, 0.5f, 1.0f},  // geometric mean
        {{0, 0}, 0.5f, 1.0f},                                      // no screen yet: stays drawable
    };
    CanvasScaler s;
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {800, 600};
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.screen), c.want, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Anchors, pivot, position and size placed on screens of several sizes under a scaler that
// matches the height: fixed elements keep canvas units, stretched ones follow the screen.
TEST_F(LayoutTest, AnchorsAndPivotOnSeveralScreens) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    scaler->matchWidthOrHeight = 1.0f;
    RectTransform* topRight = Element("TopRight", nullptr, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1, 1});
    RectTransform* centre = Element("Centre", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f});
    RectTransform* bar = Element("BottomBar", nullptr, {0, 0}, {1, 0}, {0, 0}, {-40, 60}, {0.5f, 0});
    RectTransform* child = Element("InBar", bar->transform(), {0, 0}, {0, 1}, {10, 0}, {30, 0}, {0, 0.5f});
    struct Case {
        glm::vec2 screen;
        UiRect topRight, centre, bar, child;  // canvas units
    } cases[] = {
        {{800, 600}, {690, 530, 100, 50}, {300, 250, 200, 100}, {20, 0, 760, 60}, {30, 0, 30, 60}},
        {{1600, 1200}, {690, 530, 100, 50}, {300, 250, 200, 100}, {20, 0, 760, 60}, {30, 0, 30, 60}},
        // Twice as wide at the same height: the canvas is 1600 units wide.
        {{1600, 600}, {1490, 530, 100, 50}, {700, 250, 200, 100}, {20, 0, 1560, 60}, {30, 0, 30, 60}},
        // A 4:3 portrait phone at half the height: scale 0.5, canvas 900x600.
        {{450, 300}, {790, 530, 100, 50}, {350, 250, 200, 100}, {20, 0, 860, 60}, {30, 0, 30, 60}},
    };
    for (const Case& c : cases) {
        ui.SetScreenSize(c.screen);
        ui.LayoutAll();
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_TRUE(RectNear(topRight->canvasRect(), c.topRight));
        EXPECT_TRUE(RectNear(centre->canvasRect(), c.centre));
        EXPECT_TRUE(RectNear(bar->canvasRect(), c.bar));
        EXPECT_TRUE(RectNear(child->canvasRect(), c.child));
    }
}

// Offsets, stretching and edge insets give the same rectangles as setting the fields by hand;
// a parent's scale scales its children about the parent's pivot.
TEST_F(LayoutTest, OffsetsInsetsAndScale) {
    RectTransform* panel = Element("Panel", nullptr, {0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0});
    RectTransform* a = Element("A", panel->transform());
    a->anchorMin = {0, 0};
    a->anchorMax = {1, 1};
    a->SetOffsetMin({10, 20});
    a->SetOffsetMax({-30, -40});
    RectTransform* b = Element("B", panel->transform());
    b->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    b->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 80);
    ui.LayoutAll();
    EXPECT_TRUE(RectNear(a->canvasRect(), {110, 120, 360, 140}));
    EXPECT_TRUE(RectNear(b->canvasRect(), {405, 245, 80, 50}));
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    ui.LayoutAll();
    EXPECT_TRUE(RectNear(panel->canvasRect(), {100, 100, 200, 100}));
    EXPECT_TRUE(RectNear(a->canvasRect(), {105, 110, 180, 70}));
}

// A row with padding and spacing: uncontrolled children keep their sizes and align; controlled
// ones share the width from min, preferred and flexible sizes.
TEST_F(LayoutTest, HorizontalGroupSizesAndPlacesChildren) {
    RectTransform* row = Element("Row", nullptr, {0, 0}, {0, 0}, {0, 0}, {500, 100}, {0, 0});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 15};
    group->spacing = 10;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* c[3];
    for (int i = 0; i < 3; ++i) c[i] = Element("C" + std::to_string(i), row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    ui.LayoutAll();
    // Block of 320 units centred in 470 of padded width: starts at 10 + 75; rows centred in 80.
    EXPECT_TRUE(RectNear(c[0]->canvasRect(), {85, 35, 100, 40}));
    EXPECT_TRUE(RectNear(c[2]->canvasRect(), {305, 35, 100, 40}));

    group->childControlWidth = group->childControlHeight = true;
    for (int i = 0; i < 3; ++i) {
        auto* le = c[i]->gameObject()->AddComponent<LayoutElement>();
        le->minWidth = 50;
        le->preferredWidth = 100;
        le->flexibleWidth = i == 0 ? 1.0f : (i == 1 ? 3.0f : 0.0f);
        le->preferredHeight = 30;
    }
    ui.LayoutAll();
    // 500 - 30 padding - 20 spacing = 450; preferred 300 leaves 150: a quarter to C0, three to C1.
    EXPECT_TRUE(RectNear(c[0]->canvasRect(), {10, 40, 137.5f, 30}));
    EXPECT_TRUE(RectNear(c[1]->canvasRect(), {157.5f, 40, 212.5f, 30}));
    EXPECT_TRUE(RectNear(c[2]->canvasRect(), {380, 40, 100, 30}));

    // Too narrow for the preferred sizes: between min and preferred alike.
    row->sizeDelta.x = 30 + 20 + 225;  // halfway between min (150) and preferred (300)
    ui.LayoutAll();
    EXPECT_NEAR(c[0]->canvasRect().width, 75.0f, 0.01f);
    EXPECT_NEAR(c[2]->canvasRect().x, 10 + 75 + 10 + 75 + 10, 0.01f);
}

// A column that grows with its items under a content size fitter, and a grid from a corner.
TEST_F(LayoutTest, VerticalGroupWithFitterAndGrid) {
    RectTransform* list = Element("List", nullptr, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 10, 10};
    column->spacing = 5;
    column->childControlHeight = true;
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        RectTransform* item = Element("Item" + std::to_string(i), list->transform());
        item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 50;
    }
    ui.LayoutAll();
    EXPECT_TRUE(RectNear(list->canvasRect(), {0, 600 - 235, 800, 235}));
    const auto* last = list->transform()->GetChild(3)->gameObject()->GetComponent<RectTransform>();
    EXPECT_TRUE(RectNear(last->canvasRect(), {0, 600 - 10 - 4 * 50 - 15, 800, 50}));
    // An inactive item leaves no gap.
    list->transform()->GetChild(1)->gameObject()->SetActive(false);
    ui.LayoutAll();
    EXPECT_NEAR(list->canvasRect().height, 180.0f, 0.01f);

    RectTransform* grid = Element("Grid", nullptr, {0, 0}, {0, 0}, {0, 0}, {330, 300}, {0, 0});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = Element("Cell" + std::to_string(i), grid->transform());
    ui.LayoutAll();
    // Three columns fit in 330; filled from the right, row by row from the top.
    EXPECT_TRUE(RectNear(cells[0]->canvasRect(), {220, 250, 100, 50}));
    EXPECT_TRUE(RectNear(cells[2]->canvasRect(), {0, 250, 100, 50}));
    EXPECT_TRUE(RectNear(cells[3]->canvasRect(), {220, 190, 100, 50}));
    EXPECT_NEAR(g->LayoutInput(1).preferred, 110.0f, 0.01f);
}

}  // namespace
}  // namespace uitest
