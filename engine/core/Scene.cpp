/*
 * Owns a scene's root objects and hands out raw, non-owning pointers to them.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}

// Defined here because destroying the unique_ptrs needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& r : _roots) roots.push_back(r.get());
    return roots;
}

}  // namespace engine
