/*
 * Turns a garage list's kind into a camera move, with the anchor taken from the car platform and
 * the distances from the menu settings, and does nothing until Start has found platform and orbit
 * and InitValues has supplied the settings.
 */
#include "garage/menu/GarageCameraPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "garage/menu/DragMouseOrbit.h"
#include "garage/menu/GuiCarPosition.h"
#include "ui/ObjectsMenuManager.h"

void GarageCameraPosition::Reflect(engine::TypeBuilder<GarageCameraPosition>& type) {
    type.Field("_camerasGarage", &GarageCameraPosition::_camerasGarage);
}

void GarageCameraPosition::Start() {
    _carPosition = engine::GameObject::FindObjectOfType<GuiCarPosition>();
    // The garage camera is switched off (its object inactive) until the garage opens.
    _camOrbit = GetComponentInChildren<DragMouseOrbit>(true);
}

void GarageCameraPosition::InitValues(ObjectsMenuManager* settings) { _carMenuSettings = settings; }

void GarageCameraPosition::CameraMoveFixed(eAccesory kind) {
    GuiCarPosition* platform = _carPosition.Get();
    DragMouseOrbit* orbit = _camOrbit.Get();
    if (!platform || !orbit) return;
    engine::Transform* anchor = nullptr;
    switch (kind) {
        case eAccesory::paint: anchor = platform->getCamPaint(); break;
        case eAccesory::spoiler: anchor = platform->getCamSpoiler(); break;
        case eAccesory::exhaust: anchor = platform->getCamExhausts(); break;
        case eAccesory::wheel: anchor = platform->getCamWheel(); break;
        case eAccesory::upgradeKit: anchor = platform->getCamEngine(); break;
        // none, and values without a case, fall back to the default view.
        default: anchor = platform->getCamDefault(); break;
    }
    const ObjectsMenuManager* settings = _carMenuSettings.Get();
    if (!settings) return;
    // The limits go in before the move starts, so it runs under this car's range. setMaxDistance
    // caps at kMaxDistance, so a setting of 20 becomes 18.5, while distanceMin is written as it
    // comes.
    orbit->setMaxDistance(settings->MaxDistance());
    orbit->distanceMin = settings->MinDistance();
    orbit->_offsetPossitionY = settings->YAnchorOffset();
    orbit->SetCameraToPosition(anchor, settings->StartGarageDistance());
}
