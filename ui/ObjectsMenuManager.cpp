/*
 * Switches the listed objects on or off according to the active scene, once, at the component's
 * first enabling.
 */
#include "ui/ObjectsMenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

void ObjectsMenuManager::Reflect(engine::TypeBuilder<ObjectsMenuManager>& type) {
    type.Field("_ObjectList", &ObjectsMenuManager::_ObjectList)
        .Field("minDistance", &ObjectsMenuManager::minDistance)
        .Field("maxDistance", &ObjectsMenuManager::maxDistance)
        .Field("startDistance", &ObjectsMenuManager::startDistance)
        .Field("startGarageDistance", &ObjectsMenuManager::startGarageDistance)
        .Field("yAnchorOffset", &ObjectsMenuManager::yAnchorOffset);
}
CITYDRIVE_REGISTER_COMPONENT(ObjectsMenuManager)

void ObjectsMenuManager::OnEnable() {
    // Later enablings leave the objects as they are, so other code may switch them afterwards
    // without being overruled.
    if (_applied) return;
    _applied = true;
    const bool inMenu = engine::SceneManager::Instance().GetActiveScene().name() == "SceneMenu";
    // Objects are switched off outside the menu and also switched on inside it; empty references
    // are skipped.
    for (const auto& item : _ObjectList)
        if (engine::GameObject* go = item.Get()) go->SetActive(inMenu);
}
