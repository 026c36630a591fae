/*
 * Puts one car model on the menu's platform and hands out the camera anchors for looking at it.
 * Start places the saved car, opens GuiCarSelection and then records where the anchors stand. From
 * then on each anchor getter first restores the recorded positions through repositionTransforms,
 * so a caller finds its anchor at its starting place whatever moved it before.
 */
#include "garage/menu/GuiCarPosition.h"

#include "core/Configuration.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GuiManager.h"
#include "vehicle/CarController.h"

void GuiCarPosition::Reflect(engine::TypeBuilder<GuiCarPosition>& type) {
    type.Field("_camDefaultPosition", &GuiCarPosition::_camDefaultPosition)
        .Field("_camSpoilerPosition", &GuiCarPosition::_camSpoilerPosition)
        .Field("_camExhaustsPosition", &GuiCarPosition::_camExhaustsPosition)
        .Field("_camWheelsPosition", &GuiCarPosition::_camWheelsPosition)
        .Field("_camPaintPosition", &GuiCarPosition::_camPaintPosition)
        .Field("_camEnginePosition", &GuiCarPosition::_camEnginePosition)
        .Field("_camDefaultGaragePosition", &GuiCarPosition::_camDefaultGaragePosition)
        .Field("_carPosition", &GuiCarPosition::_carPosition);
}

// The order is relied on elsewhere: an index here is also the index into _recorded, and
// repositionTransforms leaves out the last entry, so the garage default has to stay last.
std::array<engine::Transform*, 7> GuiCarPosition::Anchors() const {
    return {_camDefaultPosition.Get(), _camSpoilerPosition.Get(), _camExhaustsPosition.Get(), _camWheelsPosition.Get(),
            _camPaintPosition.Get(),   _camEnginePosition.Get(),  _camDefaultGaragePosition.Get()};
}

void GuiCarPosition::Start() {
    InstantiateCar(Configuration::Instance().Car.getCar());
    if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("GuiCarSelection");
    const auto anchors = Anchors();
    for (std::size_t i = 0; i < anchors.size(); ++i)
        if (anchors[i]) _recorded[i] = anchors[i]->position();
    _positionsRecorded = true;
}

engine::GameObject* GuiCarPosition::InstantiateCar(eCar car) {
    // A model of this type already in the scene is taken over as it stands, without being moved.
    for (CarController* controller : engine::GameObject::FindObjectsOfType<CarController>())
        if (controller->CarType() == car) {
            _car = controller->gameObject();
            return controller->gameObject();
        }
    PrefabsList* registry = PrefabsList::Instance();
    auto carTemplate = registry ? registry->getCar(car) : nullptr;
    // The template is checked before the held model is destroyed, so a car without one leaves the
    // platform as it was.
    if (!carTemplate) return nullptr;
    if (engine::GameObject* held = _car.Get()) engine::Object::Destroy(held);
    engine::Transform* platform = _carPosition.Get() ? _carPosition.Get() : transform();
    const engine::Vector3 at = platform->position() + engine::Vector3(0.0f, kDropHeight, 0.0f);
    engine::GameObject* model = carTemplate->Instantiate(at, engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    _car = model;
    return model;
}

void GuiCarPosition::repositionTransforms() {
    // Until Start has filled _recorded, its entries are not real positions and must not be written
    // to the anchors.
    if (!_positionsRecorded) return;
    const auto anchors = Anchors();
    // With seven anchors i runs from 0 to 5, so index 6, the garage default, is recorded but not
    // put back here.
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i)
        if (anchors[i]) anchors[i]->SetPosition(_recorded[i]);
}

engine::Transform* GuiCarPosition::getCamDefault() {
    repositionTransforms();
    return _camDefaultPosition.Get();
}
engine::Transform* GuiCarPosition::GetCameraGarageDefault() {
    repositionTransforms();
    return _camDefaultGaragePosition.Get();
}
engine::Transform* GuiCarPosition::getCamSpoiler() {
    repositionTransforms();
    return _camSpoilerPosition.Get();
}
engine::Transform* GuiCarPosition::getCamExhausts() {
    repositionTransforms();
    return _camExhaustsPosition.Get();
}
engine::Transform* GuiCarPosition::getCamWheel() {
    repositionTransforms();
    return _camWheelsPosition.Get();
}
engine::Transform* GuiCarPosition::getCamPaint() {
    repositionTransforms();
    return _camPaintPosition.Get();
}
engine::Transform* GuiCarPosition::getCamEngine() {
    repositionTransforms();
    return _camEnginePosition.Get();
}
