#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/render/RenderTypes.h"

namespace uitest {
namespace {

// Writes every event it hears as "object:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
    void OnScroll(PointerEventData&) override { Add("scroll"); }

private:
    void Add(const char* what) { _log->push_back(name() + ":" + what); }
    std::vector<std::string>* _log;
};

class EventTest : public UiFixture {
protected:
    UiImage* Target(const std::string& name, glm::vec2 pos, glm::vec2 size, Transform* parent = nullptr) {
        UiImage* img = Box(name, pos, size, parent);
        img->gameObject()->AddComponent<Recorder>(&log);
        return img;
    }
    /// The object that took the press and the click at `p`, or "" for none.
    std::string ClickedAt(glm::vec2 p) {
        log.clear();
        Tap(p);
        for (const std::string& s : log)
            if (s.size() > 6 && s.substr(s.size() - 6) == ":click") return s.substr(0, s.size() - 6);
        return "";
    }
    std::vector<std::string> log;
};

// The front-most graphic that blocks raycasts takes the events: later siblings are in front, a
// higher sorting order puts a whole canvas in front, and graphics that do not block are passed by.
TEST_F(EventTest, FrontMostBlockingGraphicWins) {
    UiImage* back = Target("Back", {100, 100}, {200, 200});
    UiImage* front = Target("Front", {200, 200}, {200, 200});
    ui.LayoutAll();
    struct Case {
        const char* what;
        std::function<void()> change;
        glm::vec2 point;
        const char* want;
    } cases[] = {
        {"back only", [] {}, {150, 150}, "Back"},
        {"overlap: the later sibling", [] {}, {250, 250}, "Front"},
        {"nothing there", [] {}, {50, 50}, ""},
        {"front not a raycast target", [&] { front->raycastTarget = false; }, {250, 250}, "Back"},
        {"front under a group that lets rays through",
         [&] {
             front->raycastTarget = true;
             front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         {250, 250}, "Back"},
        {"front inactive",
         [&] {
             Object::DestroyImmediate(front->GetComponent<CanvasGroup>());
             front->gameObject()->SetActive(false);
         },
         {250, 250}, "Back"},
        {"back moved to the front", [&] {
             front->gameObject()->SetActive(true);
             back->transform()->SetAsLastSibling();
         },
         {250, 250}, "Back"},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(ClickedAt(c.point), c.want) << c.what;
    }

    // A second canvas with a higher sorting order is in front of the first, whatever the hierarchy.
    GameObject* popupCanvas = GameObject::Create("Popup");
    Canvas* popup = popupCanvas->AddComponent<Canvas>();
    popup->sortingOrder = 10;
    Target("Dialog", {0, 0}, {400, 400}, popupCanvas->transform());
    EXPECT_EQ(ClickedAt({250, 250}), "Dialog");
    popup->sortingOrder = -1;
    EXPECT_EQ(ClickedAt({250, 250}), "Back");
}

// A press reaches the first handler up the hierarchy; the sequence for a tap is enter, down, up,
// click, exit; the parent of a child that moves between siblings hears no exit and enter.
TEST_F(EventTest, EventsBubbleToTheFirstHandlerAndComeInOrder) {
    UiImage* panel = Target("Panel", {100, 100}, {400, 200});
    Box("Label", {10, 10}, {50, 50}, panel->transform());  // no handler of its own
    ui.LayoutAll();
    log.clear();
    Tap({120, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));

    Target("Left", {0, 0}, {100, 200}, panel->transform());
    Target("Right", {200, 0}, {100, 200}, panel->transform());
    ui.LayoutAll();
    log.clear();
    Down({150, 150});
    Move({350, 150});
    Up({350, 150});
    // Left takes the drag too (it handles drags), so the drag events go to it while Right is entered.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Left:enter", "Left:down", "Left:exit", "Right:enter",
                                             "Left:begindrag", "Left:drag", "Left:up", "Left:enddrag", "Right:exit",
                                             "Panel:exit"}));
}

// Masks clip pointer events as they clip drawing: a child outside its mask's rectangle is not hit,
// even where nothing else is; a mask that hides its own graphic still takes events.
TEST_F(EventTest, MasksClipPointerEvents) {
    for (bool rectMask : {false, true}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        log.clear();
        GameObject* old = GameObject::Find("Viewport");
        if (old) Object::DestroyImmediate(old);
        UiImage* viewport = Target("Viewport", {100, 100}, {200, 200});
        if (rectMask) {
            viewport->gameObject()->AddComponent<RectMask2D>();
        } else {
            viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
        }
        Target("Row", {-50, 150}, {400, 40}, viewport->transform());  // spills out on both sides
        ui.LayoutAll();
        EXPECT_EQ(ClickedAt({150, 270}), "Row");
        EXPECT_EQ(ClickedAt({80, 270}), "");   // left of the mask
        EXPECT_EQ(ClickedAt({320, 270}), "");  // right of the mask
        EXPECT_EQ(ClickedAt({150, 150}), "Viewport");
    }
}

// A press becomes a drag only past the threshold; a drag is never a click, and the pressed object
// hears up as the drag starts.
TEST_F(EventTest, DragThresholdDecidesBetweenClickAndDrag) {
    Target("Card", {100, 100}, {300, 300});
    EventSystem::current()->pixelDragThreshold = 10;
    ui.LayoutAll();
    log.clear();
    Down({200, 200});
    Move({206, 205});  // 7.8 px: still a press
    Up({206, 205});
    EXPECT_EQ(log, (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));

    log.clear();
    Down({200, 200});
    Move({200, 212});
    Move({200, 230});
    Up({200, 230});
    EXPECT_EQ(log, (std::vector<std::string>{"Card:enter", "Card:down", "Card:begindrag", "Card:drag", "Card:drag",
                                             "Card:up", "Card:enddrag", "Card:exit"}));
}

// A second finger presses its own target while the first holds; a cancelled touch clicks nothing.
TEST_F(EventTest, FingersAreIndependentAndCancelledTouchesDoNotClick) {
    Target("A", {0, 0}, {100, 100});
    Target("B", {200, 0}, {100, 100});
    ui.LayoutAll();
    log.clear();
    FrameWith([&] {
        input.InjectTouchDown(1, {50, 50});
        input.InjectTouchDown(2, {250, 50});
    });
    Up({250, 50}, 2);
    FrameWith([&] { input.InjectTouchCancel(1); });
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click", "B:exit",
                                             "A:up", "A:exit"}));
}

// The mouse hovers without a button (enter / exit) and its wheel scrolls what it is over.
TEST_F(EventTest, MouseHoversAndScrolls) {
    Target("List", {0, 0}, {200, 200});
    ui.LayoutAll();
    log.clear();
    FrameWith([&] { input.InjectMouseMove({50, 50}); });
    FrameWith([&] { input.InjectMouseScroll({0, 1}); });
    FrameWith([&] { input.InjectMouseMove({500, 500}); });
    EXPECT_EQ(log, (std::vector<std::string>{"List:enter", "List:scroll", "List:exit"}));
}

// Template-bound (persistent) listeners and run-time listeners are kept apart: code clears its own
// and switches single persistent ones off without touching the rest.
TEST_F(EventTest, ButtonListenersKeepPersistentAndRuntimeApart) {
    UiImage* img = Box("Play", {0, 0}, {100, 100});
    Button* button = img->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener(button, "OnPlay", [&] { calls.push_back("persistent"); });
    button->onClick.AddListener([&] { calls.push_back("runtime1"); });
    const auto second = button->onClick.AddListener([&] { calls.push_back("runtime2"); });
    ui.LayoutAll();
    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"persistent", "runtime1", "runtime2"}));

    calls.clear();
    button->onClick.RemoveListener(second);
    button->onClick.SetPersistentListenerState(0, false);
    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"runtime1"}));

    calls.clear();
    button->onClick.RemoveAllListeners();
    button->onClick.SetPersistentListenerState(0, true);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
    EXPECT_EQ(button->onClick.GetPersistentMethodName(0), "OnPlay");
    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"persistent"}));

    // Not interactable, or under a group that is not: no click.
    calls.clear();
    button->interactable = false;
    Tap({50, 50});
    button->interactable = true;
    canvasObject->AddComponent<CanvasGroup>()->interactable = false;
    Tap({50, 50});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

// A listener that destroys the button it is called from does not crash the event system.
TEST_F(EventTest, ListenerMayDestroyItsButton) {
    UiImage* img = Box("Close", {0, 0}, {100, 100});
    Button* button = img->gameObject()->AddComponent<Button>();
    GameObject* go = img->gameObject();
    int calls = 0;
    button->onClick.AddListener([&] {
        ++calls;
        Object::DestroyImmediate(go);
    });
    ui.LayoutAll();
    Tap({50, 50});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameObject::Find("Close"), nullptr);
    Tap({50, 50});
    EXPECT_EQ(calls, 1);
}

// A popup carrying its own event system, closed by its own button: the click arrives while that
// event system is still going through its fingers.
TEST_F(EventTest, AClickMayHideTheEventSystemItCameThrough) {
    GameObject* popup = GameObject::Create("Popup");
    EventSystem* own = popup->AddComponent<EventSystem>();
    UiImage* img = Box("Accept", {0, 0}, {100, 100});
    Button* button = img->gameObject()->AddComponent<Button>();
    int calls = 0;
    button->onClick.AddListener([&] {
        ++calls;
        popup->SetActive(false);
    });
    ui.LayoutAll();
    ASSERT_EQ(EventSystem::current(), own);
    Tap({50, 50});
    EXPECT_EQ(calls, 1);
    EXPECT_NE(EventSystem::current(), own) << "the scene's own event system is current again";
    Tap({50, 50});
    EXPECT_EQ(calls, 2) << "and takes the next tap";
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A world-space canvas is hit where the camera's ray meets its plane; overlays stay in front of it
// whatever the sorting orders, and a canvas seen from behind is not hit.
TEST_F(EventTest, WorldSpaceCanvasIsHitThroughTheCamera) {
    CameraView camera;
    camera.projection.SetScreenSize(800, 600);
    GameObject* sign = GameObject::Create("Sign");
    Canvas* world = sign->AddComponent<Canvas>();
    world->renderMode = Canvas::RenderMode::WorldSpace;
    world->worldCamera = &camera;
    world->sortingOrder = 100;
    RectTransform::Of(sign)->sizeDelta = {400, 200};
    sign->transform()->SetPosition({0, 0, 10});
    sign->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});  // 4 x 2 metres
    Target("Left", {0, 0}, {200, 200}, sign->transform());  // from the sign's lower-left corner
    Target("Right", {200, 0}, {200, 200}, sign->transform());
    ui.LayoutAll();
    const glm::vec3 leftPoint = camera.projection.WorldToScreenPoint({-1, 0, 10});
    const glm::vec3 rightPoint = camera.projection.WorldToScreenPoint({1, 0.5f, 10});
    EXPECT_EQ(ClickedAt(glm::vec2(leftPoint)), "Left");
    EXPECT_EQ(ClickedAt(glm::vec2(rightPoint)), "Right");
    EXPECT_EQ(ClickedAt({10, 10}), "");  // the ray passes beside the sign

    Target("Overlay", {0, 0}, {800, 600});  // on the overlay canvas, sorting order 0
    ui.LayoutAll();
    EXPECT_EQ(ClickedAt(glm::vec2(leftPoint)), "Overlay");
    Object::DestroyImmediate(GameObject::Find("Overlay"));
    sign->transform()->SetPosition({0, 0, -10});  // behind the camera
    ui.LayoutAll();
    EXPECT_EQ(ClickedAt({400, 300}), "");
}

// A turned rectangle is hit where it is drawn, not where its unturned box would be: a 200 x 20 bar
// centred at (400, 300) over a background, turned by its angle about its pivot; a child turns with it.
TEST_F(EventTest, TurnedRectanglesAreHitWhereTheyAreDrawn) {
    Target("Back", {0, 0}, {800, 600});
    UiImage* bar = Target("Bar", {300, 290}, {200, 20});
    RectTransform* rt = bar->rectTransform();
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {400, 300};
    struct Case {
        float degrees;
        glm::vec2 point;
        const char* hit;
    } cases[] = {
        {0, {490, 300}, "Bar"},   {0, {400, 380}, "Back"},  {90, {400, 380}, "Bar"},  {90, {490, 300}, "Back"},
        {45, {460, 360}, "Bar"},  {45, {480, 300}, "Back"}, {-45, {460, 240}, "Bar"}, {-45, {460, 360}, "Back"},
        {180, {310, 300}, "Bar"}, {30, {400, 309}, "Bar"},  {30, {300, 300}, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees at " << c.point.x << "," << c.point.y);
        rt->transform()->SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
        ui.LayoutAll();
        EXPECT_EQ(ClickedAt(c.point), c.hit);
    }

    // A child 60 units along the bar lands 60 units up when the bar stands upright, and the bar's
    // quad is drawn turned (its corners on the circle of its half-diagonal).
    UiImage* knob = Target("Knob", {0, 0}, {10, 10}, rt->transform());
    RectTransform* k = knob->rectTransform();
    k->anchorMin = k->anchorMax = k->pivot = {0.5f, 0.5f};
    k->anchoredPosition = {60, 0};
    rt->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    ui.LayoutAll();
    EXPECT_NEAR(k->canvasPivot().x, 400.0f, 1e-3f);
    EXPECT_NEAR(k->canvasPivot().y, 360.0f, 1e-3f);
    EXPECT_EQ(ClickedAt({400, 360}), "Knob");
    UiDrawList list;
    canvas->BuildDrawList(list, nullptr);
    ASSERT_GE(list.vertices.size(), 8u);
    const UiVertex* v = &list.vertices[4];  // the bar's quad follows the background's
    EXPECT_NEAR(v[0].position.x, 410.0f, 1e-3f);
    EXPECT_NEAR(v[0].position.y, 200.0f, 1e-3f);
    EXPECT_NEAR(v[2].position.x, 390.0f, 1e-3f);
    EXPECT_NEAR(v[2].position.y, 400.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest
