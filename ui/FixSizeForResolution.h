#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// An object and how far (world units) a layout fix moves it.
struct ObjectsPosition {
    engine::Ref<engine::GameObject> obj;
    float position = 0.0f;
};

/// Moves the menu's side buttons inwards and the bottom row down on screens at least twice as wide
/// as high, where they would otherwise sit under the screen's rounded corners.
class FixSizeForResolution : public engine::Component {
public:
    /// Screens whose width/height quotient exceeds this get the fix.
    static constexpr float kWideScreenFactor = 1.8f;

    static void Reflect(engine::TypeBuilder<FixSizeForResolution>& type);

    ObjectsPosition _buttonLeft;
    ObjectsPosition _buttonRight;
    std::vector<ObjectsPosition> _objectsDown;
    /// The screen's whole-number width/height quotient, as found when the component started.
    float sizeFactor = 0.0f;

protected:
    void Start() override;
};

namespace engine {
/// Documents write an entry as {"obj": {"ref": "..."}, "position": 0.5}.
template <>
struct FieldCodec<ObjectsPosition> {
    // The kinds have no entry for a record; a record is a small fixed list of named values.
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(ObjectsPosition& out, const nlohmann::json& v, DocumentReader& reader, std::string& error);
    static nlohmann::json Write(const ObjectsPosition& v, DocumentWriter& writer);
};
}  // namespace engine
