#include "city/CityObjectsBuilder.h"

#include <cmath>

#include <fmt/format.h>

#include "city/CityLayers.h"
#include "engine/core/TypeRegistry.h"

using nlohmann::json;

namespace {

// Small things are drawn as far as the traffic lights' lamps; the posts as far as the parked cars.
constexpr double kLightCullDistance = 150.0;
constexpr double kPostCullDistance = 300.0;

json Obj(const std::string& name, const json& position) { return {{"name", name}, {"position", position}}; }
json Ref(const std::string& id) { return {{"ref", id}}; }

json Box(const std::string& name, const json& position, const json& scale, const std::string& color) {
    json o = Obj(name, position);
    o["scale"] = scale;
    o["components"] = json::array(
        {{{"type", "MeshRenderer"}, {"fields", {{"mesh", "Box"}, {"color", color}, {"cullDistance", kPostCullDistance}}}}});
    return o;
}

json Light(const std::string& id, const std::string& name, double x, const std::string& color) {
    json o = Obj(name, json::array({x, 0.0, 0.0}));
    o["id"] = id;
    o["components"] = json::array(
        {{{"type", "SpriteRenderer"},
          {"fields", {{"color", color}, {"size", json::array({0.45, 0.45})}, {"cullDistance", kLightCullDistance}}}}});
    return o;
}

bool Registered(const char* type) { return engine::TypeRegistry::Find(type) != nullptr; }

// The speed cameras under "SpeedRadars": each a trigger across the whole carriageway on the city
// objects' layer, a post at the right-hand kerb with an arm over the road, the camera's head and its
// red and blue lights.
void AddSpeedCameras(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("speedCameras")) return;
    json holder = {{"name", "SpeedRadars"}, {"children", json::array()}};
    if (Registered("SpeedRadarController")) holder["components"] = json::array({{{"type", "SpeedRadarController"}}});
    const bool behaviour = Registered("RadarController");
    for (const auto& c : city.at("speedCameras")) {
        const std::string name = c.at("name");
        const double kerb = c.at("half").at(0).get<double>() + 0.6;
        const double height = 5.5;
        json o = Obj(name, c.at("p"));
        o["rotation"] = json::array({0.0, c.at("yaw"), 0.0});
        o["layer"] = CityLayers::kCityObjects;
        const std::string lights = name + "_lights";
        json lamps = Obj("Lights", json::array({kerb - 2.5, height - 0.55, 0.0}));
        lamps["id"] = lights;
        lamps["children"] = json::array(
            {Light(lights + "_red", "Red", -0.3, "#FF2020FF"), Light(lights + "_blue", "Blue", 0.3, "#2050FFFF")});
        o["children"] = json::array({Box("Post", json::array({kerb, height / 2, 0.0}), json::array({0.25, height, 0.25}), "#5A5F66FF"),
                                     Box("Arm", json::array({kerb - 2.0, height, 0.0}), json::array({4.0, 0.2, 0.2}), "#5A5F66FF"),
                                     Box("Head", json::array({kerb - 2.5, height - 0.2, 0.0}), json::array({0.9, 0.5, 0.7}), "#E0E0D8FF"),
                                     lamps});
        if (behaviour)
            o["components"] = json::array({{{"type", "RadarController"},
                                            {"fields",
                                             {{"_id", c.at("id")},
                                              {"_reward", c.at("reward")},
                                              {"_lights", Ref(lights)},
                                              {"_red", Ref(lights + "_red")},
                                              {"_blue", Ref(lights + "_blue")}}}}});
        const json& half = c.at("half");
        const engine::Vector3 size(2.0f * half.at(0).get<float>(), 2.0f * half.at(1).get<float>(), 2.0f * half.at(2).get<float>());
        colliders.push_back({name, size, engine::Vector3(0.0f, size.y / 2, 0.0f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

// The jump ramps under "Ramps": each a deck (a solid box tilted up toward its lip, its top face
// from the ground at the foot to `rise` over `length`), and past the lip the trigger the car flies
// through, which spends the ramp. The deck is what a spent ramp hides.
void AddRamps(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("ramps")) return;
    json holder = {{"name", "Ramps"}, {"children", json::array()}};
    for (const auto& r : city.at("ramps")) {
        const std::string name = r.at("name");
        const double length = r.at("length"), rise = r.at("rise"), width = r.at("width");
        const double thickness = 0.3;
        const double angle = std::atan2(rise, length);
        json o = Obj(name, r.at("p"));
        o["rotation"] = json::array({0.0, r.at("yaw"), 0.0});
        o["layer"] = CityLayers::kCityObjects;
        const std::string deckName = name + "_Deck";
        // The top face's middle, less half the thickness along the deck's normal.
        json deck = Box(deckName, json::array({0.0, rise / 2 - thickness / 2 * std::cos(angle), length / 2 + thickness / 2 * std::sin(angle)}),
                        json::array({width, thickness, std::hypot(length, rise)}), "#C8A040FF");
        deck["id"] = deckName;
        deck["rotation"] = json::array({-angle * 180.0 / 3.14159265358979323846, 0.0, 0.0});
        deck["tag"] = "City";
        o["children"] = json::array({deck});
        if (Registered("RampController"))
            o["components"] = json::array({{{"type", "RampController"}, {"fields", {{"_id", r.at("id")}, {"_ramp", Ref(deckName)}}}}});
        colliders.push_back({deckName, engine::Vector3(1.0f), engine::Vector3(0.0f), false});
        colliders.push_back({name, engine::Vector3(static_cast<float>(width) + 1.0f, 3.0f, 2.0f),
                             engine::Vector3(0.0f, 1.5f, static_cast<float>(length) + 1.5f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

}  // namespace

void CityObjectsBuilder::Compose(const json& city, json& roots, std::vector<Collider>& colliders) {
    AddSpeedCameras(city, roots, colliders);
    AddRamps(city, roots, colliders);
}
