/*
 * Reads JSON documents into trees of `TemplateNode`, builds live objects from those trees, and
 * describes live objects as trees again for writing or copying. `Load` looks in the cache, then
 * has `TemplateParser` check the whole document, so that unknown keys, unreadable values and
 * dangling references are refused before anything is built. `TemplateBuilder` then creates the
 * objects in one pass and assigns references in a second, because a reference may name an object
 * that comes later. `Clone` skips the JSON text and the parser, and hands its described nodes
 * straight to the builder.
 */
#include "engine/core/Template.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/DocumentWriter.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// One step of a reference path: a child's name and which of the children with that name.
struct PathStep {
    std::string name;
    // Counted from 0 among the siblings of the same name only; a step without brackets means the
    // first.
    int index = 0;
};

// Turns "body/wheel[2]" into {body, 0} and {wheel, 2}. An empty path succeeds with no steps, so
// callers also test `steps` for emptiness. After a false return `steps` may still hold the parts
// before the bad one.
bool SplitPath(std::string_view path, std::vector<PathStep>& steps) {
    steps.clear();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // A leading or doubled slash ends here. A trailing one does not: after "a/" the rest of
        // the path is empty and the loop is over, so it means the same as "a".
        if (part.empty()) return false;
        PathStep step;
        std::size_t open = part.rfind('[');
        // Only the last bracket pair is an index: "a[1][2]" is the third child named "a[1]". A
        // part that ends in brackets must hold digits in them, so "door[left]" fails the whole
        // path.
        if (open != std::string_view::npos && part.back() == ']') {
            std::string digits(part.substr(open + 1, part.size() - open - 2));
            // Six digits at most keep the number under a million, well inside what `std::stoi` can
            // return without throwing.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
                return false;
            step.index = std::stoi(digits);
            part = part.substr(0, open);
        }
        step.name = std::string(part);
        steps.push_back(std::move(step));
    }
    return true;
}

// Walks `steps` down from a list of candidates (children, or a scene's roots).
template <class Node, class ChildrenOf, class NameOf>
const Node* Walk(const std::vector<const Node*>& top, const std::vector<PathStep>& steps, ChildrenOf childrenOf, NameOf nameOf) {
    std::vector<const Node*> candidates = top;
    const Node* found = nullptr;
    for (const PathStep& step : steps) {
        // Reset for each step, so a step without a match returns null and not the parent found
        // before it.
        found = nullptr;
        int seen = 0;
        // `seen` goes up only when the name matches, because && skips the increment otherwise. For
        // the step {wheel, 1} over wheel, door, wheel: the first wheel compares 0 with 1, the door
        // is passed over, and the second wheel compares 1 with 1 and is taken.
        for (const Node* c : candidates)
            if (nameOf(*c) == step.name && seen++ == step.index) {
                found = c;
                break;
            }
        if (!found) return nullptr;
        candidates = childrenOf(*found);
    }
    return found;
}

// The pointers lead into the node's own `children` vector and hold only while that vector is
// unchanged. The objects of a nested template are not among them.
std::vector<const TemplateNode*> NodeChildren(const TemplateNode& n) {
    std::vector<const TemplateNode*> out;
    for (const auto& c : n.children) out.push_back(&c);
    return out;
}

std::vector<const GameObject*> ObjectChildren(const GameObject& go) {
    std::vector<const GameObject*> out;
    for (int i = 0; i < go.transform()->childCount(); ++i) out.push_back(go.transform()->GetChild(i)->gameObject());
    return out;
}

// The keys an object may have; `ParseNode` refuses others, so a misspelt key is an error and not a
// silently ignored setting. A new key has to be added here as well as read there.
const std::set<std::string>& NodeKeys() {
    static const std::set<std::string> keys = {"id",       "name",  "tag",        "layer",    "active",  "position",
                                               "rotation", "scale", "components", "children", "template"};
    return keys;
}

// Paths of templates being read on this thread: a template that contains itself is refused.
thread_local std::vector<std::string> t_loading;

// Objects nested inside one another in one document, and templates nested through "template".
constexpr int kMaxObjectDepth = 64;
constexpr std::size_t kMaxTemplateNesting = 16;

// Refusals that reading a document and copying a live object share: a copy is refused for what its
// document would be.
std::string TooDeepError() { return fmt::format("objects are nested deeper than {} levels", kMaxObjectDepth); }
constexpr const char* kUncreatableError = "this component type cannot be created from a document";

}  // namespace

// The first component of exactly that type name in document order, or null. The pointer belongs to
// this node.
const TemplateComponent* TemplateNode::FindComponent(std::string_view type) const {
    for (const auto& c : components)
        if (c.type == type) return &c;
    return nullptr;
}

// Looks at direct children only; among children of the same name the first one wins.
const TemplateNode* TemplateNode::FindChild(std::string_view childName) const {
    for (const auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// ---- reading a document ---------------------------------------------------------------------------

class TemplateParser {
public:
    // Here the reader only checks values. The references it meets gather in `pending()`, from
    // which `CheckReferences` uses the text and the place.
    explicit TemplateParser(std::string file) : _reader(std::move(file)) { _reader.SetBuilding(false); }

    // The key "objects" makes a document a scene; without it the whole document is one object. On
    // failure `out` may be half filled, and `FromJson` then drops it.
    bool Parse(const nlohmann::json& doc, Template& out, std::string& error) {
        if (!doc.is_object()) return Fail("the document is not a JSON object", error);
        if (doc.contains("objects")) {
            out._isScene = true;
            const auto& objects = doc["objects"];
            if (!objects.is_array()) return Fail("'objects' must be a list of objects", error);
            if (doc.contains("name")) {
                if (!doc["name"].is_string()) return Fail("the scene's 'name' must be a text", error);
                out._name = doc["name"].get<std::string>();
            }
            for (const auto& [key, value] : doc.items()) {
                (void)value;
                if (key != "objects" && key != "name") return Fail(fmt::format("unknown key '{}'", key), error);
            }
            for (std::size_t i = 0; i < objects.size(); ++i) {
                TemplateNode node;
                if (!ParseNode(objects[i], node, "", i, 1, error)) return false;
                out._roots.push_back(std::move(node));
            }
        } else {
            TemplateNode node;
            if (!ParseNode(doc, node, "", 0, 1, error)) return false;
            // Taken after parsing, since a root without a "name" of its own gets it from the
            // template it nests.
            out._name = node.name;
            out._roots.push_back(std::move(node));
        }
        // Must come after the whole tree is read: a reference may point forward, to an object
        // further down the document.
        return CheckReferences(out, error);
    }

private:
    // Puts the reader's current place in front of the message, so `SetObject` and `SetComponent`
    // have to be called before the checks they describe. Returns false for the caller to pass on.
    bool Fail(const std::string& what, std::string& error) {
        error = fmt::format("{}: {}", _reader.Where(), what);
        return false;
    }

    bool ParseNode(const nlohmann::json& j, TemplateNode& node, const std::string& parentPath, std::size_t index,
                   int depth, std::string& error) {
        // Clears the component left by the object read before, which an error here would otherwise
        // name.
        _reader.SetComponent({});
        // Reading, building and writing a hierarchy all recurse over it: a document cannot take them
        // past a fixed depth.
        if (depth > kMaxObjectDepth) return Fail(TooDeepError(), error);
        // Worked out before the type check, so even a malformed entry can be located: the third
        // child of "car" without a usable name is reported as "car/#2".
        std::string label = j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                                         : fmt::format("#{}", index);
        std::string path = parentPath.empty() ? label : parentPath + "/" + label;
        _reader.SetObject(path);
        if (!j.is_object()) return Fail("an object must be a JSON object", error);
        for (const auto& [key, value] : j.items()) {
            (void)value;
            if (!NodeKeys().count(key)) return Fail(fmt::format("unknown key '{}'", key), error);
            // Records that the key is present, whatever its value. An explicit "layer" of 0
            // therefore still replaces the layer a nested template gives its root.
            if (key != "template" && key != "components" && key != "children") node.overrides.push_back(key);
        }

        std::string why;
        // A missing key counts as success and leaves the node's default. The codec follows from
        // the type of the target, so a new field needs only a line in the chain below.
        auto field = [&](const char* key, auto& target) {
            if (!j.contains(key)) return true;
            if (FieldCodec<std::decay_t<decltype(target)>>::Read(target, j[key], _reader, why)) return true;
            error = fmt::format("{}: '{}': {}", _reader.Where(), key, why);
            return false;
        };
        if (!field("id", node.id) || !field("name", node.name) || !field("tag", node.tag) || !field("layer", node.layer) ||
            !field("active", node.active) || !field("position", node.position) || !field("rotation", node.rotation) ||
            !field("scale", node.scale))
            return false;
        if (node.layer < 0 || node.layer > 31) return Fail(fmt::format("'layer': {} is outside 0..31", node.layer), error);
        // An empty id means none and may repeat. Ids are unique per document: a nested template is
        // read by a parser of its own, so the same id inside it does not clash.
        if (!node.id.empty() && !_ids.insert(node.id).second)
            return Fail(fmt::format("'id': '{}' is used by two objects", node.id), error);

        if (j.contains("template")) {
            if (!j["template"].is_string()) return Fail("'template' must be a template path", error);
            std::string nestedPath = j["template"].get<std::string>();
            std::string nestedError;
            // Recurses into `Load`, which may parse another document on this thread before this
            // one is finished. The nested error text becomes part of this one, so the message
            // shows the way down to the fault.
            node.nested = Template::Load(nestedPath, &nestedError);
            if (!node.nested) return Fail(fmt::format("'template': {}", nestedError), error);
            if (node.nested->isScene()) return Fail(fmt::format("'template': '{}' is a scene", nestedPath), error);
            // Not entered in `overrides`, so the builder leaves the name the nested root already
            // has.
            if (!j.contains("name")) node.name = node.nested->name();
        } else if (!j.contains("name")) {
            return Fail("an object needs a 'name'", error);
        }

        if (j.contains("components")) {
            const auto& list = j["components"];
            if (!list.is_array()) return Fail("'components' must be a list", error);
            for (const auto& c : list) {
                TemplateComponent component;
                if (!ParseComponent(c, component, error)) return false;
                node.components.push_back(std::move(component));
            }
        }
        _reader.SetComponent({});
        if (j.contains("children")) {
            const auto& list = j["children"];
            if (!list.is_array()) return Fail("'children' must be a list", error);
            for (std::size_t i = 0; i < list.size(); ++i) {
                TemplateNode child;
                if (!ParseNode(list[i], child, path, i, depth + 1, error)) return false;
                node.children.push_back(std::move(child));
                // The child moved the reader's place to itself; this moves it back to the current
                // object.
                _reader.SetObject(path);
            }
        }
        return true;
    }

    bool ParseComponent(const nlohmann::json& c, TemplateComponent& out, std::string& error) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return Fail("a component must be {\"type\": \"<Name>\", \"fields\": {...}}", error);
        out.type = c["type"].get<std::string>();
        // Set before the checks below, so that their messages name the component.
        _reader.SetComponent(out.type);
        for (const auto& [key, value] : c.items()) {
            (void)value;
            if (key != "type" && key != "fields") return Fail(fmt::format("unknown key '{}'", key), error);
        }
        // The type info is kept in the node, and the builder creates components from it without
        // another lookup. That is why an unknown type or one without `create` must be refused
        // here.
        out.info = TypeRegistry::Find(out.type);
        if (!out.info) return Fail("no component type of that name is registered", error);
        if (!out.info->create) return Fail(kUncreatableError, error);
        if (!c.contains("fields")) return true;
        if (!c["fields"].is_object()) return Fail("'fields' must be an object", error);
        out.fields = c["fields"];
        // Every value is read once into a scratch instance, so its shape is checked now, not when the
        // template is instantiated in the middle of a game.
        std::unique_ptr<Component> scratch = out.info->create();
        // The scratch component is never attached to an object and goes away on return. A
        // component's constructor and field readers therefore also run while a document loads,
        // with no object around them.
        for (const auto& [name, value] : out.fields.items()) {
            const FieldInfo* f = out.info->FindField(name);
            if (!f) return Fail(fmt::format("unknown field '{}'", name), error);
            std::string why;
            if (!f->read(*scratch, value, _reader, why)) {
                error = fmt::format("{}: {}", _reader.Where(name), why);
                return false;
            }
        }
        return true;
    }

    // Applies the lookup rules of `TemplateBuilder::Resolve` to nodes instead of live objects. The
    // two must change together, or a document accepted here could fail to resolve when built.
    bool CheckReferences(const Template& t, std::string& error) {
        std::map<std::string, const TemplateNode*> ids;
        std::vector<const TemplateNode*> stack;
        for (const auto& r : t._roots) stack.push_back(&r);
        while (!stack.empty()) {
            const TemplateNode* n = stack.back();
            stack.pop_back();
            if (!n->id.empty()) ids[n->id] = n;
            for (const auto& c : n->children) stack.push_back(&c);
        }
        for (const auto& pending : _reader.pending()) {
            // "." is the single root of a template. A scene has no such root, so there the text is
            // looked up like any other.
            if (pending.reference == "." && !t._isScene) continue;
            // An id wins over a path of the same text, as it does when building.
            if (ids.count(pending.reference)) continue;
            std::vector<PathStep> steps;
            bool found = false;
            if (SplitPath(pending.reference, steps) && !steps.empty()) {
                std::vector<const TemplateNode*> top;
                if (t._isScene)
                    for (const auto& r : t._roots) top.push_back(&r);
                else
                    top = NodeChildren(t._roots.front());
                // In a template, paths start below the root: "body/wheel", not "car/body/wheel".
                // In a scene the first step names one of the roots.
                found = Walk(top, steps, NodeChildren, [](const TemplateNode& n) -> const std::string& { return n.name; }) != nullptr;
            }
            if (!found) {
                error = fmt::format("{}: reference '{}' names no object of this document", pending.where, pending.reference);
                return false;
            }
        }
        return true;
    }

    DocumentReader _reader;
    std::set<std::string> _ids;
};

std::shared_ptr<const Template> Template::FromJson(std::string file, const nlohmann::json& document, std::string* error) {
    auto t = std::make_shared<Template>();
    // Copied before the next line moves `file` away.
    t->_path = file;
    TemplateParser parser(std::move(file));
    std::string why;
    if (!parser.Parse(document, *t, why)) {
        if (error) *error = why;
        return nullptr;
    }
    return t;
}

std::shared_ptr<const Template> Template::Load(std::string_view path, std::string* error) {
    // One cache entry per file, however the path was spelled ("templates/car" or "templates/car.json").
    std::string key = Resources::CacheKey(path);
    // An entry is added at the end of this method, after a successful read, so a failed load is
    // tried again next time.
    if (auto cached = Resources::Cached(typeid(Template), key)) return std::static_pointer_cast<const Template>(cached);
    std::string why;
    std::shared_ptr<const Template> result;
    // When car nests wheel and wheel nests car, the list holds car and wheel as car is asked for
    // again, and the load stops here instead of recursing without end.
    if (std::find(t_loading.begin(), t_loading.end(), key) != t_loading.end()) {
        why = fmt::format("{}: the template contains itself", key);
    } else if (t_loading.size() >= kMaxTemplateNesting) {
        why = fmt::format("{}: templates are nested deeper than {} levels", key, kMaxTemplateNesting);
    } else if (auto doc = Resources::LoadJson(path, &why)) {
        // Nested templates load inside `FromJson`, so the key must be on the list for exactly that
        // call.
        t_loading.push_back(key);
        result = FromJson(key, *doc, &why);
        t_loading.pop_back();
    }
    if (!result) {
        if (error) *error = why;
        // Only the outermost load reports, so one fault is one line in the log.
        if (t_loading.empty()) Log::Error(fmt::format("Template: {}", why));
        return nullptr;
    }
    Resources::Cache(typeid(Template), key, result);
    return result;
}

void Template::RegisterLoader() {
    Resources::RegisterLoader<Template>([](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Template> {
        std::error_code ec;
        // Made relative to the resource root so that `Load` gets the kind of path other callers
        // give it. With the error code a failure does not throw, and the full path is used.
        std::filesystem::path relative = std::filesystem::relative(file, Resources::Root(), ec);
        auto t = Template::Load(ec ? file.string() : relative.generic_string(), &error);
        // The cast only satisfies the loader's signature. The object is the one `Load` shares
        // through the cache, so changing it would change it for all its users.
        return std::const_pointer_cast<Template>(t);
    });
}

// ---- building objects -----------------------------------------------------------------------------

class TemplateBuilder {
public:
    // One builder serves one build of one template and keeps only a reference to it, so the
    // template must outlive the builder. `Clone` sets `_allowExternal` for copies whose references
    // may lead outside the copied subtree.
    explicit TemplateBuilder(const Template& t) : _template(t), _reader(t.path()) {
        _reader.SetAllowExternal(t._allowExternal);
    }

    GameObject* BuildObject(const TemplateNode& node, Transform* parent, Scene* scene) {
        GameObject* go;
        if (node.nested) {
            // A builder of its own gives the nested template separate ids and pending references.
            // They are resolved inside `BuildRoot`, before the overrides below can rename
            // anything.
            TemplateBuilder inner(*node.nested);
            go = inner.BuildRoot(parent, scene);
            ApplyOverrides(node, *go);
        } else {
            go = parent ? GameObject::Create(node.name, parent) : GameObject::CreateIn(*scene, node.name);
            Place(node, *go);
        }
        if (!node.id.empty()) _ids[node.id] = go;
        _reader.SetObject(go->name());
        for (const TemplateComponent& c : node.components) {
            std::unique_ptr<Component> component = c.info->create();
            _reader.SetComponent(c.type);
            for (const auto& [name, value] : c.fields.items()) {
                const FieldInfo* f = c.info->FindField(name);
                std::string why;
                // Fields are read before the component is attached, so it joins the object with
                // its values in place. A value that fails is logged and the build goes on.
                if (f && !f->read(*component, value, _reader, why))
                    Log::Error(fmt::format("{}: {}", _reader.Where(name), why));
            }
            go->AddComponent(std::move(component));
        }
        _reader.SetComponent({});
        // The children a nested template brings are already there, so those added by this document
        // come after them.
        for (const TemplateNode& child : node.children) BuildObject(child, go->transform(), scene);
        // Comes last, when components and children are in place. Only false is applied; otherwise
        // the object keeps the state it was created with.
        if (!node.active) go->SetActive(false);
        return go;
    }

    // Builds the template's single root and resolves the references inside it.
    GameObject* BuildRoot(Transform* parent, Scene* scene) {
        GameObject* root = BuildObject(_template.root(), parent, scene);
        Resolve({}, root);
        return root;
    }

    std::vector<GameObject*> BuildScene(Scene& scene) {
        std::vector<GameObject*> roots;
        for (const TemplateNode& node : _template.roots()) roots.push_back(BuildObject(node, nullptr, &scene));
        // Waits for all roots, because a reference in one may lead to an object under a later one.
        Resolve(roots, nullptr);
        return roots;
    }

private:
    static void Place(const TemplateNode& node, GameObject& go) {
        go.SetTag(node.tag);
        go.SetLayer(node.layer);
        Transform* t = go.transform();
        t->SetLocalPosition(node.position);
        t->SetLocalRotation(node.rotation);
        t->SetLocalScale(node.scale);
    }

    // Only the keys written in the document are applied; the rest stays as the nested template set
    // it. Values replace and do not combine: a scale of 2 over a nested scale of 3 gives 2. The
    // shared template itself is not touched.
    static void ApplyOverrides(const TemplateNode& node, GameObject& go) {
        auto has = [&](const char* key) { return std::find(node.overrides.begin(), node.overrides.end(), key) != node.overrides.end(); };
        if (has("name")) go.SetName(node.name);
        if (has("tag")) go.SetTag(node.tag);
        if (has("layer")) go.SetLayer(node.layer);
        if (has("position")) go.transform()->SetLocalPosition(node.position);
        if (has("rotation")) go.transform()->SetLocalRotation(node.rotation);
        if (has("scale")) go.transform()->SetLocalScale(node.scale);
    }

    // A null `root` means a scene, whose paths start at `sceneRoots`; otherwise they start at the
    // children of `root` and `sceneRoots` is unused.
    void Resolve(const std::vector<GameObject*>& sceneRoots, GameObject* root) {
        for (auto& pending : _reader.pending()) {
            GameObject* target = nullptr;
            if (auto it = _ids.find(pending.reference); it != _ids.end()) {
                target = it->second;
            } else if (pending.reference == "." && root) {
                target = root;
            } else {
                std::vector<PathStep> steps;
                if (SplitPath(pending.reference, steps) && !steps.empty()) {
                    std::vector<const GameObject*> top;
                    if (root)
                        top = ObjectChildren(*root);
                    else
                        top.assign(sceneRoots.begin(), sceneRoots.end());
                    // The walk works on const pointers, but the objects are the ones just built
                    // and are not const, so the cast is valid.
                    target = const_cast<GameObject*>(
                        Walk(top, steps, ObjectChildren, [](const GameObject& g) -> const std::string& { return g.name(); }));
                }
            }
            std::string why;
            if (!target) why = fmt::format("reference '{}' names no object", pending.reference);
            // `assign` runs only with a target, and gives its reason in `why` if it refuses it.
            // One bad reference is logged and the others are still assigned.
            if (!target || !pending.assign(target, why)) Log::Error(fmt::format("{}: {}", pending.where, why));
        }
        _reader.pending().clear();
    }

    const Template& _template;
    DocumentReader _reader;
    std::map<std::string, GameObject*> _ids;
};

GameObject* Template::Instantiate(Transform* parent) const {
    if (_isScene) {
        Log::Error(fmt::format("Template: '{}' is a scene; load it with SceneManager", _path));
        return nullptr;
    }
    World& world = World::Require();
    GameObject* root;
    {
        World::ConstructionScope scope(world);
        // A child belongs to its parent's scene; without a parent the object goes to the active
        // scene.
        Scene* scene = parent ? parent->gameObject()->scene() : &world.sceneManager().GetActiveScene();
        TemplateBuilder builder(*this);
        root = builder.BuildRoot(parent, scene);
        // Renamed after the build, and only for the outermost root: nested templates go through
        // `BuildRoot` directly and get no suffix.
        root->SetName(root->name() + "(Clone)");
    }
    return root;
}

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    World& world = World::Require();
    GameObject* root;
    {
        // Placed before Awake, so Awake already sees the final position.
        World::ConstructionScope scope(world);
        // This call opens and closes a scope of its own. The outer scope is still open at that
        // point, which leaves room to place the root first.
        root = Instantiate(parent);
        // Null when this template is a scene, which the inner call has already logged.
        if (root) root->transform()->SetPositionAndRotation(position, rotation);
    }
    return root;
}

GameObject* Template::Instantiate(const TemplateRef& ref, Transform* parent) {
    // An empty reference is a normal "nothing" and gives null without a log line; a path that
    // fails to load also gives null.
    if (ref.empty()) return nullptr;
    auto t = Load(ref.path);
    return t ? t->Instantiate(parent) : nullptr;
}

// Accepts both kinds of document: a scene gives one root per entry of "objects", a template a list
// of one. The names stay as written, with no "(Clone)".
std::vector<GameObject*> Template::InstantiateInto(Scene& scene) const {
    World& world = World::Require();
    std::vector<GameObject*> roots;
    {
        World::ConstructionScope scope(world);
        TemplateBuilder builder(*this);
        if (_isScene)
            roots = builder.BuildScene(scene);
        else
            roots.push_back(builder.BuildRoot(nullptr, &scene));
    }
    return roots;
}

// ---- writing a document ---------------------------------------------------------------------------

namespace {
// A live object and its subtree as the nodes reading their document back would give. A copy made at
// runtime builds from these directly: writing out a document only to read and check it again was
// most of what copying an object cost. False (with the reason) where that document would be refused.
bool DescribeNode(const GameObject& go, DocumentWriter& writer, int depth, TemplateNode& node, std::string& error) {
    if (depth > kMaxObjectDepth) {
        error = TooDeepError();
        return false;
    }
    node.name = go.name();
    node.tag = go.tag();
    node.layer = go.layer();
    node.active = go.activeSelf();
    const Transform* t = go.transform();
    node.position = t->localPosition();
    node.rotation = t->localRotation();
    node.scale = t->localScale();
    for (const auto& c : go.components()) {
        const TypeInfo* info = TypeRegistry::Of(*c);
        if (!info) {
            // Without type info there is no name to write and no way to create the component
            // again, so the rest of the object is described without it. This also means that the
            // `info` of a described component is not null.
            Log::Warning(fmt::format("Template: a component of '{}' has no registered type and is left out", go.name()));
            continue;
        }
        TemplateComponent& component = node.components.emplace_back();
        component.type = info->name;
        component.info = info;
        // Every value is moved in: an assignment from a named document copies the whole of it.
        for (const FieldInfo& f : info->fields) component.fields[f.name] = f.write(*c, writer);
    }
    for (int i = 0; i < t->childCount(); ++i) {
        if (!DescribeNode(*t->GetChild(i)->gameObject(), writer, depth + 1, node.children.emplace_back(), error)) {
            node.children.pop_back();  // past the depth: left out, not written as a nameless object
            return false;
        }
    }
    return true;
}

// The document of a described object: only what differs from a new object's defaults, besides its
// name and transform.
nlohmann::json WriteNode(TemplateNode&& node, DocumentWriter& writer) {
    // Moves strings and field values out of the node, which is used up afterwards.
    nlohmann::json out;
    out["name"] = std::move(node.name);
    // A key left out reads back as the default of `TemplateNode`, so the values compared here have
    // to stay equal to those defaults.
    if (node.tag != "Untagged") out["tag"] = std::move(node.tag);
    if (node.layer != 0) out["layer"] = node.layer;
    if (!node.active) out["active"] = false;
    out["position"] = FieldCodec<Vector3>::Write(node.position, writer);
    out["rotation"] = FieldCodec<Quaternion>::Write(node.rotation, writer);
    out["scale"] = FieldCodec<Vector3>::Write(node.scale, writer);
    nlohmann::json components = nlohmann::json::array();
    for (TemplateComponent& c : node.components) {
        nlohmann::json entry = nlohmann::json::object();
        entry["type"] = std::move(c.type);
        entry["fields"] = std::move(c.fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (TemplateNode& child : node.children) children.push_back(WriteNode(std::move(child), writer));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

// The first component type in the subtree that a document cannot create, or null.
const TemplateComponent* FirstUncreatable(const TemplateNode& node) {
    // Depth first, with an object's own components before its children. Relies on `info` being
    // set, as `DescribeNode` ensures.
    for (const TemplateComponent& c : node.components)
        if (!c.info->create) return &c;
    for (const TemplateNode& child : node.children)
        if (const TemplateComponent* c = FirstUncreatable(child)) return c;
    return nullptr;
}
}  // namespace

nlohmann::json Template::ToJson(const GameObject& root) {
    DocumentWriter writer(root);
    TemplateNode node;
    std::string error;
    // A subtree that is too deep only gives a warning here, and the part that was described is
    // still written. `Clone` refuses it instead.
    if (!DescribeNode(root, writer, 1, node, error)) Log::Warning(fmt::format("Template: '{}': {}", root.name(), error));
    return WriteNode(std::move(node), writer);
}

GameObject* Template::Clone(const GameObject& original, Transform* parent) {
    DocumentWriter writer(original);
    writer.SetKeepOutside(true);
    // A temporary template that is not put in the cache and lives until this method returns. Its
    // path is just a label for log messages, such as "(copy of 'Car')".
    auto copy = std::make_shared<Template>();
    copy->_path = fmt::format("(copy of '{}')", original.name());
    copy->_allowExternal = true;
    std::string error;
    TemplateNode& root = copy->_roots.emplace_back();
    if (DescribeNode(original, writer, 1, root, error)) {
        // Checked before anything is built, because the builder calls `create` without testing it.
        if (const TemplateComponent* c = FirstUncreatable(root))
            error = fmt::format("{}: {}", c->type, kUncreatableError);
    }
    if (!error.empty()) {
        Log::Error(fmt::format("Template: cannot copy '{}': {}", original.name(), error));
        return nullptr;
    }
    copy->_name = root.name;
    // Goes through the ordinary build, so the copy of "Car" is named "Car(Clone)", and a copy of
    // that one "Car(Clone)(Clone)".
    return copy->Instantiate(parent);
}

}  // namespace engine
