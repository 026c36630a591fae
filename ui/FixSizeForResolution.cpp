/*
 * Shifts menu objects once at start, when the direct parent carries one of two named components
 * and the screen is wide enough. Start supplies the directions, each entry its distance, and Move
 * combines them. The codec at the end reads and writes the entries as JSON.
 */
#include "ui/FixSizeForResolution.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/ScreenRatio.h"

namespace {
// The two menu screens whose buttons need the fix; they live in the garage module, so they are
// recognised by their registered names.
bool CarriesMenuScreen(const engine::Transform* parent) {
    if (!parent) return false;
    for (const auto& component : parent->gameObject()->components()) {
        // Matching is by registered name, so renaming either type would silently switch the fix
        // off. Components without type information are passed over.
        const engine::TypeInfo* type = engine::TypeRegistry::Of(*component);
        if (type && (type->name == "GuiGarage" || type->name == "GuiCarSelection")) return true;
    }
    return false;
}

void Move(const ObjectsPosition& entry, const engine::Vector3& direction) {
    // The shift is added to the current position, so a second call would move the object again.
    if (engine::GameObject* go = entry.obj.Get())
        go->transform()->SetPosition(go->transform()->position() + direction * entry.position);
}
}  // namespace

void FixSizeForResolution::Reflect(engine::TypeBuilder<FixSizeForResolution>& type) {
    type.Field("_buttonLeft", &FixSizeForResolution::_buttonLeft)
        .Field("_buttonRight", &FixSizeForResolution::_buttonRight)
        .Field("_objectsDown", &FixSizeForResolution::_objectsDown);
}
CITYDRIVE_REGISTER_COMPONENT(FixSizeForResolution)

void FixSizeForResolution::Start() {
    // Stored before the test, so sizeFactor is filled in even where nothing moves. A 2340 by 1080
    // screen gives 2 and passes 1.8; 1920 by 1080 gives 1 and does not.
    sizeFactor = static_cast<float>(CurrentScreenRatioQuotient());
    if (!CarriesMenuScreen(transform()->parent()) || !(sizeFactor > kWideScreenFactor)) return;
    // Positive distances move the sides inwards and the row down: 0.5 on the right button takes
    // 0.5 off its x.
    Move(_buttonLeft, {1.0f, 0.0f, 0.0f});
    Move(_buttonRight, {-1.0f, 0.0f, 0.0f});
    for (const ObjectsPosition& entry : _objectsDown) Move(entry, {0.0f, -1.0f, 0.0f});
}

namespace engine {
bool FieldCodec<ObjectsPosition>::Read(ObjectsPosition& out, const nlohmann::json& v, DocumentReader& reader,
                                       std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"obj": ..., "position": ...})", v, error)) return false;
    // Reset first, so an absent key means no object or no distance even when out is reused.
    out.position = 0.0f;
    out.obj.Reset();
    if (auto it = v.find("obj"); it != v.end() && !FieldCodec<Ref<GameObject>>::Read(out.obj, *it, reader, error)) {
        error = "obj: " + error;
        return false;
    }
    if (auto it = v.find("position"); it != v.end() && !FieldCodec<float>::Read(out.position, *it, reader, error)) {
        error = "position: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<ObjectsPosition>::Write(const ObjectsPosition& v, DocumentWriter& writer) {
    return {{"obj", FieldCodec<Ref<GameObject>>::Write(v.obj, writer)}, {"position", v.position}};
}
}  // namespace engine
