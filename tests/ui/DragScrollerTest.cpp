// The drag scroller of 3D lists and the scroll window's clipping, on a small fixture list in front
// of an interface camera, driven by fingers through the input layer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/Drag.h"
#include "ui/GuiScrollObjectsHider.h"

namespace {

// The fixture places an interface camera ten units in front of the plane z = 0 and steps one frame
// before a test builds its lists. A test makes a list with List(), turns world points into finger
// pixels with Pixel(), and reads the result with At(). Because the finger works in pixels and the
// list in world units, most checks compare positions before and after a gesture instead of
// converting distances.
class DragScroller : public testsupport::ScreensFixture {
protected:
    DragScroller() {
        input->SetScreen(1280, 720);
        camera = GuiCameraAt({0.0f, 0.0f, -10.0f});
        Step();
    }
    // The time scale is static engine state that outlives the fixture, so it is put back to 1 here
    // and cannot slow down a later test.
    ~DragScroller() override { engine::Time::SetTimeScale(1.0f); }

    /// A list container at the origin scrolling on one axis between -2 and 2, touch rectangle
    /// from (-4.5, 4.5) to (4.5, -5.5).
    Drag* List(bool vertical, float smoothTime = 1.0f) {
        engine::GameObject* go = engine::GameObject::Create("List");
        // The object stays inactive while the fields are filled in, so the component starts with
        // its axis already chosen. A Drag added to an active object logs an error because neither
        // axis is set yet, as the corner test shows.
        go->SetActive(false);
        auto* drag = go->AddComponent<Drag>();
        drag->_VerticalSlider = vertical;
        drag->_HorizontalSlider = !vertical;
        drag->limitLeft = -2.0f;
        drag->limitRight = 2.0f;
        drag->SmoothTime = smoothTime;
        go->SetActive(true);
        return drag;
    }
    /// The screen pixel of world point (x, y) on the list's plane.
    glm::vec2 Pixel(float x, float y) const {
        const engine::Vector3 p = camera->WorldToScreenPoint({x, y, 0.0f});
        return {p.x, p.y};
    }
    // Axis 0 is x and axis 1 is y, the same choice the tests derive from the vertical flag.
    static float At(const Drag* d, int axis) { return d->transform()->localPosition()[axis]; }

    engine::Camera* camera = nullptr;
};

TEST_F(DragScroller, FingerMovesTheListOnlyPastTheThresholdAndInsideTheRectangle) {
    struct Case {
        const char* what;
        bool vertical;
        glm::vec2 down;                // world point of the press
        std::vector<glm::vec2> moves;  // pixel offsets from the press, one frame each
        bool moved;
        bool dragging;  // isDragging() after the moves
    };
    // Offsets count from the press, not from the previous frame: going from 10 to -10 is a jump of
    // 20 pixels between frames, yet the list stays still because neither point is more than 10
    // from the press. Eleven pixels is past the threshold.
    const Case cases[] = {
        {"10 pixels never move a horizontal list", false, {0, 0}, {{5, 0}, {10, 0}, {-10, 0}}, false, false},
        {"10 pixels never move a vertical list", true, {0, 0}, {{0, 10}, {0, -10}}, false, false},
        {"across the axis counts for nothing", false, {0, 0}, {{0, 60}, {0, 120}}, false, false},
        {"past the threshold it follows", false, {0, 0}, {{11, 0}, {40, 0}}, true, true},
        {"vertical, past the threshold", true, {0, 0}, {{0, -30}}, true, true},
        {"a press outside the rectangle starts nothing", false, {6, 0}, {{-60, 0}, {-120, 0}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag* drag = List(c.vertical);
        const int axis = c.vertical ? 1 : 0;
        const glm::vec2 start = Pixel(c.down.x, c.down.y);
        Down(start);
        for (glm::vec2 m : c.moves) Move(start + m);
        EXPECT_EQ(std::fabs(At(drag, axis)) > 1e-4f, c.moved);
        EXPECT_EQ(drag->isDragging(), c.dragging);
        // The finger lifts at its last position, so the release adds no travel of its own. This
        // needs at least one move in every case.
        Up(start + c.moves.back());
        EXPECT_FALSE(drag->isDragging()) << "a release ends it";
        // The list goes at once, so that the next case's finger cannot also drag this one.
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

TEST_F(DragScroller, LeavingTheRectangleFreezesTheListUntilTheFingerReturns) {
    Drag* drag = List(false);
    const glm::vec2 start = Pixel(0, 0);
    Down(start);
    Move(start + glm::vec2(40, 0));
    const float inside = At(drag, 0);
    EXPECT_GT(inside, 0.0f);
    // The first frame outside must already add nothing, since the position is later compared
    // exactly with the last one inside; the second frame shows that further travel outside is
    // ignored too.
    Move(Pixel(7.0f, 0.0f));  // beyond x = 4.5
    Move(Pixel(8.0f, 0.0f));
    EXPECT_EQ(At(drag, 0), inside) << "frozen";
    // The finger returns 40 pixels to the left of the press. The list had been dragged to a
    // positive x, so a negative x proves that it really follows again and has not just stayed
    // frozen.
    Move(start + glm::vec2(-40, 0));
    EXPECT_LT(At(drag, 0), 0.0f) << "back inside, it follows again";
}

TEST_F(DragScroller, AFastFlickGlidesAtMostOneUnitAFrameAndAPressStopsIt) {
    Drag* drag = List(false, 0.5f);
    // The bounds are moved far away so that they cannot end the glide: eight units of drag plus
    // twenty frames of at most one unit make 28, well below 100.
    drag->limitLeft = -100.0f;
    drag->limitRight = 100.0f;
    const glm::vec2 start = Pixel(-4.0f, 0.0f);
    Down(start);
    // A short move first gets past the drag threshold, so the long move that follows is taken as
    // part of a running drag.
    Move(start + glm::vec2(20, 0));
    Move(Pixel(4.0f, 0.0f));  // eight units in one frame
    Up(Pixel(4.0f, 0.0f));
    float previous = At(drag, 0);
    for (int i = 0; i < 20; ++i) {
        Step();
        const float now = At(drag, 0);
        // The flick goes towards positive x, so only growth is limited. The small slack absorbs
        // float rounding in the subtraction.
        EXPECT_LE(now - previous, 1.0f + 1e-5f);
        previous = now;
    }
    // A new flick, then a press outside the rectangle: the glide stops at once.
    Down(start);
    Move(start + glm::vec2(20, 0));
    Move(Pixel(4.0f, 0.0f));
    Up(Pixel(4.0f, 0.0f));
    Step(2);
    // y = 6 lies above the rectangle's top edge at 4.5, so this press cannot start a drag; it
    // stops the glide all the same.
    Down(Pixel(0.0f, 6.0f));
    const float stopped = At(drag, 0);
    Step(5);
    EXPECT_EQ(At(drag, 0), stopped);
    Up(Pixel(0.0f, 6.0f));
}

// The pull back to a bound is driven by a factor that grows to 1, and it takes twice as long on a
// horizontal list as on a vertical one. In the paused case the time scale is 0.0001, so 2.75 real
// seconds are under 0.0003 seconds of game time; reaching the bound there is possible only if the
// factor runs on real time.
TEST_F(DragScroller, BeyondABoundItSpringsBackWithinFiveOrTwoAndAHalfSecondsEvenWhenPaused) {
    struct Case {
        const char* what;
        bool vertical;
        float timeScale;
        float seconds;  // of physics (or, paused, real) time for the factor to reach 1
    };
    const Case cases[] = {
        {"horizontal", false, 1.0f, 5.0f},
        {"vertical", true, 1.0f, 2.5f},
        {"vertical in the pause screen", true, 0.0001f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag* drag = List(c.vertical, 0.0f);
        const int axis = c.vertical ? 1 : 0;
        engine::Vector3 p = drag->transform()->localPosition();
        // The upper bound is 2, so the list starts one unit outside without any finger being
        // involved.
        p[axis] = 3.0f;  // released beyond the upper bound
        drag->transform()->SetLocalPosition(p);
        engine::Time::SetTimeScale(c.timeScale);
        Step(30);
        EXPECT_LT(At(drag, axis), 3.0f) << "pulled back";
        EXPECT_GE(At(drag, axis), 2.0f) << "never past the bound";
        // The two checks of the factor lie 15 frames either side of the expected moment. For 5
        // seconds, or 300 frames, 30 + 255 = 285 frames must still be below 1 and 315 must have
        // reached it; for 2.5 seconds the frames are 135 and 165.
        Step(static_cast<int>(c.seconds * 60.0f) - 45);
        EXPECT_LT(drag->TimeLerpRight(), 1.0f);
        Step(30);
        EXPECT_GE(drag->TimeLerpRight(), 1.0f);
        EXPECT_FLOAT_EQ(At(drag, axis), 2.0f) << "at its bound";
        engine::Time::SetTimeScale(1.0f);
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

TEST_F(DragScroller, InactiveInputNeitherReactsNorGlidesAndTheWheelStepsInsideTheBounds) {
    Drag* drag = List(true);
    drag->SetActiveInput(false);
    const glm::vec2 start = Pixel(0, 0);
    Down(start);
    Move(start + glm::vec2(0, 60));
    Up(start + glm::vec2(0, 60));
    // An exact zero after the press, the 60-pixel move and the release rules out both a drag and a
    // glide left over from it.
    EXPECT_EQ(At(drag, 1), 0.0f);
    drag->SetActiveInput(true);
    // The bound is tested before a step, not after it: from 1.5 the list is still inside 2, so a
    // full 0.75 is added and it lands on 2.25. The fourth turn finds it past the bound and leaves
    // it there.
    struct Wheel {
        float delta;
        float after;
    };
    // A wheel turned towards the player (below 0) moves the list up by 0.75.
    for (const Wheel& w : {Wheel{-1.0f, 0.75f}, Wheel{-1.0f, 1.5f}, Wheel{-1.0f, 2.25f}, Wheel{-1.0f, 2.25f}}) {
        Inject([this, w] { input->InjectMouseScroll({0.0f, w.delta}); });
        Step();
        EXPECT_NEAR(At(drag, 1), w.after, 0.01f) << "at or past a bound the wheel does nothing";
    }
}

TEST_F(DragScroller, CornersAreMadeWhenMissingAndTheAxisChoiceIsChecked) {
    testsupport::LogCapture logs;
    auto* both = Make<Drag>("Both");  // a Drag added straight away has neither axis yet
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Selecciona un tipo de slider"));
    ASSERT_TRUE(both->UpLeftPoint);
    EXPECT_EQ(both->UpLeftPoint->name(), "PointerDrag");
    EXPECT_EQ(both->UpLeftPoint->transform()->position(), engine::Vector3(-4.5f, 4.5f, 0.0f));
    EXPECT_EQ(both->DownRightPoint->transform()->position(), engine::Vector3(4.5f, -5.5f, 0.0f));
    engine::GameObject* corner = both->UpLeftPoint.Get();
    engine::Object::Destroy(both->gameObject());
    // Destroy takes effect at the end of the frame, so the search by name has to wait for one.
    Step();
    EXPECT_EQ(engine::GameObject::Find("PointerDrag"), nullptr) << "destroyed with the list";
    (void)corner;
    Drag* list = List(false);
    // The list moves against the target: centring on 1.5 puts the list at -1.5, along its
    // scrolling axis alone.
    list->CenterOnTarget(1.5f);
    EXPECT_EQ(list->transform()->localPosition(), engine::Vector3(-1.5f, 0.0f, 0.0f));
}

TEST(ScrollWindowClip, QuadsAcrossEachEdgeAreCutThere) {
    // Both results are measured from the quad's lower edge, which is y - 0.5. At y = -1.75 that
    // edge is -2.25, so the cut starts 0.25 up while the height stays 1; at y = 2.75 it is 2.25,
    // so the window's top at 3 leaves 0.75. The offset is not limited to the quad's size: at y =
    // -4 it is -2 + 4.5 = 2.5.
    struct Case {
        const char* what;
        float y;
        float offsetY, height;
    };
    // The window runs from y = -2 to y = 3; the quads are one unit high.
    const Case cases[] = {
        {"inside", 0.0f, 0.0f, 1.0f},
        {"touching the bottom", -1.5f, 0.0f, 1.0f},
        {"a quarter below the bottom", -1.75f, 0.25f, 1.0f},
        {"a quarter above the top", 2.75f, 0.0f, 0.75f},
        {"taller than the window on both sides", 0.5f, 0.0f, 1.0f},
        {"wholly below", -4.0f, 2.5f, 1.0f},
    };
    for (const Case& c : cases) {
        const glm::vec2 clip = GuiScrollObjectsHider::Clip(c.y, -2.0f, 3.0f);
        EXPECT_FLOAT_EQ(clip.x, c.offsetY) << c.what;
        EXPECT_FLOAT_EQ(clip.y, c.height) << c.what;
    }
}

TEST_F(DragScroller, TheWindowShowsRowsInsideItAndWritesTheQuadsMaterials) {
    auto* hider = Make<GuiScrollObjectsHider>("Hider");
    engine::GameObject* topLeft = engine::GameObject::Create("TopLeft");
    engine::GameObject* bottomRight = engine::GameObject::Create("BottomRight");
    // The corners span x from -3 to 3 and y from -2 to 3. With one axis chosen, the other
    // coordinate is ignored, which is why the row at y = 4 shows in a horizontal window and the
    // row at x = 5 in a vertical one.
    topLeft->transform()->SetPosition({-3.0f, 3.0f, 0.0f});
    bottomRight->transform()->SetPosition({3.0f, -2.0f, 0.0f});
    hider->_limitTopLeft = topLeft;
    hider->_limitBottomRight = bottomRight;
    struct Row {
        engine::Vector3 at;
        bool vertical, horizontal, both;  // shown under each choice of axes
    };
    const Row rows[] = {
        {{0, 0, 0}, true, true, true},
        {{0, 4, 0}, false, true, false},
        {{5, 0, 0}, true, false, false},
        {{-5, -3, 0}, false, false, false},
    };
    std::vector<engine::GameObject*> objects;
    for (const Row& r : rows) {
        engine::GameObject* go = engine::GameObject::Create("Row");
        go->transform()->SetPosition(r.at);
        hider->addObject(go);
        objects.push_back(go);
    }
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    hider->addObject(gone);
    // Its entry stays in the list while the frames below run, so the window meets a dead object on
    // each pass.
    engine::Object::DestroyImmediate(gone);  // destroyed rows are skipped
    auto* quad = engine::GameObject::Create("Quad")->AddComponent<engine::MeshRenderer>();
    quad->transform()->SetPosition({0.0f, 2.75f, 0.0f});
    hider->_RendererToMask.emplace_back(quad);
    struct Axes {
        bool vertical, horizontal;
    };
    for (Axes a : {Axes{true, false}, Axes{false, true}, Axes{true, true}}) {
        hider->_vertical = a.vertical;
        hider->_horizontal = a.horizontal;
        Step();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const bool want = a.vertical && a.horizontal ? rows[i].both : a.vertical ? rows[i].vertical : rows[i].horizontal;
            EXPECT_EQ(objects[i]->activeSelf(), want) << "row " << i << " axes " << a.vertical << a.horizontal;
        }
    }
    // The fallback of -1 tells a property that was never written from a real offset of 0. The quad
    // is centred at 2.75, so its top quarter is cut and 0.75 remains.
    EXPECT_FLOAT_EQ(quad->material().GetFloat("_OffsetY", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(quad->material().GetFloat("_Height", -1.0f), 0.75f);
    hider->removeObject(objects[0]);
    // Five objects were added and one removed. The destroyed one still counts, because being
    // skipped does not take it off the list.
    EXPECT_EQ(hider->_objectsToHiden.size(), 4u);
}

}  // namespace
