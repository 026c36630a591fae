#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

using WidgetTest = UiFixture;

float Area(const UiDrawList& list) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const glm::vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                        c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Filled images cover exactly the fill amount of their rectangle, whatever the method and origin;
// sliced images keep their borders at sprite size; a parent group's alpha reaches the vertices.
TEST_F(WidgetTest, ImageFillSliceAndAlpha) {
    UiImage* img = Box("Timer", {100, 100}, {200, 100});
    img->type = UiImage::Type::Filled;
    struct Case {
        UiImage::FillMethod method;
        int origin;
        float amount;
    } cases[] = {
        {UiImage::FillMethod::Horizontal, 0, 0.3f}, {UiImage::FillMethod::Horizontal, 1, 0.7f}, {UiImage::FillMethod::Vertical, 0, 0.5f},
        {UiImage::FillMethod::Radial360, 0, 0.1f},  {UiImage::FillMethod::Radial360, 2, 0.375f}, {UiImage::FillMethod::Radial360, 3, 0.9f},
        {UiImage::FillMethod::Radial360, 1, 1.0f},  {UiImage::FillMethod::Radial360, 0, 0.0f},  {UiImage::FillMethod::Horizontal, 0, 7.0f},
    };
    UiDrawList list;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        ui.LayoutAll();
        canvas->BuildDrawList(list, nullptr);
        // On a rectangle a radial sector's area is not linear in its angle: only the empty and the
        // whole turn are exact (the half turn below is exact by symmetry).
        const float want = std::clamp(c.amount, 0.0f, 1.0f) * 200 * 100;
        if (c.method != UiImage::FillMethod::Radial360 || c.amount == 0.0f || c.amount == 1.0f) {
            EXPECT_NEAR(Area(list), want, 1.0f) << c.amount;
        } else {
            EXPECT_GT(Area(list), 0.0f);
            EXPECT_LT(Area(list), 200 * 100);
        }
    }
    // Radial from the bottom, half a turn clockwise: exactly the left half.
    img->fillMethod = UiImage::FillMethod::Radial360;
    img->fillOrigin = 0;
    img->fillAmount = 0.5f;
    ui.LayoutAll();
    canvas->BuildDrawList(list, nullptr);
    EXPECT_NEAR(Area(list), 10000.0f, 1.0f);
    for (const UiVertex& v : list.vertices) EXPECT_LE(v.position.x, 200.01f);

    auto texture = std::make_shared<Texture>(30, 30);
    img->sprite = Sprite::FromTexture(texture, glm::vec4(10.0f));
    img->type = UiImage::Type::Sliced;
    canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ui.LayoutAll();
    canvas->BuildDrawList(list, nullptr);
    ASSERT_EQ(list.QuadCount(), 9u);
    EXPECT_EQ(list.vertices[0].position, glm::vec2(100, 100));
    EXPECT_EQ(list.vertices[2].position, glm::vec2(110, 110));  // corner kept at 10 units
    EXPECT_NEAR(list.vertices[2].uv.x, 1.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);
}

// Only one toggle of a group is on; the one on stays on unless the group allows switching off.
TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    ToggleGroup* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::pair<int, bool>> heard;
    for (int i = 0; i < 3; ++i) {
        UiImage* img = Box("Tab" + std::to_string(i), {100.0f * static_cast<float>(i), 0}, {90, 50});
        t[i] = img->gameObject()->AddComponent<Toggle>();
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&heard, i](bool on) { heard.push_back({i, on}); });
    }
    ui.LayoutAll();
    Tap({150, 25});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    Tap({150, 25});  // the one on cannot be switched off
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    Tap({150, 25});
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Pressing and dragging along a slider sets its value, rounded for whole numbers; the fill follows.
TEST_F(WidgetTest, SliderFollowsTheFinger) {
    UiImage* bg = Box("Volume", {100, 100}, {200, 20});
    Slider* s = bg->gameObject()->AddComponent<Slider>();
    RectTransform* area = Element("Fill Area", bg->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* fill = Element("Fill", area->transform(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    s->fillRect = fill;
    s->minValue = 0;
    s->maxValue = 10;
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    ui.LayoutAll();
    Down({150, 110});
    EXPECT_FLOAT_EQ(s->value(), 2.5f);
    Move({250, 110});
    Move({400, 110});  // past the end: clamped
    Up({400, 110});
    EXPECT_FLOAT_EQ(s->value(), 10.0f);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4.0f);
    s->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s->value(), 4.0f);
    ui.LayoutAll();
    EXPECT_NEAR(fill->canvasRect().width, 80.0f, 0.01f);
}

// A dropdown opens its list below itself; a row chooses, a tap outside only closes.
TEST_F(WidgetTest, DropdownChoosesFromItsList) {
    UiImage* bg = Box("Quality", {100, 400}, {200, 40});
    Dropdown* d = bg->gameObject()->AddComponent<Dropdown>();
    GameObject* label = GameObject::Create("Label", bg->transform());
    RectTransform::Of(label)->Stretch();
    d->captionText = label->AddComponent<Text>();
    d->options = {{"Low", nullptr}, {"Medium", nullptr}, {"High", nullptr}};
    d->itemHeight = 40;
    d->RefreshShownValue();
    std::vector<int> chosen;
    d->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    ui.LayoutAll();
    Tap({200, 420});
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_NE(d->list(), nullptr);
    Step();
    Tap({200, 400 - 40 * 2 - 20});  // the third row
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(d->captionText->text, "High");
    Step();
    Tap({200, 420});
    Step();
    Tap({700, 50});  // outside: closes, no change
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

// A polyline is hit near its segments only; its quads join at the corners.
TEST_F(WidgetTest, PolylineHitsNearItsSegments) {
    RectTransform* rt = Element("Route", nullptr, {0, 0}, {0, 0}, {0, 0}, {400, 400}, {0, 0});
    Polyline* line = rt->gameObject()->AddComponent<Polyline>();
    line->points = {{100, 100}, {300, 100}, {300, 300}};
    line->thickness = 10;
    ui.LayoutAll();
    struct Case {
        glm::vec2 p;
        bool hit;
    } cases[] = {{{200, 104}, true}, {{200, 106}, false}, {{296, 200}, true}, {{200, 200}, false}, {{95, 100}, true}};
    for (const Case& c : cases) EXPECT_EQ(line->Raycast(c.p), c.hit) << c.p.x << "," << c.p.y;
    UiDrawList list;
    canvas->BuildDrawList(list, nullptr);
    ASSERT_EQ(list.QuadCount(), 2u);
    // The outer corner of the mitre is shared by both segments.
    EXPECT_EQ(list.vertices[1].position, list.vertices[4].position);
}

}  // namespace
}  // namespace uitest
