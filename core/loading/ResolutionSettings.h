#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldCodec.h"

/// One entry of a loading screen's splash-scale table: the scale of the splash picture on a screen of
/// about this size in pixels.
struct ResolutionSettings {
    int _Width = 0;
    int _height = 0;
    float scale = 1.0f;
};

namespace engine {
/// Documents write an entry as {"_Width": 1280, "_height": 720, "scale": 1}.
template <>
struct FieldCodec<ResolutionSettings> {
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(ResolutionSettings& out, const nlohmann::json& v, DocumentReader& reader, std::string& error);
    static nlohmann::json Write(const ResolutionSettings& v, DocumentWriter& writer);
};
}  // namespace engine
