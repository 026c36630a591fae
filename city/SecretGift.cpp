/*
 * Keeps a gift's live flag and kind in `PlayerPrefs` and mirrors them in the object's active state
 * and its icon. The manager either draws a gift afresh, through `setIsActive` and then
 * `setGiftType`, or restores it through `manageActivation`. A car contact in free ride clears the
 * flag, broadcasts the kind and then has the manager drop the gift from its live list.
 */
#include "city/SecretGift.h"

#include <fmt/format.h>

#include "city/CityLayers.h"
#include "city/SecretsGiftsManager.h"
#include "city/TrafficContext.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/storage/PlayerPrefs.h"

void SecretGift::Reflect(engine::TypeBuilder<SecretGift>& type) {
    type.Field("zone", &SecretGift::zone)
        .Field("_billsIcon", &SecretGift::_billsIcon)
        .Field("_ingotIcon", &SecretGift::_ingotIcon)
        .Field("_mysteryIcon", &SecretGift::_mysteryIcon);
}

// Positions that agree to two decimals give the same key: an x of 12.501 and one of 12.499 both
// read 12.50.
std::string SecretGift::PositionText(const engine::Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

std::string SecretGift::ActiveKey() const { return "SecretGift" + PositionText(transform()->position()); }
std::string SecretGift::TypeKey() const { return "SecretGiftType" + PositionText(transform()->position()); }

void SecretGift::setIsActive(bool active) {
    engine::PlayerPrefs::SetInt(ActiveKey(), active ? 1 : 0);
    _isActive = active;
    gameObject()->SetActive(active);
}

void SecretGift::manageActivation() {
    // The flag read is written straight back, so a missing key is stored as 0 from here on.
    setIsActive(engine::PlayerPrefs::GetInt(ActiveKey(), 0) == 1);
    if (_isActive) setIcon(engine::PlayerPrefs::GetInt(TypeKey(), static_cast<int>(eGiftType::ingots)));
}

void SecretGift::setGiftType(int type) {
    engine::PlayerPrefs::SetInt(TypeKey(), type);
    setIcon(type);
}

void SecretGift::setIcon(int type) {
    _giftType = static_cast<eGiftType>(type);
    if (engine::GameObject* old = _icon.Get()) engine::Object::Destroy(old);
    _icon = nullptr;
    // A kind outside 0 to 2 is still recorded in `_giftType`, but the old icon is gone and none
    // replaces it.
    const engine::TemplateRef* ref = type == 0 ? &_billsIcon : type == 1 ? &_ingotIcon : type == 2 ? &_mysteryIcon : nullptr;
    if (!ref || ref->empty()) return;
    engine::GameObject* icon = engine::Template::Instantiate(*ref, transform());
    if (!icon) return;
    icon->transform()->SetLocalPosition({0.0f, kIconHeight, 0.0f});
    icon->transform()->SetLocalRotation(engine::Quat::Identity());
    _icon = icon;
}

void SecretGift::FixedUpdate() {
    if (!_isActive) return;
    // The spin waits for an object tagged "MainCamera"; the search repeats each physics step until
    // one is found, then the result is kept.
    if (!_camera) {
        engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
        if (!camera) return;
        _camera = camera->transform();
    }
    transform()->Rotate({0.0f, kSpinDegrees, 0.0f}, true);
}

void SecretGift::OnTriggerEnter(engine::Collider& other) {
    // Live only: a second collider of the same car finds it collected already.
    if (!_isActive || !other.gameObject()->CompareTag(CityTags::kCar)) return;
    if (TrafficContext::CurrentRun() != TrafficContext::Run::FreeRide) return;
    const int kind = static_cast<int>(_giftType);
    // Stored as collected before anyone is told, so a listener asking `getIsActive` already reads
    // false.
    setIsActive(false);
    GameMessenger::Broadcast(GameMessageType::SecretObjectClaim, kind);
    if (auto* manager = GetComponentInParent<SecretsGiftsManager>(true)) manager->removeSecretGiftActive(*this);
}
