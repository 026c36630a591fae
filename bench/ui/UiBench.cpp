// Layout and hit-testing cost of a screen of 500 elements: a shop-like list of 100 rows, each a
// button (image) with an icon, a name, a price and a badge, in a scroll view with a mask, under a
// scaled canvas.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

constexpr int kRows = 100;  // 5 elements a row

struct Screen {
    World world{std::make_unique<ManualClock>(1.0 / 60.0)};
    UiSystem& ui = world.EmplaceSystem<UiSystem>(0, nullptr);
    Canvas* canvas = nullptr;
    int elements = 0;

    RectTransform* Add(const std::string& name, Transform* parent, glm::vec2 amin, glm::vec2 amax, glm::vec2 pos, glm::vec2 size) {
        GameObject* go = GameObject::Create(name, parent);
        RectTransform* rt = RectTransform::Of(go);
        rt->anchorMin = amin;
        rt->anchorMax = amax;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        ++elements;
        return rt;
    }

    Screen() {
        ui.SetScreenSize({1280, 720});
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1280, 720};
        root->AddComponent<EventSystem>();
        RectTransform* view = Add("Scroll View", root->transform(), {0, 0}, {1, 1}, {0, 0}, {-100, -100});
        view->gameObject()->AddComponent<UiImage>();
        view->gameObject()->AddComponent<RectMask2D>();
        RectTransform* content = Add("Content", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
        content->pivot = {0.5f, 1.0f};
        auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->childControlWidth = column->childControlHeight = true;
        column->childForceExpandHeight = false;
        column->spacing = 4;
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        view->gameObject()->AddComponent<ScrollRect>()->content = content;
        elements -= 2;  // the view and its content are the frame, not the 500
        for (int i = 0; i < kRows; ++i) {
            RectTransform* row = Add("Row " + std::to_string(i), content->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 60});
            row->gameObject()->AddComponent<UiImage>();
            row->gameObject()->AddComponent<Button>();
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
            Add("Icon", row->transform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {48, 48})->gameObject()->AddComponent<UiImage>();
            Text* name = Add("Name", row->transform(), {0, 0}, {0.6f, 1}, {80, 0}, {-80, 0})->gameObject()->AddComponent<Text>();
            name->text = "Car " + std::to_string(i);
            name->fontSize = 24;
            Text* price = Add("Price", row->transform(), {0.6f, 0}, {0.9f, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
            price->text = std::to_string(1000 + 250 * i);
            price->alignment = TextAnchor::MiddleRight;
            Add("Badge", row->transform(), {1, 1}, {1, 1}, {-20, -20}, {30, 30})->gameObject()->AddComponent<UiImage>()->raycastTarget = false;
        }
        ui.LayoutAll();  // texts shaped once; later passes reuse them while nothing changes
    }
};

// One full layout pass of the screen (anchors, layout group, size fitter, draw order).
void BM_CanvasLayout500(benchmark::State& state) {
    Screen s;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) s.canvas->Layout({1280, 720});
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["elements"] = s.elements;
    // A plain number of nanoseconds (an inverted rate would print as seconds).
    state.counters["ns_per_element"] = ns / static_cast<double>(std::max<std::int64_t>(1, state.iterations()) * s.elements);
}
BENCHMARK(BM_CanvasLayout500)->Unit(benchmark::kMicrosecond);

// The front-most hit under a finger, over points across the screen.
void BM_HitTest500(benchmark::State& state) {
    Screen s;
    int i = 0;
    for (auto _ : state) {
        const glm::vec2 p(static_cast<float>((i * 97) % 1280), static_cast<float>((i * 53) % 720));
        benchmark::DoNotOptimize(EventSystem::RaycastAll(p));
        ++i;
    }
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

// The draw list of the screen, glyphs already in the atlas.
void BM_BuildDrawList500(benchmark::State& state) {
    Screen s;
    s.ui.BuildDrawLists();
    for (auto _ : state) benchmark::DoNotOptimize(s.ui.BuildDrawLists().size());
}
BENCHMARK(BM_BuildDrawList500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
