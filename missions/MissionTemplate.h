#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

/// A loaded mission template: the document and what the menus read of it without building it
/// (its mission number and where the player starts).
class MissionTemplate {
public:
    /// Wraps a template whose root carries a mission component; null when the root has none.
    static std::shared_ptr<const MissionTemplate> FromTemplate(std::shared_ptr<const engine::Template> document);

    /// The mission number written on the template's mission component.
    int MissionNumber() const { return _missionNumber; }
    /// The world position of the template's spawn point (the last direct child tagged "SpawnPoint"),
    /// as the template places it; the template's own position when it has none.
    engine::Vector3 StartPosition() const { return _startPosition; }
    const engine::Template& Document() const { return *_document; }
    /// Builds the mission object in the active scene.
    engine::GameObject* Instantiate() const;

private:
    std::shared_ptr<const engine::Template> _document;
    int _missionNumber = 0;
    engine::Vector3 _startPosition{0.0f};
};
