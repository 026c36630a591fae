#pragma once
#include <string_view>
#include <vector>

#include "core/eScene.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Which camera template a scene gets.
struct CameraOptions {
    eScene _scene = eScene::None;
    engine::TemplateRef _cameraTemplate;
};

/// The per-scene camera creator: the screen manager asks it for the active scene's cameras when it
/// looks for its interface camera.
class CameraController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraController>& type);

    /// Instantiates the template of the first entry whose scene name is `sceneName` and keeps it in
    /// ActualCamera; without an entry nothing is made and ActualCamera keeps its value.
    engine::GameObject* InstantiateCamera(std::string_view sceneName);
    /// The camera object made for the current scene (null before one is made or once destroyed).
    static engine::GameObject* ActualCamera();

    std::vector<CameraOptions> _optionsCamera;
};

namespace engine {
/// Documents write an entry as {"_scene": "SceneMenu", "_cameraTemplate": "templates/x.json"}.
template <>
struct FieldCodec<CameraOptions> {
    // The kinds have no entry for a record; a record is a small fixed list of named values.
    static constexpr FieldKind kKind = FieldKind::List;
    static bool Read(CameraOptions& out, const nlohmann::json& v, DocumentReader& reader, std::string& error);
    static nlohmann::json Write(const CameraOptions& v, DocumentWriter& writer);
};
}  // namespace engine
