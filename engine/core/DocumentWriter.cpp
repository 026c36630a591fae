/*
 * Turns a pointer to an object into a JSON reference by climbing from the target to the root and
 * joining the names met on the way. An empty path is the signal that the target lies outside the
 * hierarchy, which ReferenceTo then counts and writes as null or a live handle.
 */
#include "engine/core/DocumentWriter.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::string DocumentWriter::PathOf(const GameObject& object) const {
    std::vector<std::string> parts;
    for (const GameObject* go = &object; go != &_root; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (!go) return {};
        Transform* parent = go->transform()->parent();
        // Reached the top of a hierarchy without meeting the root, so the object is outside it.
        if (!parent) return {};
        // Count earlier siblings with the same name, so duplicates stay distinct.
        int sameBefore = 0;
        int sameTotal = 0;
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject* sibling = parent->GetChild(i)->gameObject();
            if (sibling->name() != go->name()) continue;
            if (sibling == go) sameBefore = sameTotal;
            ++sameTotal;
        }
        // For children A, B, A the second A has sameBefore 1 and sameTotal 2, giving "A[1]"; B is
        // unique and stays bare.
        parts.push_back(sameTotal > 1 ? fmt::format("{}[{}]", go->name(), sameBefore) : go->name());
    }
    if (parts.empty()) return ".";
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

nlohmann::json DocumentWriter::ReferenceTo(const Object* target) {
    if (!target) return nullptr;
    const GameObject* go = dynamic_cast<const GameObject*>(target);
    if (!go) {
        // A component is written as the path of its game object; its own type is not recorded.
        if (auto* c = dynamic_cast<const Component*>(target)) go = c->gameObject();
    }
    std::string path = go ? PathOf(*go) : std::string{};
    if (path.empty()) {
        ++_outside;
        if (_keepOutside) return nlohmann::json{{"external", {target->handle().index, target->handle().generation}}};
        return nullptr;
    }
    return nlohmann::json{{"ref", path}};
}

}  // namespace engine
