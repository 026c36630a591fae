/*
 * Converts one splash-table entry to and from a JSON object, field by field through the int and
 * float codecs. Reading begins from the defaults, so an absent key is no error: an object holding
 * just "_Width": 1280 gives height 0 and scale 1.
 */
#include "core/loading/ResolutionSettings.h"

#include <nlohmann/json.hpp>

namespace engine {
bool FieldCodec<ResolutionSettings>::Read(ResolutionSettings& out, const nlohmann::json& v, DocumentReader& reader,
                                          std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"_Width": ..., "_height": ..., "scale": ...})", v, error)) return false;
    out = {};
    if (auto it = v.find("_Width"); it != v.end() && !FieldCodec<int>::Read(out._Width, *it, reader, error)) {
        // The key is put in front of the message to show which field failed; the output may
        // already hold fields read before it.
        error = "_Width: " + error;
        return false;
    }
    if (auto it = v.find("_height"); it != v.end() && !FieldCodec<int>::Read(out._height, *it, reader, error)) {
        error = "_height: " + error;
        return false;
    }
    if (auto it = v.find("scale"); it != v.end() && !FieldCodec<float>::Read(out.scale, *it, reader, error)) {
        error = "scale: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<ResolutionSettings>::Write(const ResolutionSettings& v, DocumentWriter& writer) {
    return {{"_Width", FieldCodec<int>::Write(v._Width, writer)},
            {"_height", FieldCodec<int>::Write(v._height, writer)},
            {"scale", FieldCodec<float>::Write(v.scale, writer)}};
}
}  // namespace engine
