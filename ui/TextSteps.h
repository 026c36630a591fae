#pragma once
#include <string>

#include "core/SettingsTypes.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

/// One step text of the tutorial overlay: the text element shown while the overlay is in `_state`.
struct TextSteps {
    engine::Ref<engine::Text> _textSteps;
    eTutorialState _state = eTutorialState::cashbuycar;
};

namespace engine {
/// Documents write an entry as {"_textSteps": {"ref": "..."}, "_state": "buycar"}.
template <>
struct FieldCodec<TextSteps> {
    // The kinds have no entry for a record; a record is a small fixed list of named values.
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(TextSteps& out, const nlohmann::json& v, DocumentReader& reader, std::string& error);
    static nlohmann::json Write(const TextSteps& v, DocumentWriter& writer);
};
}  // namespace engine
