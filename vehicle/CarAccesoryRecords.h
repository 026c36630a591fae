#pragma once
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "garage/StorePrice.h"
#include "vehicle/RecordCodec.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

// The variant records of a car's customisation catalogue, set on the car template. Each variant
// has an integer key (what the car configuration stores) and a list of prices, the first of which
// is the variant's price.

enum class PaintType : int { Color = 0, Race = 1, Distorsion = 2 };

struct CarPaint {
    int key = 0;
    int _level = 0;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<StorePrice> _storePrices;
    bool _isTexturePaint = false;
    PaintType type = PaintType::Color;
    engine::AssetRef<engine::Texture> _texture;
    // Kept for the authoring tools; our lit material has no slots for these maps.
    engine::AssetRef<engine::Texture> _AmbientOcclusion, _MetallicSmoothness, _NormalMap;

    template <class V>
    static void Members(V&& visit) {
        visit("key", &CarPaint::key);
        visit("_level", &CarPaint::_level);
        visit("_color", &CarPaint::_color);
        visit("_storePrices", &CarPaint::_storePrices);
        visit("_isTexturePaint", &CarPaint::_isTexturePaint);
        visit("type", &CarPaint::type);
        visit("_texture", &CarPaint::_texture);
        visit("_AmbientOcclusion", &CarPaint::_AmbientOcclusion);
        visit("_MetallicSmoothness", &CarPaint::_MetallicSmoothness);
        visit("_NormalMap", &CarPaint::_NormalMap);
    }
};

struct CarWheelSkin {
    int key = 0;
    engine::AssetRef<engine::Texture> _skin;
    std::vector<StorePrice> _storePrices;

    template <class V>
    static void Members(V&& visit) {
        visit("key", &CarWheelSkin::key);
        visit("_skin", &CarWheelSkin::_skin);
        visit("_storePrices", &CarWheelSkin::_storePrices);
    }
};

/// The wheel objects of one detailed-wheel variant.
struct WheelListObject {
    std::vector<engine::Ref<engine::GameObject>> wheelsArray;
    /// Shows or hides every wheel object of the variant.
    void OnOff(bool status) const;

    template <class V>
    static void Members(V&& visit) {
        visit("wheelsArray", &WheelListObject::wheelsArray);
    }
};

struct CarWheelObject {
    int key = 0;
    std::string imgName;
    WheelListObject _listWheels;
    std::vector<StorePrice> _storePrices;

    template <class V>
    static void Members(V&& visit) {
        visit("key", &CarWheelObject::key);
        visit("imgName", &CarWheelObject::imgName);
        visit("_listWheels", &CarWheelObject::_listWheels);
        visit("_storePrices", &CarWheelObject::_storePrices);
    }
};

/// A spoiler or exhaust variant: the part's object.
struct CarAccesory {
    int key = 0;
    engine::Ref<engine::GameObject> _accesory;
    std::vector<StorePrice> _storePrices;

    template <class V>
    static void Members(V&& visit) {
        visit("key", &CarAccesory::key);
        visit("_accesory", &CarAccesory::_accesory);
        visit("_storePrices", &CarAccesory::_storePrices);
    }
};

template <> struct engine::FieldCodec<CarPaint> : RecordCodec<CarPaint> {};
template <> struct engine::FieldCodec<CarWheelSkin> : RecordCodec<CarWheelSkin> {};
template <> struct engine::FieldCodec<WheelListObject> : RecordCodec<WheelListObject> {};
template <> struct engine::FieldCodec<CarWheelObject> : RecordCodec<CarWheelObject> {};
template <> struct engine::FieldCodec<CarAccesory> : RecordCodec<CarAccesory> {};
