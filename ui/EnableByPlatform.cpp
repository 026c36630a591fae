/*
 * Switches listed objects on or off according to one process-wide current platform.
 * RecordForPlatform maps that platform to the record that applies, and both the bulk switch in
 * Check_Plataform and the query MustEnableForPlatform go through it, so the two agree. Without an
 * applicable record the switch touches nothing and the query answers true. The codec at the end
 * carries the records to and from JSON.
 */
#include "ui/EnableByPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace {
// With this starting value RecordForPlatform finds no record, so listed objects keep their state
// until SetCurrentPlatform picks another platform.
RuntimePlatform g_platform = RuntimePlatform::LinuxEditor;
}

void EnableByPlatform::Reflect(engine::TypeBuilder<EnableByPlatform>& type) {
    type.Field("platformManageActivation", &EnableByPlatform::platformManageActivation)
        .Method("Check_Plataform", &EnableByPlatform::Check_Plataform);
}
CITYDRIVE_REGISTER_COMPONENT(EnableByPlatform)

RuntimePlatform EnableByPlatform::CurrentPlatform() { return g_platform; }
void EnableByPlatform::SetCurrentPlatform(RuntimePlatform platform) { g_platform = platform; }

const PlatformCheck* EnableByPlatform::RecordForPlatform() const {
    std::optional<RuntimePlatform> wanted;
    switch (g_platform) {
        case RuntimePlatform::Android: wanted = RuntimePlatform::Android; break;
        // Both cases look for an IPhonePlayer record; one marked WindowsEditor is never matched,
        // since wanted never takes that value.
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::WindowsEditor: wanted = RuntimePlatform::IPhonePlayer; break;
        default: break;
    }
    if (!wanted) return nullptr;
    // The result points into platformManageActivation, so it must not be kept across a change to
    // that vector.
    for (const PlatformCheck& record : platformManageActivation)
        if (record._environment == *wanted) return &record;
    return nullptr;
}

bool EnableByPlatform::MustEnableForPlatform(const engine::GameObject* object) const {
    const PlatformCheck* record = RecordForPlatform();
    // Rejecting a null object here keeps it from matching an item whose reference resolves to
    // null.
    if (!record || !object) return true;
    for (const auto& item : record->items)
        if (item.Get() == object) return record->isActive;
    return true;
}

void EnableByPlatform::Check_Plataform() {
    const PlatformCheck* record = RecordForPlatform();
    if (!record) return;
    for (const auto& item : record->items)
        if (engine::GameObject* go = item.Get()) go->SetActive(record->isActive);
}

namespace engine {
bool FieldCodec<PlatformCheck>::Read(PlatformCheck& out, const nlohmann::json& v, DocumentReader& reader,
                                     std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"_environment": ..., "isActive": ..., "items": [...]})", v, error)) return false;
    // Clearing first makes an absent key mean its default: {"isActive": false} reads as an
    // inactive Android record without items, whatever out held before.
    out = {};
    if (auto it = v.find("_environment");
        it != v.end() && !FieldCodec<RuntimePlatform>::Read(out._environment, *it, reader, error)) {
        error = "_environment: " + error;
        return false;
    }
    if (auto it = v.find("isActive"); it != v.end() && !FieldCodec<bool>::Read(out.isActive, *it, reader, error)) {
        error = "isActive: " + error;
        return false;
    }
    if (auto it = v.find("items");
        it != v.end() && !FieldCodec<std::vector<Ref<GameObject>>>::Read(out.items, *it, reader, error)) {
        error = "items: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<PlatformCheck>::Write(const PlatformCheck& v, DocumentWriter& writer) {
    return {{"_environment", FieldCodec<RuntimePlatform>::Write(v._environment, writer)},
            {"isActive", v.isActive},
            {"items", FieldCodec<std::vector<Ref<GameObject>>>::Write(v.items, writer)}};
}
}  // namespace engine
