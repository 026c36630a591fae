/*
 * Converts one step record to and from a JSON object. Read accepts missing keys but stops at the
 * first value that fails, putting the key's name before the error; Write puts out both keys.
 */
#include "ui/TextSteps.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"

namespace engine {
bool FieldCodec<TextSteps>::Read(TextSteps& out, const nlohmann::json& v, DocumentReader& reader, std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"_textSteps": ..., "_state": ...})", v, error)) return false;
    // The reset gives a missing key its default instead of a value left over in out.
    out = TextSteps{};
    if (auto it = v.find("_textSteps"); it != v.end() && !FieldCodec<Ref<Text>>::Read(out._textSteps, *it, reader, error)) {
        error = "_textSteps: " + error;
        return false;
    }
    if (auto it = v.find("_state"); it != v.end() && !FieldCodec<eTutorialState>::Read(out._state, *it, reader, error)) {
        error = "_state: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<TextSteps>::Write(const TextSteps& v, DocumentWriter& writer) {
    return {{"_textSteps", FieldCodec<Ref<Text>>::Write(v._textSteps, writer)},
            {"_state", FieldCodec<eTutorialState>::Write(v._state, writer)}};
}
}  // namespace engine
