/*
 * Picks a camera template by scene name, instantiates it and remembers the result in a variable
 * shared by all controllers, which is why ActualCamera can be static. The codec below reads and
 * writes the entries of that scene list.
 */
#include "ui/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

namespace {
// The camera made for the current scene; it belongs to that scene and reads null once destroyed.
engine::Ref<engine::GameObject> g_actualCamera;
}  // namespace

void CameraController::Reflect(engine::TypeBuilder<CameraController>& type) {
    type.Field("_optionsCamera", &CameraController::_optionsCamera);
}
CITYDRIVE_REGISTER_COMPONENT(CameraController)

engine::GameObject* CameraController::InstantiateCamera(std::string_view sceneName) {
    for (const CameraOptions& option : _optionsCamera) {
        // An empty name matches nothing, even an entry whose own scene name is empty. The first
        // match ends the search, so a second entry for the same scene is never used.
        if (SceneName(option._scene) != sceneName || sceneName.empty()) continue;
        if (engine::GameObject* camera = engine::Template::Instantiate(option._cameraTemplate)) g_actualCamera = camera;
        return g_actualCamera.Get();
    }
    return nullptr;
}

engine::GameObject* CameraController::ActualCamera() { return g_actualCamera.Get(); }

namespace engine {
bool FieldCodec<CameraOptions>::Read(CameraOptions& out, const nlohmann::json& v, DocumentReader& reader,
                                     std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"_scene": ..., "_cameraTemplate": ...})", v, error)) return false;
    // Resetting first makes an absent key read as its default, such as eScene::None, and not as
    // whatever `out` held before.
    out = {};
    if (auto it = v.find("_scene"); it != v.end() && !FieldCodec<eScene>::Read(out._scene, *it, reader, error)) {
        // The key is put in front of the inner message, so the error tells which part of the entry
        // failed.
        error = "_scene: " + error;
        return false;
    }
    if (auto it = v.find("_cameraTemplate");
        it != v.end() && !FieldCodec<TemplateRef>::Read(out._cameraTemplate, *it, reader, error)) {
        error = "_cameraTemplate: " + error;
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<CameraOptions>::Write(const CameraOptions& v, DocumentWriter& writer) {
    return {{"_scene", FieldCodec<eScene>::Write(v._scene, writer)},
            {"_cameraTemplate", FieldCodec<TemplateRef>::Write(v._cameraTemplate, writer)}};
}
}  // namespace engine
