// Cost of shaping, wrapping, measuring and atlas look-ups for the game's languages.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMeasurer.h"

namespace {

engine::FontRegistry& Fonts() {
    static engine::FontRegistry fonts;
    return fonts;
}

struct Sample {
    const char* name;
    const char* text;
};
// A typical button or label text in each script.
constexpr Sample kLabels[] = {
    {"latin", "Free ride"},       {"russian", "Свободная езда"}, {"arabic", "القيادة الحرة"},
    {"hindi", "मुफ़्त सवारी"},   {"thai", "ขับรถอิสระ"},        {"chinese", "自由驾驶"},
    {"japanese", "フリー走行"},   {"korean", "자유 주행"},
};

void ShapeLabel(benchmark::State& state) {
    const Sample& sample = kLabels[state.range(0)];
    engine::TextShaper shaper(Fonts());
    shaper.ShapeLine(sample.text, 32.0f);  // opens the fonts outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(shaper.ShapeLine(sample.text, 32.0f));
    state.SetLabel(sample.name);
}
BENCHMARK(ShapeLabel)->DenseRange(0, 7);

// A mission briefing wrapped into a 400 px box: what a dialog does when it opens.
void WrapParagraph(benchmark::State& state) {
    const std::string texts[] = {
        "Drive through the city and collect every coin before the time runs out. Avoid the police and do not crash.",
        "قد السيارة عبر المدينة واجمع كل العملات قبل انتهاء الوقت. تجنب الشرطة ولا تصطدم.",
        "ขับรถผ่านเมืองและเก็บเหรียญทั้งหมดก่อนหมดเวลา หลีกเลี่ยงตำรวจและอย่าชน",
        "在时间结束之前驾车穿过城市并收集所有金币。避开警察，不要撞车。",
    };
    const std::string& text = texts[state.range(0)];
    engine::TextLayout layout(Fonts());
    layout.Layout(text, 24.0f, {}, 400.0f);
    for (auto _ : state) benchmark::DoNotOptimize(layout.Layout(text, 24.0f, {}, 400.0f));
    const char* names[] = {"latin", "arabic", "thai", "chinese"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(WrapParagraph)->DenseRange(0, 3);

// Glyph look-ups for one shaped label once its glyphs are in the atlas (every frame's cost).
void AtlasHits(benchmark::State& state) {
    engine::TextShaper shaper(Fonts());
    engine::GlyphAtlas atlas(Fonts());
    const auto line = shaper.ShapeLine("Speed 120 km/h  مرحبا  自由驾驶", 32.0f);
    for (const auto& g : line.glyphs) atlas.Glyph(g.font, g.glyph, 32);
    for (auto _ : state) {
        for (const auto& g : line.glyphs) benchmark::DoNotOptimize(atlas.Glyph(g.font, g.glyph, 32));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.glyphs.size()));
}
BENCHMARK(AtlasHits);

// Rasterising new glyphs (first use of a size): the atlas is emptied every round.
void AtlasRasterise(benchmark::State& state) {
    engine::TextShaper shaper(Fonts());
    const auto line = shaper.ShapeLine("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 48.0f);
    for (auto _ : state) {
        engine::GlyphAtlas atlas(Fonts(), 1024, 256);
        for (const auto& g : line.glyphs) benchmark::DoNotOptimize(atlas.Glyph(g.font, g.glyph, 48));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.glyphs.size()));
}
BENCHMARK(AtlasRasterise);

}  // namespace

BENCHMARK_MAIN();
