#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "vehicle/CarAccesoryRecords.h"

namespace engine {
class Material;
class MeshRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

enum class eDashboardClass : int { Truck = 0, Generic = 1, Racing = 2, Classic = 3, Sport = 4, Cybertruck = 5 };

/// The car's customisation catalogue: paints, spoilers, exhausts and wheels by integer key, with
/// their prices, and the renderers they act on. The car configuration stores the chosen keys;
/// the game applies them at spawn and the garage applies them to the show-room car.
class CarAccesories : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarAccesories>& type);

    /// The body objects (a mesh renderer each); the second shares the first one's material.
    engine::Ref<engine::GameObject> _renderer, _renderer2;
    /// An object whose material the wheel skins retexture.
    engine::Ref<engine::GameObject> _wheelRenderer;
    /// An object whose material is painted in the body colour (optional).
    engine::Ref<engine::GameObject> _accesoryRenderer;
    engine::AssetRef<engine::Texture> _steeringWheel;
    std::vector<CarAccesory> _spoilers, _exhausts;
    std::vector<CarPaint> _paints;
    std::vector<CarWheelSkin> _wheels;
    bool _detailedWheels = false;
    std::vector<CarWheelObject> _wheelsGO;
    eDashboardClass _dashboardType = eDashboardClass::Generic;

    /// `SetPaint(pIndex, true)`.
    void SetPaint(int pIndex) { SetPaint(pIndex, true); }
    /// Paints the body (the player's and show-room cars): the paint with that key, or the first
    /// paint when none has it.
    void SetPaint(int pIndex, bool accesory);
    /// Paints a car that must not share its material with others (race opponents).
    void setIaCarPaint(int pIndex, bool accesory);
    /// Shows exactly the variant with key `id` (none when no variant has it).
    void SetSpoiler(int id);
    void SetExhaust(int id);
    /// Detailed wheels: shows the variant with key `id`. Wheel skins: the first skin with that key
    /// becomes the wheel texture; no match changes nothing.
    void SetWheel(int id);
    /// The first price of the first variant of that kind with key `pIndex`; none otherwise.
    std::optional<StorePrice> getStorePrice(eAccesory pAccesory, int pIndex) const;
    /// Authoring aid: renumbers every list's keys to their positions.
    void setAccesoriesIDDebug();

    const std::shared_ptr<engine::Material>& PaintMaterial() const { return _paintMaterial; }
    engine::Color MaterialColor() const { return _materialColor; }
    void SetMaterialColor(engine::Color colour) { _materialColor = colour; }
    const engine::AssetRef<engine::Texture>& SteeringWheel() const { return _steeringWheel; }
    const std::vector<CarAccesory>& Spoilers() const { return _spoilers; }
    const std::vector<CarAccesory>& Exhausts() const { return _exhausts; }
    const std::vector<CarPaint>& Paints() const { return _paints; }
    const std::vector<CarWheelSkin>& Wheels() const { return _wheels; }
    bool DetailedWheels() const { return _detailedWheels; }
    const std::vector<CarWheelObject>& WheelsGO() const { return _wheelsGO; }
    eCar CarType() const { return _carType; }
    eDashboardClass DashboardType() const { return _dashboardType; }

protected:
    void Awake() override;

private:
    const CarPaint* ChoosePaint(int pIndex) const;
    static engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object);
    void ShareSecondRenderer();

    std::shared_ptr<engine::Material> _paintMaterial;
    engine::Color _materialColor{1.0f, 1.0f, 1.0f, 1.0f};
    eCar _carType = eCar::carGolf;
};
