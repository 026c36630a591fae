#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "ui/AnimBorderGlow.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The glows that run together in one step of a border animation.
struct AnimBorderSetting {
    int step = 0;
    std::vector<engine::Ref<AnimBorderGlow>> glowBorders;
};

/// Glows running along a frame, step by step: the glows of the active step run; when all of them
/// have finished, the next step starts. In the last step the first glow to finish ends the
/// animation or, with `_loop`, starts step 0 again.
class AnimBorder : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AnimBorder>& type);

    /// Makes the first setting whose `step` is `step` the active one and resets its glows.
    void ActivateStep(int step);
    int ActiveStep() const { return _actualSetting; }
    bool Ended() const { return _endAnim; }

    std::vector<AnimBorderSetting> _borderSettings;
    bool _loop = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimBorderSetting* Active() const;
    void OnGlowFinished();

    bool _subscribed = false;
    int _actualSetting = 0;
    bool _endAnim = false;
};

namespace engine {
/// Documents write a setting as {"step": 0, "glowBorders": [{"ref": "..."}, ...]}.
template <>
struct FieldCodec<AnimBorderSetting> {
    static constexpr FieldKind kKind = FieldKind::List;  // a small record, as other records are
    static bool Read(AnimBorderSetting& out, const nlohmann::json& v, DocumentReader& reader, std::string& error);
    static nlohmann::json Write(const AnimBorderSetting& v, DocumentWriter& writer);
};
}  // namespace engine
