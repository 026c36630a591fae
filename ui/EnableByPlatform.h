#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "platform/RuntimePlatform.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The objects one platform shows or hides.
struct PlatformCheck {
    RuntimePlatform _environment = RuntimePlatform::Android;
    bool isActive = true;
    std::vector<engine::Ref<engine::GameObject>> items;
};

/// Shows or hides objects per platform (store buttons, platform-only offers).
class EnableByPlatform : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableByPlatform>& type);

    /// The platform the lists are read for; the desktop build is LinuxEditor, tests set others.
    static RuntimePlatform CurrentPlatform();
    static void SetCurrentPlatform(RuntimePlatform platform);

    /// The record of the running platform: on Android the first Android record; on the phone
    /// platform and in the editor on Windows the first phone-platform record; elsewhere none.
    const PlatformCheck* RecordForPlatform() const;
    /// Whether `object` may be shown here: the record's isActive when it lists the object, else true.
    bool MustEnableForPlatform(const engine::GameObject* object) const;
    /// Sets every object of the running platform's record active or inactive as it says.
    void Check_Plataform();

    std::vector<PlatformCheck> platformManageActivation;
};

namespace engine {
/// Documents write an entry as {"_environment": "Android", "isActive": false, "items": [{"ref": ...}]}.
template <>
struct FieldCodec<PlatformCheck> {
    // The kinds have no entry for a record; a record is a small fixed list of named values.
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(PlatformCheck& out, const nlohmann::json& v, DocumentReader& reader, std::string& error);
    static nlohmann::json Write(const PlatformCheck& v, DocumentWriter& writer);
};
}  // namespace engine
