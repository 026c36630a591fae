#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Builds the city of its scene from a description file under assets/ when the scene wakes.
class CityLoader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CityLoader>& type);

    /// Path of the description under assets/ ("city/SceneInGame.city.json").
    std::string description = "city/SceneInGame.city.json";

protected:
    void Awake() override;
};
