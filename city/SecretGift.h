#pragma once
#include <string>

#include "city/eGiftType.h"
#include "city/eZone.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

class SecretsGiftsManager;
namespace engine {
class Collider;
template <class T> class TypeBuilder;
}  // namespace engine

/// A secret gift at a fixed place of the city, a child of the `SecretsGiftsManager`. While live it
/// floats and spins with the icon of its kind 1.5 m above it; the player's car ("Car") driving
/// through it in free ride collects it and raises `SecretObjectClaim` with its kind.
///
/// Its state is stored under keys made of its world position ("SecretGift(12.50, 0.00, -40.25)" and
/// "SecretGiftType(...)"): a gift moved in the scene is a new gift for the store.
class SecretGift : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SecretGift>& type);

    /// Stores the live flag, records it and shows or hides the gift.
    void setIsActive(bool active);
    bool getIsActive() const { return _isActive; }
    eZone getZone() const { return zone; }
    eGiftType giftType() const { return _giftType; }
    /// Restores the gift from the store: live when its flag is 1 (missing: not live); a live gift
    /// takes the icon of its stored kind (missing: ingots).
    void manageActivation();
    /// Stores the kind and sets the icon.
    void setGiftType(int type);
    /// Records the kind and puts that kind's icon (0, 1 or 2; any other: none) 1.5 m above the gift.
    void setIcon(int type);
    /// The current icon, or null.
    engine::GameObject* icon() const { return _icon.Get(); }

    /// The position text of the keys: "(x, y, z)" with two decimals and a point.
    static std::string PositionText(const engine::Vector3& position);
    /// The store keys of the gift where it stands now.
    std::string ActiveKey() const;
    std::string TypeKey() const;

    /// Degrees the live gift turns about the vertical each physics step.
    static constexpr float kSpinDegrees = 1.5f;
    /// Height of the icon above the gift.
    static constexpr float kIconHeight = 1.5f;

    eZone zone = eZone::port;
    engine::TemplateRef _billsIcon, _ingotIcon, _mysteryIcon;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isActive = false;
    eGiftType _giftType = eGiftType::ingots;
    engine::Ref<engine::GameObject> _icon;
    engine::Ref<engine::Transform> _camera;
};
