/*
 * Applies chosen paints, spoilers, exhausts and wheels to a car's objects and looks up their
 * prices. Choices arrive as integer keys that are matched against the catalogue lists, not used as
 * positions. Both paint methods first secure a material that belongs to this car, write the paint
 * into it, and finish by handing the first body part's material to the second.
 */
#include "vehicle/CarAccesories.h"

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "vehicle/CarController.h"

void WheelListObject::OnOff(bool status) const {
    for (const auto& wheel : wheelsArray)
        if (engine::GameObject* go = wheel.Get()) go->SetActive(status);
}

void CarAccesories::Reflect(engine::TypeBuilder<CarAccesories>& type) {
    // These numbers repeat the values of the two enums, so a change to either enum must be made
    // here too.
    engine::EnumNames::Register<PaintType>({{"Color", 0}, {"Race", 1}, {"Distorsion", 2}});
    engine::EnumNames::Register<eDashboardClass>(
        {{"Truck", 0}, {"Generic", 1}, {"Racing", 2}, {"Classic", 3}, {"Sport", 4}, {"Cybertruck", 5}});
    type.Field("_renderer", &CarAccesories::_renderer)
        .Field("_renderer2", &CarAccesories::_renderer2)
        .Field("_wheelRenderer", &CarAccesories::_wheelRenderer)
        .Field("_accesoryRenderer", &CarAccesories::_accesoryRenderer)
        .Field("_steeringWheel", &CarAccesories::_steeringWheel)
        .Field("_spoilers", &CarAccesories::_spoilers)
        .Field("_exhausts", &CarAccesories::_exhausts)
        .Field("_paints", &CarAccesories::_paints)
        .Field("_wheels", &CarAccesories::_wheels)
        .Field("_detailedWheels", &CarAccesories::_detailedWheels)
        .Field("_wheelsGO", &CarAccesories::_wheelsGO)
        .Field("_dashboardType", &CarAccesories::_dashboardType);
}

void CarAccesories::Awake() {
    // With no CarController on the same object the type keeps its default, carGolf.
    if (const auto* controller = GetComponent<CarController>()) _carType = controller->CarType();
}

engine::MeshRenderer* CarAccesories::RendererOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.Get();
    return go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
}

// With keys 3, 5 and 8, asking for 5 returns the second paint and asking for 4 falls back to the
// first. Null means the catalogue has no paints. The pointer leads into the list itself, so it
// must not be kept across a change to that list.
const CarPaint* CarAccesories::ChoosePaint(int pIndex) const {
    if (_paints.empty()) return nullptr;
    for (const CarPaint& paint : _paints)
        if (paint.key == pIndex) return &paint;
    return &_paints.front();
}

namespace {
std::shared_ptr<const engine::Texture> TextureOf(const engine::AssetRef<engine::Texture>& ref) {
    if (ref.empty()) return nullptr;
    return ref.Load();
}
glm::vec4 Rgba(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// Has to run after painting, since the first renderer may have received a different material by
// then. With either renderer absent it changes nothing.
void CarAccesories::ShareSecondRenderer() {
    engine::MeshRenderer* first = RendererOf(_renderer);
    engine::MeshRenderer* second = RendererOf(_renderer2);
    if (first && second) second->SetSharedMaterial(first->sharedMaterial());
}

void CarAccesories::SetPaint(int pIndex, bool accesory) {
    if (engine::MeshRenderer* body = RendererOf(_renderer)) {
        body->material();  // this car's own copy, never the template's
        // The cast makes the shared pointer writable, which is acceptable only because the call
        // above has already given this renderer its own material. In the opposite order the paint
        // would land on the template's material.
        _paintMaterial = std::const_pointer_cast<engine::Material>(body->sharedMaterial());
    }
    const CarPaint* paint = ChoosePaint(pIndex);
    if (paint != nullptr) {
        if (_paintMaterial) {
            if (paint->_isTexturePaint) _paintMaterial->mainTexture = TextureOf(paint->_texture);
            else _paintMaterial->color = Rgba(paint->_color);
        }
        // Recorded even when there is no body material to paint, so MaterialColor() still reports
        // the chosen paint.
        _materialColor = paint->_color;
        engine::MeshRenderer* extra = RendererOf(_accesoryRenderer);
        if (accesory && extra) {
            if (paint->_isTexturePaint) extra->material().mainTexture = TextureOf(paint->_texture);
            else extra->material().color = Rgba(paint->_color);
        }
    }
    ShareSecondRenderer();
}

void CarAccesories::setIaCarPaint(int pIndex, bool accesory) {
    engine::MeshRenderer* body = RendererOf(_renderer);
    if (body) {
        body->material();
        _paintMaterial = std::const_pointer_cast<engine::Material>(body->sharedMaterial());
    }
    // A car painted before any SetPaint still has a material to paint: its second body part's.
    if (!_paintMaterial)
        if (engine::MeshRenderer* second = RendererOf(_renderer2)) {
            second->material();
            _paintMaterial = std::const_pointer_cast<engine::Material>(second->sharedMaterial());
        }
    const CarPaint* paint = ChoosePaint(pIndex);
    if (paint != nullptr && _paintMaterial) {
        if (paint->_isTexturePaint) {
            // A texture paint goes into a fresh copy, so whoever still holds the previous material
            // sees no change. The member is pointed at the copy afterwards, so that later colour
            // paints reach the material on the car.
            auto copy = std::make_shared<engine::Material>(*_paintMaterial);
            copy->mainTexture = TextureOf(paint->_texture);
            if (body) body->SetSharedMaterial(copy);
            else if (engine::MeshRenderer* second = RendererOf(_renderer2)) second->SetSharedMaterial(copy);
            _paintMaterial = copy;
        } else {
            _paintMaterial->color = Rgba(paint->_color);
        }
        _materialColor = paint->_color;
        engine::MeshRenderer* extra = RendererOf(_accesoryRenderer);
        // The extra part takes the plain colour here even for a texture paint, whereas SetPaint
        // would give it the texture.
        if (accesory && extra) extra->material().color = Rgba(paint->_color);
    }
    ShareSecondRenderer();
}

namespace {
void ShowOnly(const std::vector<CarAccesory>& parts, int id) {
    // Walks the whole list because the variants that lose must be hidden as well. Variants sharing
    // the key are all shown.
    for (const CarAccesory& part : parts)
        if (engine::GameObject* go = part._accesory.Get()) go->SetActive(part.key == id);
}
}  // namespace

void CarAccesories::SetSpoiler(int id) { ShowOnly(_spoilers, id); }

void CarAccesories::SetExhaust(int id) { ShowOnly(_exhausts, id); }

void CarAccesories::SetWheel(int id) {
    if (_detailedWheels) {
        for (const CarWheelObject& variant : _wheelsGO) variant._listWheels.OnOff(variant.key == id);
        return;
    }
    engine::MeshRenderer* wheels = RendererOf(_wheelRenderer);
    if (!wheels) return;
    for (const CarWheelSkin& skin : _wheels) {
        if (skin.key != id) continue;
        wheels->material().mainTexture = TextureOf(skin._skin);
        return;
    }
}

namespace {
template <class List>
std::optional<StorePrice> FirstPrice(const List& list, int key) {
    for (const auto& item : list) {
        if (item.key != key) continue;
        // The first item with the key decides: if it has no prices the answer is none, even when a
        // later duplicate has some.
        if (item._storePrices.empty()) return std::nullopt;
        return item._storePrices.front();
    }
    return std::nullopt;
}
template <class List>
void Renumber(List& list) {
    // Keys 4, 9, 9 become 0, 1, 2, which removes duplicates. A car configuration stored with the
    // old keys may then select other variants.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].key = static_cast<int>(i);
}
}  // namespace

std::optional<StorePrice> CarAccesories::getStorePrice(eAccesory pAccesory, int pIndex) const {
    switch (pAccesory) {
    case eAccesory::paint: return FirstPrice(_paints, pIndex);
    case eAccesory::spoiler: return FirstPrice(_spoilers, pIndex);
    case eAccesory::exhaust: return FirstPrice(_exhausts, pIndex);
    // Follows the same flag as SetWheel, so the price comes from the list whose wheels are shown.
    case eAccesory::wheel: return _detailedWheels ? FirstPrice(_wheelsGO, pIndex) : FirstPrice(_wheels, pIndex);
    default: return std::nullopt;
    }
}

void CarAccesories::setAccesoriesIDDebug() {
    Renumber(_spoilers);
    Renumber(_exhausts);
    Renumber(_paints);
    Renumber(_wheels);
}
