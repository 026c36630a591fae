#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
const std::string kNoName;
const std::string kNoTag = "Untagged";
}  // namespace

Component::~Component() {
    if (World* world = World::Current()) world->UnregisterBehaviour(this);
}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const { return _gameObject ? _gameObject->name() : kNoName; }

void Component::SetName(std::string name) {
    if (_gameObject) _gameObject->SetName(std::move(name));
}

const std::string& Component::tag() const { return _gameObject ? _gameObject->tag() : kNoTag; }

bool Component::CompareTag(std::string_view tag) const { return _gameObject && _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _isTransform) return;
    _enabled = enabled;
    World& world = World::Require();
    if (enabled)
        world.EnableComponent(this);
    else
        world.DisableComponent(this, false);
}

}  // namespace engine
