/*
 * Runs a border animation as a sequence of numbered steps, each with its own set of glows.
 * OnEnable hooks every glow's finish callback to OnGlowFinished and activates step 0; Update then
 * advances the active step's glows, and a glow that ends calls back from inside that loop.
 * OnGlowFinished decides whether to wait, move to the next step, loop or end. The codec at the
 * bottom reads and writes one step's record.
 */
#include "ui/AnimBorder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void AnimBorder::Reflect(engine::TypeBuilder<AnimBorder>& type) {
    type.Field("_borderSettings", &AnimBorder::_borderSettings).Field("_loop", &AnimBorder::_loop);
}
CITYDRIVE_REGISTER_COMPONENT(AnimBorder)

void AnimBorder::OnEnable() {
    // Enabling again neither rebinds the callbacks nor restarts the sequence; it goes on from the
    // step it had reached.
    if (_subscribed) return;
    _subscribed = true;
    for (AnimBorderSetting& setting : _borderSettings)
        for (const auto& glow : setting.glowBorders)
            if (AnimBorderGlow* g = glow.Get()) g->OnAnimFinished = [this] { OnGlowFinished(); };
    ActivateStep(0);
}

const AnimBorderSetting* AnimBorder::Active() const {
    for (const AnimBorderSetting& setting : _borderSettings)
        if (setting.step == _actualSetting) return &setting;
    return nullptr;
}

void AnimBorder::ActivateStep(int step) {
    _actualSetting = step;
    if (const AnimBorderSetting* setting = Active())
        for (const auto& glow : setting->glowBorders)
            if (AnimBorderGlow* g = glow.Get()) g->ResetGlow();
}

void AnimBorder::Update() {
    if (_borderSettings.empty() || _endAnim) return;
    const AnimBorderSetting* setting = Active();
    if (!setting) return;
    // A copy: a glow's finish may switch the step while we go through this one's glows.
    const std::vector<engine::Ref<AnimBorderGlow>> glows = setting->glowBorders;
    const int step = _actualSetting;
    for (const auto& glow : glows) {
        if (AnimBorderGlow* g = glow.Get()) g->Step(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        // A finish callback may have switched the step or ended the animation, and the remaining
        // glows in the copy then belong to a step that is over.
        if (_actualSetting != step || _endAnim) break;
    }
}

void AnimBorder::OnGlowFinished() {
    const AnimBorderSetting* setting = Active();
    if (!setting) return;
    // The last step is the one with the highest number, not the last in the list: steps 0, 2, 1
    // give 2.
    int last = _borderSettings.front().step;
    for (const AnimBorderSetting& s : _borderSettings) last = std::max(last, s.step);
    if (_actualSetting == last) {
        if (_loop) ActivateStep(0);
        else _endAnim = true;
        return;
    }
    // An empty reference counts as finished, so a missing glow cannot hold up the step.
    const bool all = std::all_of(setting->glowBorders.begin(), setting->glowBorders.end(),
                                 [](const engine::Ref<AnimBorderGlow>& g) { return !g || g->Finished(); });
    if (!all) return;
    for (const AnimBorderSetting& s : _borderSettings)
        if (s.step == _actualSetting + 1) {
            ActivateStep(_actualSetting + 1);
            return;
        }
}

namespace engine {
bool FieldCodec<AnimBorderSetting>::Read(AnimBorderSetting& out, const nlohmann::json& v, DocumentReader& reader,
                                         std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"step": 0, "glowBorders": [...]})", v, error)) return false;
    // Starting from defaults means an absent key leaves step 0 or an empty glow list, not what
    // `out` held before.
    out = {};
    if (auto it = v.find("step"); it != v.end() && !FieldCodec<int>::Read(out.step, *it, reader, error)) {
        error = "step: " + error;
        return false;
    }
    if (auto it = v.find("glowBorders");
        it != v.end() && !FieldCodec<std::vector<Ref<AnimBorderGlow>>>::Read(out.glowBorders, *it, reader, error)) {
        error = "glowBorders: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<AnimBorderSetting>::Write(const AnimBorderSetting& v, DocumentWriter& writer) {
    return {{"step", v.step}, {"glowBorders", FieldCodec<std::vector<Ref<AnimBorderGlow>>>::Write(v.glowBorders, writer)}};
}
}  // namespace engine
