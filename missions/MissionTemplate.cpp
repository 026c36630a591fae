/*
 * Turns a parsed template document into a read-only summary, rejecting a null document, a scene or
 * a root without a mission component, and later builds the object from the same kept document.
 */
#include "missions/MissionTemplate.h"

#include "engine/core/Template.h"
#include "missions/MissionsComponents.h"

std::shared_ptr<const MissionTemplate> MissionTemplate::FromTemplate(std::shared_ptr<const engine::Template> document) {
    if (!document || document->isScene()) return nullptr;
    const engine::TemplateNode& root = document->root();
    const engine::TemplateComponent* mission = nullptr;
    // The loop does not stop at a match, so the last mission component wins.
    for (const engine::TemplateComponent& component : root.components)
        if (MissionsComponents::IsMissionType(component.type)) mission = &component;
    if (!mission) return nullptr;

    auto result = std::make_shared<MissionTemplate>();
    result->_document = std::move(document);
    const auto number = mission->fields.find("_missionNumber");
    if (number != mission->fields.end() && number->is_number_integer()) result->_missionNumber = number->get<int>();
    result->_startPosition = root.position;
    for (const engine::TemplateNode& child : root.children) {
        if (child.tag != "SpawnPoint") continue;
        // Scale, then rotation, then offset: an unrotated root at x 10 with scale 2 puts a child
        // at x 1 at 12.
        result->_startPosition = root.position + root.rotation * (root.scale * child.position);
    }
    return result;
}

engine::GameObject* MissionTemplate::Instantiate() const { return _document->Instantiate(); }
