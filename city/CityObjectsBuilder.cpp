#include "city/CityObjectsBuilder.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "city/CityLayers.h"
#include "city/eZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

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

// A behaviour of `type` with `fields`, when the program registered the type.
json Behaviour(const char* type, json fields = json::object()) {
    if (!Registered(type)) return json::array();
    return json::array({{{"type", type}, {"fields", std::move(fields)}}});
}

// The lamp posts under "Postes" (the group the frame-rate culling switches off): each a trigger
// round its pole on the city objects' layer, the pole, an arm over the road and the lamp.
void AddLampPosts(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("lampPosts")) return;
    json holder = {{"name", "Postes"}, {"children", json::array()}};
    const double height = 7.0;
    for (const auto& p : city.at("lampPosts")) {
        const std::string name = p.at("name");
        json o = Obj(name, p.at("p"));
        o["layer"] = CityLayers::kCityObjects;
        o["components"] = Behaviour("LampPostController");
        o["children"] = json::array({Box("Pole", json::array({0.0, height / 2, 0.0}), json::array({0.2, height, 0.2}), "#4A4F55FF"),
                                     Box("Lamp", json::array({0.0, height, 0.0}), json::array({0.6, 0.25, 0.6}), "#FFF3C0FF")});
        colliders.push_back({name, engine::Vector3(0.6f, static_cast<float>(height), 0.6f),
                             engine::Vector3(0.0f, static_cast<float>(height) / 2, 0.0f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

// The barriers under "Barriers": a red and white board on two legs, in a trigger the car breaks.
void AddBarriers(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("barriers")) return;
    json holder = {{"name", "Barriers"}, {"children", json::array()}};
    for (const auto& b : city.at("barriers")) {
        const std::string name = b.at("name");
        json o = Obj(name, b.at("p"));
        o["rotation"] = json::array({0.0, b.at("yaw"), 0.0});
        o["layer"] = CityLayers::kCityObjects;
        o["components"] = Behaviour("BarrierController", {{"_massRigidBody", b.at("mass")}});
        o["children"] = json::array({Box("Board", json::array({0.0, 0.9, 0.0}), json::array({4.0, 0.3, 0.1}), "#E53935FF"),
                                     Box("LegL", json::array({-1.7, 0.45, 0.0}), json::array({0.1, 0.9, 0.1}), "#ECEFF1FF"),
                                     Box("LegR", json::array({1.7, 0.45, 0.0}), json::array({0.1, 0.9, 0.1}), "#ECEFF1FF")});
        colliders.push_back({name, engine::Vector3(4.0f, 1.1f, 0.5f), engine::Vector3(0.0f, 0.55f, 0.0f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

// The park's lake: a flat pool of water drawn on the grass, in a trigger that brakes the car.
void AddLake(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("lake")) return;
    const json& lake = city.at("lake");
    const std::string name = lake.at("name");
    const float sx = lake.at("size").at(0).get<float>(), sz = lake.at("size").at(1).get<float>();
    json o = Obj(name, lake.at("p"));
    o["layer"] = CityLayers::kCityObjects;
    o["components"] = Behaviour("LakeController");
    o["children"] = json::array({Box("Surface", json::array({0.0, 0.03, 0.0}), json::array({sx, 0.04, sz}), "#3A7FC0FF")});
    colliders.push_back({name, engine::Vector3(sx, 2.0f, sz), engine::Vector3(0.0f, 1.0f, 0.0f), true});
    roots.push_back(o);
}

// The world's limits under "Limits": the water's triggers below the land's level all round it.
void AddLimits(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("limits")) return;
    json holder = {{"name", "Limits"}, {"children", json::array()}};
    for (const auto& l : city.at("limits")) {
        const std::string name = l.at("name");
        json o = Obj(name, l.at("p"));
        o["layer"] = CityLayers::kCityObjects;
        o["components"] = Behaviour("LimitsController");
        const json& size = l.at("size");
        colliders.push_back({name, engine::Vector3(size.at(0).get<float>(), size.at(1).get<float>(), size.at(2).get<float>()),
                             engine::Vector3(0.0f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

// The port's boats under "Ships": the route's nodes under "ShipsRoute" and the boats (a hull with
// a cabin) beside them, so both share one parent space, and their `ShipsController` on "Ships".
void AddShips(const json& city, json& roots) {
    if (!city.contains("ships")) return;
    const json& ships = city.at("ships");
    json route = {{"name", "ShipsRoute"}, {"id", "ShipsRoute"}, {"children", json::array()}};
    for (const auto& n : ships.at("route")) {
        json o = Obj(n.at("name"), n.at("p"));
        o["id"] = n.at("name");
        o["components"] = Behaviour("ShipsWaypoints", {{"_nextWaypoint", Ref(n.at("next"))}});
        route["children"].push_back(o);
    }
    json holder = {{"name", "Ships"}, {"children", json::array({route})}};
    json boats = json::array();
    for (const auto& b : ships.at("boats")) {
        const std::string name = b.at("name");
        // Until it starts on a node a boat waits at the route's first one.
        json o = Obj(name, ships.at("route").at(0).at("p"));
        o["id"] = name;
        o["components"] = Behaviour("Ships", {{"_velocity", b.at("velocity")}});
        o["children"] = json::array({Box("Hull", json::array({0.0, 0.8, 0.0}), json::array({6.0, 2.0, 18.0}), b.at("color")),
                                     Box("Cabin", json::array({0.0, 2.6, -2.5}), json::array({4.0, 1.8, 6.0}), "#ECEFF1FF")});
        holder["children"].push_back(o);
        boats.push_back(Ref(name));
    }
    holder["components"] = Behaviour("ShipsController", {{"_ships", boats}, {"_waypointsContainer", Ref("ShipsRoute")}});
    roots.push_back(holder);
}

// The fog gates under "Fog": thin triggers across the carriageway on the city objects' layer.
void AddFogGates(const json& city, json& roots, std::vector<CityObjectsBuilder::Collider>& colliders) {
    if (!city.contains("fogGates")) return;
    json holder = {{"name", "Fog"}, {"children", json::array()}};
    for (const auto& g : city.at("fogGates")) {
        const std::string name = g.at("name");
        json o = Obj(name, g.at("p"));
        o["rotation"] = json::array({0.0, g.at("yaw"), 0.0});
        o["layer"] = CityLayers::kCityObjects;
        o["components"] = Behaviour("FogController", {{"fog", g.at("fog")}});
        colliders.push_back({name, engine::Vector3(16.0f, 4.0f, 1.0f), engine::Vector3(0.0f, 2.0f, 0.0f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

// The harbour's sounds under "AmbientSounds": the surf looping from the quay and a source for the
// occasional horn or gull.
void AddAmbience(const json& city, json& roots) {
    if (!city.contains("ambience")) return;
    const json& a = city.at("ambience");
    const auto source = [](const std::string& name, const json& clip, bool loop) {
        json o = Obj(name, json::array({0.0, 0.0, 0.0}));
        json fields = {{"loop", loop}, {"playOnAwake", loop}, {"spatialBlend", 1.0}, {"minDistance", 20.0},
                       {"maxDistance", 400.0}, {"volume", loop ? 0.6 : 0.8}, {"outputAudioMixerGroup", "Effects"}};
        if (!clip.is_null()) fields["clip"] = clip;
        o["id"] = name;
        o["components"] = Registered("AudioSource") ? json::array({{{"type", "AudioSource"}, {"fields", fields}}}) : json::array();
        return o;
    };
    json o = Obj("AmbientSounds", a.at("p"));
    o["children"] = json::array({source("Surf", a.at("loop"), true), source("RandomSounds", nullptr, false)});
    o["components"] = Behaviour("AmbientSounds", {{"_ambientSounds", a.at("oneShots")}, {"_randomAudioSource", Ref("RandomSounds")}});
    roots.push_back(o);
}

}  // namespace

void CityObjectsBuilder::AddColliders(engine::GameObject& root, const std::vector<Collider>& colliders) {
    root.ForEachInHierarchy([&](engine::GameObject& go) {
        for (const auto& c : colliders) {
            if (c.name != go.name()) continue;
            auto* box = go.AddComponent<engine::BoxCollider>();
            box->SetSize(c.size);
            box->SetCenter(c.center);
            box->SetIsTrigger(c.trigger);
        }
    });
}

void CityObjectsBuilder::ComposeGifts(const json& city, json& roots, std::vector<Collider>& colliders) {
    if (!city.contains("secretGifts")) return;
    json holder = {{"name", "SecretsGifts"}, {"components", Behaviour("SecretsGiftsManager")}, {"children", json::array()}};
    const json icons = city.value("giftIcons", json::object());
    const auto icon = [&](const char* kind) { return icons.contains(kind) ? icons.at(kind) : json(nullptr); };
    for (const auto& g : city.at("secretGifts")) {
        const std::string name = g.at("name");
        json o = Obj(name, g.at("p"));
        o["layer"] = CityLayers::kCityObjects;
        // A gift is hidden until its manager makes it live.
        o["active"] = false;
        const std::optional<eZone> zone = ZoneOfDistrict(g.at("zone").get<std::string>());
        o["components"] = Behaviour("SecretGift", {{"zone", static_cast<int>(zone.value_or(eZone::port))},
                                                   {"_billsIcon", icon("bills")},
                                                   {"_ingotIcon", icon("ingots")},
                                                   {"_mysteryIcon", icon("mysteryObject")}});
        colliders.push_back({name, engine::Vector3(3.0f, 2.5f, 3.0f), engine::Vector3(0.0f, 0.5f, 0.0f), true});
        holder["children"].push_back(o);
    }
    roots.push_back(holder);
}

void CityObjectsBuilder::Compose(const json& city, json& roots, std::vector<Collider>& colliders) {
    AddSpeedCameras(city, roots, colliders);
    AddRamps(city, roots, colliders);
    AddLampPosts(city, roots, colliders);
    AddBarriers(city, roots, colliders);
    AddLake(city, roots, colliders);
    AddLimits(city, roots, colliders);
    ComposeGifts(city, roots, colliders);
    AddShips(city, roots);
    AddFogGates(city, roots, colliders);
    AddAmbience(city, roots);
}
