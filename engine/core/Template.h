#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/TemplateNode.h"
#include "engine/core/TemplateRef.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

/// A checked template or scene document under assets/.
///
/// A template document is one object:
///     {"name": "PoliceCar", "tag": "Police", "layer": 8, "active": true, "id": "car",
///      "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": [{"type": "Siren", "fields": {"interval": 0.5, "lamp": {"ref": "Body/Lamp"}}}],
///      "children": [{"name": "Body", ...}, {"template": "templates/wheel.json", "name": "FL"}]}
/// A scene document holds several roots: {"name": "SceneMenu", "objects": [ ... ]}.
/// References name an object's "id" or its path from the template root ("." is the root itself;
/// "Wheel[1]" is the second of several children named Wheel); in a scene the path starts with a root's
/// name. A component field referencing an object takes that object's component of the field's type.
///
/// Reading checks everything (keys, component types, every field's name and value, references), so a
/// bad document is refused whole with an error naming file, object, component and field, and nothing
/// half-built is left behind.
class Template {
public:
    /// The template at `path` under assets/, read once and cached. Null (with the reason in `error`
    /// and in the log) when missing or bad.
    static std::shared_ptr<const Template> Load(std::string_view path, std::string* error = nullptr);
    /// Reads and checks a document; `file` names it in error messages.
    static std::shared_ptr<const Template> FromJson(std::string file, const nlohmann::json& document,
                                                    std::string* error = nullptr);

    const std::string& path() const { return _path; }
    /// The root object's name (a scene's name for a scene document).
    const std::string& name() const { return _name; }
    bool isScene() const { return _isScene; }
    /// The root object of a template document.
    const TemplateNode& root() const { return _roots.front(); }
    /// The roots (one for a template, several for a scene).
    const std::vector<TemplateNode>& roots() const { return _roots; }

    /// Builds a copy named after the template plus "(Clone)", under `parent` (or a root of the
    /// active scene), its root placed by the document's transform relative to the parent. Every field
    /// and reference is set before the copy's components get Awake/OnEnable.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    /// The same, placed at a world position and rotation.
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;
    static GameObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr);
    /// Builds a scene document's roots into `scene` (names unchanged). Returns the roots built.
    std::vector<GameObject*> InstantiateInto(Scene& scene) const;

    /// A live hierarchy as a template document (registered components and fields only; references
    /// to objects outside the hierarchy are written as null).
    static nlohmann::json ToJson(const GameObject& root);
    /// A copy of a live object ("(Clone)" added), built as its document would build it. References
    /// inside the object point into the copy; references to other objects are kept as they are.
    static GameObject* Clone(const GameObject& original, Transform* parent = nullptr);

    /// Makes `Resources::Load<Template>` work (the world does it at start).
    static void RegisterLoader();

private:
    friend class TemplateParser;
    friend class TemplateBuilder;
    std::string _path;
    std::string _name;
    bool _isScene = false;
    bool _allowExternal = false;  // an in-memory copy of live objects, with references to outside ones
    std::vector<TemplateNode> _roots;
};

}  // namespace engine
