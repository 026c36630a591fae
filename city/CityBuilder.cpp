#include "city/CityBuilder.h"

#include <cmath>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <string>

#include <fmt/format.h>

#include "city/ActivableObjects.h"
#include "city/CityFacade.h"
#include "city/CityGenerator.h"
#include "city/CityGeometry.h"
#include "city/CityLifeRandom.h"
#include "city/CityStaticMesh.h"
#include "city/CityLayers.h"
#include "city/CityRegistration.h"
#include "city/Police.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/ReferenceCar.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using nlohmann::json;

namespace {

json Ref(const std::string& id) { return {{"ref", id}}; }

json Obj(const std::string& name, const json& position) {
    return {{"name", name}, {"position", position}};
}

// How far small things are drawn (metres). The camera's far plane bounds the rest; a traffic-light
// lamp is a couple of pixels at 150 m and there are almost 1,800 of them.
constexpr double kLampCullDistance = 150.0;
constexpr double kWheelCullDistance = 150.0;
constexpr double kCarCullDistance = 300.0;
// The street detail's tiles (metres): paint and signal hardware, drawn to 200 m from a tile's
// nearest point, and the pavements.
constexpr float kSmallDetailTile = 100.0f;
constexpr float kSmallDetailCullDistance = 200.0f;
constexpr float kPavementTile = 250.0f;

json Renderer(const std::string& mesh, const std::string& color, double cullDistance = 0.0) {
    json fields = {{"mesh", mesh}, {"color", color}};
    if (cullDistance > 0.0) fields["cullDistance"] = cullDistance;
    return {{"type", "MeshRenderer"}, {"fields", fields}};
}

// A collider the document cannot carry: a box on the named object.
struct BoxSpec {
    engine::Vector3 size{1.0f};
    engine::Vector3 center{0.0f};
    bool trigger = false;
};

engine::Vector3 V3(const json& a) { return {a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>()}; }

json Lamp(const std::string& id, const std::string& name, float y, const std::string& color) {
    json lamp = Obj(name, json::array({0.0, y, 0.0}));
    lamp["id"] = id;
    lamp["components"] = json::array(
        {{{"type", "SpriteRenderer"},
          {"fields", {{"color", color}, {"size", json::array({0.5, 0.5})}, {"cullDistance", kLampCullDistance}}}}});
    return lamp;
}

// Where a traffic-light head stands in its crossing's frame: at the kerb on the right of the traffic
// it faces, turned by its yaw.
engine::Vector3 HeadOffset(double yaw) {
    const double rad = yaw * 3.14159265358979323846 / 180.0;
    const double lx = 8.5, lz = -8.5;
    return {static_cast<float>(std::round((lx * std::cos(rad) + lz * std::sin(rad)) * 100) / 100), 1.5f,
            static_cast<float>(std::round((-lx * std::sin(rad) + lz * std::cos(rad)) * 100) / 100)};
}

// The blob shadow under a car: a flat dark sprite just above the road, a little larger than the car.
json CarShadow(const engine::Vector3& box) {
    json shadow = Obj("Shadow", json::array({0.0, 0.03, 0.0}));
    shadow["rotation"] = json::array({90.0, 0.0, 0.0});
    shadow["components"] = json::array(
        {{{"type", "SpriteRenderer"},
          {"fields", {{"sprite", "textures/car_shadow.png"}, {"color", "#FFFFFFC0"},
                      {"size", json::array({box.x * 1.25, box.z * 1.08})}, {"cullDistance", kCarCullDistance}}}}});
    return shadow;
}

struct Document {
    json roots = json::array();
    std::map<std::string, BoxSpec> boxes;  // by object name (names of collider objects are unique)
};

void AddBoxes(const json& list, const std::string& groupName, int layer, double cullDistance, json& group, Document& doc) {
    group = {{"name", groupName}, {"children", json::array()}};
    for (const auto& b : list) {
        json o = Obj(b.at("name"), b.at("p"));
        o["rotation"] = json::array({0.0, b.value("yaw", 0.0), 0.0});
        o["scale"] = b.at("size");
        o["tag"] = b.at("tag");
        o["layer"] = layer;
        o["components"] = json::array({Renderer("Box", b.at("color"), cullDistance)});
        group["children"].push_back(o);
        doc.boxes[b.at("name")] = BoxSpec{};
    }
}

// Parked cars: each a box collider of the description's size with a car model standing on the ground
// inside it, the looks taken in turn so neighbours differ.
constexpr int kParkedLooks = 10;  // assets/prefabs/ParkedCar_<n>.json, made by tools/city/make_parked_cars.py

void AddParkedCars(const json& list, json& group, Document& doc) {
    group = {{"name", "ParkedCars"}, {"children", json::array()}};
    int k = 0;
    for (const auto& b : list) {
        json o = Obj(b.at("name"), b.at("p"));
        o["rotation"] = json::array({0.0, b.value("yaw", 0.0), 0.0});
        o["tag"] = b.at("tag");
        o["layer"] = CityLayers::kParked;
        const engine::Vector3 size = V3(b.at("size"));
        json model = Obj("Look", json::array({0.0, -size.y / 2, 0.0}));
        model["template"] = fmt::format("prefabs/ParkedCar_{}", k++ % kParkedLooks);
        model["layer"] = CityLayers::kParked;
        o["children"] = json::array({model});
        group["children"].push_back(o);
        doc.boxes[b.at("name")] = BoxSpec{size, engine::Vector3(0.0f), false};
    }
}

// The GPS corners ("CornerGPS", one trigger per crossing, connected along the streets) and the
// guidance arrow's compass ("CardinalPoints" with its eight points).
void AddNavigation(const json& city, Document& doc) {
    json corners = {{"name", "CornerGPS"}, {"children", json::array()}};
    const json& list = city.at("cornerGps");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        json links = json::array();
        for (const auto& l : c.at("links")) links.push_back(Ref(fmt::format("gps{}", l.get<int>())));
        json o = Obj(c.at("name"), c.at("p"));
        o["id"] = fmt::format("gps{}", i);
        o["layer"] = CityLayers::kGpsCorners;
        o["components"] = json::array({{{"type", "GPSWaypoint"}, {"fields", {{"_Conections", links}, {"_DebugDraw", false}}}}});
        doc.boxes[c.at("name")] = BoxSpec{2.0f * V3(c.at("half")), engine::Vector3(0.0f), true};
        corners["children"].push_back(o);
    }
    doc.roots.push_back(corners);

    json compass = {{"name", "CardinalPoints"}, {"children", json::array()}};
    json fields = json::object();
    for (const char* point : {"north", "northEast", "northWest", "east", "south", "southEast", "southWest", "west"}) {
        const std::string id = std::string("compass_") + point;
        json o = Obj(std::string(1, static_cast<char>(std::toupper(point[0]))) + (point + 1), city.at("cardinalPoints").at(point));
        o["id"] = id;
        compass["children"].push_back(o);
        fields[std::string(point) + "Point"] = Ref(id);
    }
    compass["components"] = json::array({{{"type", "CardinalPoints"}, {"fields", fields}}});
    doc.roots.push_back(compass);
}

// The pedestrians: "PeopleController" (the city switch) over one group per district, each group's
// slots with their two limit markers. Groups and slots start switched off: the switch and the groups'
// windows switch on what lies near the player.
void AddPedestrians(const json& city, Document& doc) {
    if (!city.contains("peopleGroups")) return;
    const json& people = city.at("people");
    std::vector<json> groups;
    std::vector<engine::Vector3> origins;
    for (const auto& g : city.at("peopleGroups")) {
        json o = Obj(g.at("name"), g.at("p"));
        o["active"] = false;
        o["components"] = json::array({{{"type", "PeopleSpawner"}}});
        o["children"] = json::array();
        groups.push_back(o);
        origins.push_back(V3(g.at("p")));
    }
    int k = 0;
    for (const auto& slot : city.at("peopleSlots")) {
        const std::size_t group = slot.at("group").get<std::size_t>();
        const engine::Vector3 p = V3(slot.at("p"));
        const engine::Vector3 at = p - origins.at(group);
        const engine::Vector3 left = V3(slot.at("left")) - p, right = V3(slot.at("right")) - p;
        const std::string id = fmt::format("people{}", k++);
        json o = Obj(slot.at("name"), json::array({at.x, at.y, at.z}));
        o["active"] = false;
        json l = Obj("LimitLeft", json::array({left.x, left.y, left.z}));
        l["id"] = id + "L";
        json r = Obj("LimitRight", json::array({right.x, right.y, right.z}));
        r["id"] = id + "R";
        o["children"] = json::array({l, r});
        o["components"] = json::array({{{"type", "People"},
                                        {"fields",
                                         {{"_layer", people.at("layer")},
                                          {"_limitLeft", Ref(id + "L")},
                                          {"_limitRight", Ref(id + "R")},
                                          {"_walkVelocity", people.at("walkVelocity")}}}}});
        groups.at(group)["children"].push_back(o);
    }
    json root = {{"name", "PeopleController"}, {"components", json::array({{{"type", "PeopleController"}}})},
                 {"children", json::array()}};
    for (auto& g : groups) root["children"].push_back(std::move(g));
    doc.roots.push_back(root);
}

// Keeps of a car template's look only what draws: its model parts and sprites (not its cameras,
// controller or store data), so a police car looks like the patrol car without being a player car.
json LookOnly(const json& node) {
    static const std::set<std::string> drawn = {"CarModelPart", "SpriteRenderer", "MeshRenderer"};
    json out = json::object();
    for (const char* key : {"name", "position", "rotation", "scale", "active"})
        if (node.contains(key)) out[key] = node.at(key);
    json components = json::array();
    for (const auto& c : node.value("components", json::array()))
        if (drawn.count(c.value("type", std::string())) && engine::TypeRegistry::Find(c.value("type", std::string())))
            components.push_back(c);
    json children = json::array();
    for (const auto& child : node.value("children", json::array())) {
        json kept = LookOnly(child);
        if (!kept.empty()) children.push_back(kept);
    }
    if (components.empty() && children.empty()) return json::object();
    if (!components.empty()) out["components"] = components;
    if (!children.empty()) out["children"] = children;
    return out;
}

// The patrol car's chassis from its template's body figures: its wheels carry no drivetrain and no
// steering of the package's own; the chase drives them through the wheels' direct inputs.
engine::CarSetup PoliceChassis(const json& body) {
    engine::CarSetup s = engine::ReferenceCar::setup();
    const auto num = [&](const char* key, float fallback) { return body.value(key, fallback); };
    s.mass = std::max(num("_mass", s.mass), 1.0f);
    if (body.contains("_centerOfMass")) s.centerOfMass = V3(body.at("_centerOfMass"));
    engine::Axles& a = s.axles;
    a.wheelHolderHeight = num("_wheelHolderHeight", a.wheelHolderHeight);
    for (engine::Wheel* w : a.allWheels()) {
        w->radius = num("_wheelRadius", w->radius);
        w->suspensionTravel = num("_suspensionTravel", w->suspensionTravel);
        w->springRate = num("_springRate", w->springRate);
        w->damperRate = num("_damperRate", w->damperRate);
        w->tyre.friction = num("_tyreFriction", w->tyre.friction);
        w->maxHandbrakeTorque = 0.0f;
    }
    const float track = num("_track", 0.78f), front = num("_frontAxleZ", 1.5f), rear = num("_rearAxleZ", -1.5f);
    a.frontAxle.leftWheel.localPosition = {-track, 0.0f, front};
    a.frontAxle.rightWheel.localPosition = {track, 0.0f, front};
    a.rearAxle.leftWheel.localPosition = {-track, 0.0f, rear};
    a.rearAxle.rightWheel.localPosition = {track, 0.0f, rear};
    a.frontAxle.powered = a.rearAxle.powered = false;
    a.frontAxle.steering = a.rearAxle.steering = false;
    a.frontAxle.handbrake = a.rearAxle.handbrake = false;
    return s;
}

Document Compose(const json& city) {
    Document doc;
    const float cityHalf = city.at("extent").at("cityHalf").get<float>();
    const float roadHalf = city.at("extent").at("roadHalfWidth").get<float>();

    json root = {{"name", "City"}, {"children", json::array()}};
    json ground = Obj("Ground", json::array({0.0, -0.5, 0.0}));
    ground["scale"] = json::array({2 * cityHalf, 1.0, 2 * cityHalf});
    ground["components"] = json::array({Renderer("Box", "#6E8B5AFF")});
    root["children"].push_back(ground);
    doc.boxes["Ground"] = BoxSpec{};
    json water = Obj("Water", json::array({0.0, -1.2, 0.0}));
    water["scale"] = json::array({4 * cityHalf, 1.0, 4 * cityHalf});
    water["components"] = json::array({Renderer("Box", "#2A6FA8FF")});
    root["children"].push_back(water);

    json roads = {{"name", "Roads"}, {"children", json::array()}};
    int r = 0;
    for (const auto& road : city.at("roads")) {
        const bool northSouth = road.at("axis") == "x";
        const double at = road.at("at"), from = road.at("from"), to = road.at("to");
        const double mid = (from + to) / 2, len = to - from;
        json o = Obj(fmt::format("Road_{}", r++), northSouth ? json::array({at, 0.01, mid}) : json::array({mid, 0.011, at}));
        o["scale"] = northSouth ? json::array({2 * roadHalf, 0.02, len}) : json::array({len, 0.02, 2 * roadHalf});
        o["components"] = json::array({Renderer("Box", "#3C3C40FF")});
        roads["children"].push_back(o);
    }
    root["children"].push_back(roads);

    json buildings, parked;
    AddBoxes(city.at("buildings"), "Buildings", CityLayers::kDefault, 0.0, buildings, doc);
    AddParkedCars(city.at("parked"), parked, doc);
    root["children"].push_back(buildings);
    root["children"].push_back(parked);

    // Crossings: a trigger on the crossings layer carrying the controller, four heads on poles.
    json crossings = {{"name", "Crossings"}, {"children", json::array()}};
    for (const auto& c : city.at("crossings")) {
        const std::string name = c.at("name");
        json o = Obj(name, c.at("p"));
        o["layer"] = CityLayers::kCrossings;
        o["children"] = json::array();
        json heads = json::array();
        int h = 0;
        for (const auto& head : c.at("heads")) {
            const std::string id = fmt::format("{}_h{}", name, h);
            const double yaw = head.at("yaw");
            const engine::Vector3 at = HeadOffset(yaw);
            json ho = Obj(fmt::format("Head_{}", h), json::array({at.x, at.y, at.z}));
            ho["id"] = id;
            ho["rotation"] = json::array({0.0, yaw, 0.0});
            ho["components"] = json::array({{{"type", "TrafficLights"},
                                             {"fields",
                                              {{"_RedLight", Ref(id + "r")},
                                               {"_GreenLight", Ref(id + "g")},
                                               {"_RedLightColorOFF", c.at("redOff")},
                                               {"_GreenLightColorOFF", c.at("greenOff")},
                                               {"_TimeToChange", head.at("time")}}}}});
            ho["children"] = json::array({Lamp(id + "r", "Red", 0.6f, c.at("redOn")), Lamp(id + "g", "Green", 0.0f, c.at("greenOn"))});
            o["children"].push_back(ho);
            heads.push_back(Ref(id));
            ++h;
        }
        o["components"] = json::array({{{"type", "TrafficLightsHandler"}, {"fields", {{"_Semaphores", heads}}}}});
        doc.boxes[name] = BoxSpec{2.0f * V3(c.at("half")), engine::Vector3(0.0f), true};
        crossings["children"].push_back(o);
    }
    root["children"].push_back(crossings);

    // The road graph: one object per route, the nodes as its children.
    json routes = {{"name", "Routes"}, {"children", json::array()}};
    std::vector<json> routeObjects;
    for (const auto& name : city.at("routes")) routeObjects.push_back({{"name", name}, {"children", json::array()}});
    for (const auto& n : city.at("waypoints")) {
        json next = json::array();
        for (const auto& s : n.at("next")) next.push_back(Ref(fmt::format("wp{}", s.get<int>())));
        json o = Obj(fmt::format("WayPoint_{}", n.at("id").get<int>()), n.at("p"));
        o["id"] = fmt::format("wp{}", n.at("id").get<int>());
        o["components"] = json::array({{{"type", "WayPoint"}, {"fields", {{"_PossibleNexts", next}, {"_DebugDraw", false}}}}});
        routeObjects.at(n.at("route").get<std::size_t>())["children"].push_back(o);
    }
    for (auto& ro : routeObjects) routes["children"].push_back(std::move(ro));
    root["children"].push_back(routes);
    doc.roots.push_back(root);

    // The traffic pool.
    json pool = {{"name", "IaCarList"}, {"id", "IaCarList"}, {"children", json::array()}};
    json cars = json::array();
    for (const auto& car : city.at("pool")) {
        const std::string name = car.at("name");
        const engine::Vector3 box = V3(car.at("box"));
        const std::string paint = car.at("color");
        json o = Obj(name, json::array({0.0, -100.0, 0.0}));
        o["id"] = name;
        o["tag"] = "AI";
        o["layer"] = CityLayers::kTrafficCars;
        json kids = json::array();
        json body = Obj("Body", json::array({0.0, 0.3 + box.y * 0.3, 0.0}));
        body["scale"] = json::array({box.x, box.y * 0.6, box.z});
        body["components"] = json::array({Renderer("Box", paint, kCarCullDistance)});
        kids.push_back(body);
        json cabin = Obj("Cabin", json::array({0.0, 0.3 + box.y * 0.75, -box.z * 0.08}));
        cabin["scale"] = json::array({box.x * 0.9, box.y * 0.35, box.z * 0.5});
        cabin["components"] = json::array({Renderer("Box", "#263238FF", kCarCullDistance)});
        kids.push_back(cabin);
        const char* wheelNames[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        for (int w = 0; w < 4; ++w) {
            const double x = (w % 2 ? 1 : -1) * (box.x / 2 - 0.05), z = (w < 2 ? 1 : -1) * (box.z / 2 - 0.8);
            json wheel = Obj(wheelNames[w], json::array({x, 0.35, z}));
            wheel["id"] = name + "_" + wheelNames[w];
            wheel["rotation"] = json::array({0.0, 0.0, 90.0});
            wheel["scale"] = json::array({0.7, 0.25, 0.7});
            wheel["components"] = json::array({Renderer("Cylinder", "#111111FF", kWheelCullDistance)});
            kids.push_back(wheel);
        }
        kids.push_back(CarShadow(box));
        o["children"] = kids;
        o["components"] = json::array(
            {{{"type", "AICarScript"},
              {"fields",
               {{"TrafficLightsLayer", CityLayers::kTrafficSensing},
                {"_WheelF", Ref(name + "_WheelFL")},
                {"_WheelFb", Ref(name + "_WheelFR")},
                {"_WheelR", Ref(name + "_WheelRL")},
                {"_WheelRb", Ref(name + "_WheelRR")},
                {"_velocityMultiplier", car.at("velocity")},
                {"_turnMultiplier", car.at("turn")},
                {"_collisionador", Ref(name)},
                {"_isBillsCar", car.at("bills")}}}},
             {{"type", "Collisionador"}, {"fields", {{"_aiCar", Ref(name)}}}}});
        doc.boxes[name] = BoxSpec{box, engine::Vector3(0.0f, box.y / 2, 0.0f), false};
        cars.push_back(Ref(name));
        pool["children"].push_back(o);
    }
    pool["components"] = json::array({{{"type", "IaCarList"}, {"fields", {{"_IaCars", cars}}}}});
    doc.roots.push_back(pool);

    json zones = {{"name", "CarRepositions"}, {"children", json::array()}};
    for (const auto& z : city.at("zones")) {
        json o = Obj(z.at("name"), z.at("p"));
        o["components"] = json::array({{{"type", "CarReposition"}, {"fields", {{"_iaCarList", Ref("IaCarList")}}}}});
        o["children"] = json::array();
        const engine::Vector3 zp = V3(z.at("p"));
        int k = 0;
        for (const auto& s : z.at("spawns")) {
            const engine::Vector3 p = V3(s.at("p")) - zp;
            json sp = Obj(fmt::format("IaSpawnPoint_{}", k++), json::array({p.x, p.y, p.z}));
            sp["rotation"] = json::array({0.0, s.at("yaw"), 0.0});
            sp["components"] = json::array(
                {{{"type", "IaSpawnPoint"}, {"fields", {{"_objectiveWaypoint", Ref(fmt::format("wp{}", s.at("waypoint").get<int>()))}}}}});
            o["children"].push_back(sp);
        }
        zones["children"].push_back(o);
    }
    doc.roots.push_back(zones);

    AddNavigation(city, doc);
    AddPedestrians(city, doc);

    for (const char* list : {"playerSpawns", "waterSpawns"}) {
        json group = {{"name", std::string(list) == "playerSpawns" ? "PlayerSpawnPoints" : "PlayerWaterSpawnPoints"},
                      {"children", json::array()}};
        for (const auto& s : city.at(list)) {
            json o = Obj(s.at("name"), s.at("p"));
            o["rotation"] = json::array({0.0, s.at("yaw"), 0.0});
            group["children"].push_back(o);
        }
        doc.roots.push_back(group);
    }
    return doc;
}

// What the frame-rate culling may switch off on a machine that cannot hold 30 fps, first to last:
// the lamp posts of the scene (when it has its "Postes" group), the pedestrians' city switch, then
// the parked cars. Streets,
// buildings, crossings and the traffic stay: the game needs them to be played.
void AddFrameRateCulling(engine::Scene& scene, const std::vector<engine::GameObject*>& roots) {
    engine::GameObject* city = nullptr;
    engine::GameObject* parked = nullptr;
    for (engine::GameObject* r : roots) {
        if (r->name() != "City") continue;
        city = r;
        if (engine::Transform* t = r->transform()->Find("ParkedCars")) parked = t->gameObject();
    }
    if (!city) return;
    auto* culling = city->AddComponent<ActivableObjects>();
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root->name() == "Postes") culling->_objects.emplace_back(root);
    for (engine::GameObject* root : roots)
        if (root->name() == "PeopleController") culling->_objects.emplace_back(root);
    if (parked) culling->_objects.emplace_back(parked);
}

// "#RRGGBB" or "#RRGGBBAA" as a colour (opaque white for anything else).
glm::vec4 Rgba(const json& hex) {
    const std::string s = hex.is_string() ? hex.get<std::string>() : std::string();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return glm::vec4(1.0f);
    glm::vec4 c(1.0f);
    for (std::size_t k = 0; k * 2 + 1 < s.size(); ++k) c[static_cast<int>(k)] = static_cast<float>(std::stoi(s.substr(1 + k * 2, 2), nullptr, 16)) / 255.0f;
    return c;
}

// The road paint of the description's "markings": dashed centre lines and solid edge lines along
// every street between two crossings, a stop line across each lane arriving at a crossing.
void AddRoadMarkings(const json& city, CityStaticMesh& out) {
    using namespace CityGeometry;
    const json& m = city.at("markings");
    const glm::vec4 paint = Rgba(m.at("color"));
    const float width = m.at("width").get<float>(), dash = m.at("dash").get<float>(), gap = m.at("gap").get<float>();
    const float edge = m.at("edgeOffset").get<float>(), clear = m.at("clear").get<float>();
    const float stop = m.at("stopLine").get<float>(), depth = m.at("stopDepth").get<float>();
    const float y = 0.026f;  // just over both roads' tops (0.02 and 0.021)
    for (int line = 0; line < kLines; ++line)
        for (int k = 0; k + 1 < kLines; ++k)
            for (int axis = 0; axis < 2; ++axis) {
                // axis 0: a north-south street at x = Line(line); axis 1: an east-west one at z = Line(line).
                const glm::vec2 along = axis == 0 ? glm::vec2(0, 1) : glm::vec2(1, 0);
                const glm::vec2 across(along.y, along.x);
                const glm::vec2 start = across * Line(line) + along * (Line(k) + clear);
                const float length = kBlock - 2 * clear;
                for (float t = dash / 2; t + dash / 2 <= length + 1e-3f; t += dash + gap)
                    out.AddStripe(start + along * t, y, along, dash, width, paint);
                for (float side : {-1.0f, 1.0f})
                    out.AddStripe(start + along * (length / 2) + across * (side * edge), y, along, length, width, paint);
            }
    const glm::vec2 dirs[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // north, east, south, west
    for (const auto& c : city.at("crossings")) {
        const glm::vec2 g(c.at("p").at(0).get<float>(), c.at("p").at(2).get<float>());
        for (const glm::vec2& d : dirs) {
            // Traffic heading d arrives from -d: only where a street comes in from that side.
            const glm::vec2 from = g - d * kBlock;
            if (std::abs(from.x) > kGridHalf + 1 || std::abs(from.y) > kGridHalf + 1) continue;
            const glm::vec2 right(d.y, -d.x);
            const float inner = 0.15f;
            out.AddStripe(g - d * stop + right * ((inner + edge) / 2), y, right, edge - inner, depth, paint);
        }
    }
}

// The traffic lights' poles and housings ("signals"): each head's lamps get a dark housing behind
// them and a pole from the ground up to it.
void AddSignalHardware(const json& city, CityStaticMesh& out) {
    const json& s = city.at("signals");
    const glm::vec4 pole = Rgba(s.at("poleColor")), housing = Rgba(s.at("housingColor"));
    const float poleWidth = s.at("poleWidth").get<float>();
    const glm::vec3 size = V3(s.at("housingSize")), offset = V3(s.at("housingCentre"));
    for (const auto& c : city.at("crossings")) {
        const engine::Vector3 p = V3(c.at("p"));
        for (const auto& head : c.at("heads")) {
            const float yaw = head.at("yaw").get<float>();
            const engine::Vector3 local = HeadOffset(yaw);
            const glm::vec3 at(p.x + local.x, p.y + local.y, p.z + local.z);
            const float rad = glm::radians(yaw);
            const glm::vec3 back(std::sin(rad), 0.0f, std::cos(rad));  // the head's +z
            const glm::vec3 box = at + back * offset.z + glm::vec3(0, offset.y, 0);
            out.AddBox(box, size, yaw, housing);
            const float top = box.y;
            out.AddBox(at + back * (offset.z + size.z / 2 + poleWidth / 2) + glm::vec3(0, top / 2 - at.y, 0),
                       {poleWidth, top, poleWidth}, yaw, pole);
        }
    }
}

// The pavements ("pavements"): around every block a raised ring from the carriageway's edge to
// the building line, its road side edged with a kerb, and the same strip along the outer side of the
// shore roads. They are drawn only: the wheels roll on the ground below them (a collider edge the
// height of a kerb would catch the cars' bodies and the police's wheels at every corner).
void AddPavements(const json& city, CityStaticMesh& out) {
    using namespace CityGeometry;
    const json& p = city.at("pavements");
    const float inner = p.at("inner").get<float>(), outer = p.at("outer").get<float>(), h = p.at("height").get<float>();
    const float kerb = p.at("kerbWidth").get<float>();
    const glm::vec4 slab = Rgba(p.at("color")), edge = Rgba(p.at("kerbColor"));
    const float w = outer - inner;
    // A strip from (x0, z0) to (x1, z1) with a kerb along the side `kerbSide` (0 south, 1 east,
    // 2 north, 3 west; -1 none).
    auto strip = [&](float x0, float z0, float x1, float z1, int kerbSide) {
        out.AddBox({(x0 + x1) / 2, h / 2, (z0 + z1) / 2}, {x1 - x0, h, z1 - z0}, 0.0f, slab);
        if (kerbSide < 0) return;
        const bool alongX = kerbSide % 2 == 0;
        const float at = kerbSide == 0 ? z0 + kerb / 2 : kerbSide == 1 ? x1 - kerb / 2 : kerbSide == 2 ? z1 - kerb / 2 : x0 + kerb / 2;
        if (alongX) out.AddBox({(x0 + x1) / 2, h / 2 + 0.005f, at}, {x1 - x0, h + 0.01f, kerb}, 0.0f, edge);
        else out.AddBox({at, h / 2 + 0.005f, (z0 + z1) / 2}, {kerb, h + 0.01f, z1 - z0}, 0.0f, edge);
    };
    for (int bx = 0; bx + 1 < kLines; ++bx)
        for (int bz = 0; bz + 1 < kLines; ++bz) {
            // The ring: the west and east strips run the block's whole depth (corners included), the
            // south and north strips between them; each kerbed along its road side.
            const float x0 = Line(bx) + inner, x1 = Line(bx + 1) - inner, z0 = Line(bz) + inner, z1 = Line(bz + 1) - inner;
            strip(x0, z0, x0 + w, z1, 3);
            strip(x1 - w, z0, x1, z1, 1);
            strip(x0 + w, z0, x1 - w, z0 + w, 0);
            strip(x0 + w, z1 - w, x1 - w, z1, 2);
            // The corners' other kerbs, along the cross streets.
            for (const float z : {z0 + kerb / 2, z1 - kerb / 2})
                for (const float x : {x0 + w / 2, x1 - w / 2}) out.AddBox({x, h / 2 + 0.005f, z}, {w, h + 0.01f, kerb}, 0.0f, edge);
        }
    // The shore side of the outermost roads, block by block.
    const float e0 = kGridHalf + inner, e1 = kGridHalf + outer;
    for (int k = 0; k + 1 < kLines; ++k) {
        const float a = Line(k) - (k == 0 ? outer : 0.0f), b = Line(k + 1) + (k + 2 == kLines ? outer : 0.0f);
        strip(a, -e1, b, -e0, 2);
        strip(a, e0, b, e1, 0);
        strip(-e1, a, -e0, b, 1);
        strip(e0, a, e1, b, 3);
    }
}

// The zebra crossings ("zebras"): on every street arriving at a crossing, stripes along the street
// across the whole carriageway, between the crossing's square and the stop line.
void AddZebras(const json& city, CityStaticMesh& out) {
    using namespace CityGeometry;
    const json& z = city.at("zebras");
    const float nearEdge = z.at("near").get<float>(), farEdge = z.at("far").get<float>();
    const float stripe = z.at("stripe").get<float>(), gap = z.at("gap").get<float>();
    const glm::vec4 paint = Rgba(z.at("color"));
    const float y = 0.026f;
    const glm::vec2 dirs[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const auto& c : city.at("crossings")) {
        const glm::vec2 g(c.at("p").at(0).get<float>(), c.at("p").at(2).get<float>());
        for (const glm::vec2& d : dirs) {
            const glm::vec2 to = g + d * kBlock;
            if (std::abs(to.x) > kGridHalf + 1 || std::abs(to.y) > kGridHalf + 1) continue;
            const glm::vec2 across(d.y, -d.x);
            const glm::vec2 mid = g + d * ((nearEdge + farEdge) / 2);
            for (float t = -kRoadHalfWidth + stripe / 2; t + stripe / 2 <= kRoadHalfWidth + 1e-3f; t += stripe + gap)
                out.AddStripe(mid + across * t, y, d, farEdge - nearEdge, stripe, paint);
        }
    }
}

// The merged street furniture under "City/StreetDetail": one renderer per map tile. Paint and
// signal hardware are thin: under a pixel beyond a couple of hundred metres, yet every triangle
// of a tile in view costs the software renderer's main thread, so they sit in small tiles with a
// cull distance. The pavements, wide enough to see up to the far plane, have larger tiles of
// their own and no cull distance.
void AddStreetDetail(const json& city, const std::vector<engine::GameObject*>& roots) {
    engine::GameObject* root = nullptr;
    for (engine::GameObject* r : roots)
        if (r->name() == "City") root = r;
    if (!root) return;
    CityStaticMesh small(kSmallDetailTile), pavements(kPavementTile);
    if (city.contains("markings")) AddRoadMarkings(city, small);
    if (city.contains("signals")) AddSignalHardware(city, small);
    if (city.contains("zebras")) AddZebras(city, small);
    if (city.contains("pavements")) AddPavements(city, pavements);
    if (small.Pieces() + pavements.Pieces() == 0) return;
    engine::GameObject* group = engine::GameObject::Create("StreetDetail", root->transform());
    // Colours are in the vertices; one plain white material draws every tile.
    static const auto material = std::make_shared<const engine::Material>("StreetDetail", glm::vec4(1.0f));
    auto place = [&](const CityStaticMesh& tiles, const char* name, float cullDistance) {
        for (const auto& [tile, mesh] : tiles.Build(name)) {
            engine::GameObject* go = engine::GameObject::Create(fmt::format("{}_{}_{}", name, tile.x, tile.y), group->transform());
            auto* renderer = go->AddComponent<engine::MeshRenderer>();
            renderer->SetMesh(mesh);
            renderer->SetSharedMaterial(material);
            renderer->SetCullDistance(cullDistance);
        }
    };
    place(small, "StreetDetail", kSmallDetailCullDistance);
    place(pavements, "Pavements", 0.0f);
}

// Windows on every building: the façade picture repeated in metres over their sides, in their colour.
void AddFacades(const std::vector<engine::GameObject*>& roots) {
    std::map<std::tuple<float, float, float, float>, std::shared_ptr<const engine::Material>> byColour;
    for (engine::GameObject* r : roots) {
        engine::Transform* group = r->name() == "City" ? r->transform()->Find("Buildings") : nullptr;
        if (!group) continue;
        for (int i = 0; i < group->childCount(); ++i) {
            engine::GameObject* go = group->GetChild(i)->gameObject();
            if (go->name().rfind("Building_", 0) != 0) continue;
            auto* renderer = go->GetComponent<engine::MeshRenderer>();
            if (!renderer || !renderer->sharedMaterial()) continue;
            const glm::vec4 c = renderer->sharedMaterial()->color;
            auto& facade = byColour[{c.r, c.g, c.b, c.a}];
            if (!facade) facade = std::make_shared<const engine::Material>(CityFacade::MaterialFor(c));
            renderer->SetSharedMaterial(facade);
        }
    }
}

}  // namespace

json CityBuilder::ToDocument(const json& city) { return {{"name", "City"}, {"objects", Compose(city).roots}}; }

std::vector<engine::GameObject*> CityBuilder::Build(const json& city, engine::Scene& scene) {
    RegisterCityComponents();
    if (city.value("version", 0) != CityGenerator::kVersion) {
        engine::Log::Error(fmt::format("city description version {} is not {}", city.value("version", 0), CityGenerator::kVersion));
        return {};
    }
    Document doc;
    try {
        doc = Compose(city);
    } catch (const json::exception& e) {
        engine::Log::Error(fmt::format("city description is malformed: {}", e.what()));
        return {};
    }
    std::string error;
    auto document = engine::Template::FromJson("city description", {{"name", "City"}, {"objects", doc.roots}}, &error);
    if (!document) {
        engine::Log::Error(fmt::format("city description refused: {}", error));
        return {};
    }
    // Every city's life starts from the same draws, apart from the game's global source.
    CityLifeRandom::Source().InitState(CityLifeRandom::kSeed);
    std::vector<engine::GameObject*> roots;
    {
        // One construction: colliders are in place before the cars and their checkers wake and size
        // themselves from them.
        engine::World::ConstructionScope scope(engine::World::Require());
        roots = document->InstantiateInto(scene);
        for (engine::GameObject* r : roots)
            r->ForEachInHierarchy([&](engine::GameObject& go) {
                auto it = doc.boxes.find(go.name());
                if (it == doc.boxes.end()) return;
                auto* box = go.AddComponent<engine::BoxCollider>();
                box->SetSize(it->second.size);
                box->SetCenter(it->second.center);
                box->SetIsTrigger(it->second.trigger);
            });
        AddStreetDetail(city, roots);
        AddFrameRateCulling(scene, roots);
    }
    // The buildings' renderers have their materials once they are awake.
    AddFacades(roots);
    if (city.contains("police")) {
        engine::GameObject* group = engine::GameObject::CreateIn(scene, "PoliceCars");
        for (const auto& car : city.at("police")) BuildPoliceCar(car, group->transform());
        roots.push_back(group);
    }
    return roots;
}

engine::GameObject* CityBuilder::BuildPoliceCar(const json& car, engine::Transform* parent) {
    RegisterCityComponents();
    std::string error;
    const std::string name = car.value("name", std::string("Police"));
    const std::string lookPath = car.value("look", std::string());
    auto look = engine::Resources::LoadJson(lookPath, &error);
    if (!look) {
        engine::Log::Error(fmt::format("police car {}: its look {} cannot be read: {}", name, lookPath, error));
        return nullptr;
    }
    json body;
    for (const auto& c : look->value("components", json::array()))
        if (c.value("type", std::string()) == "CarBody") body = c.value("fields", json::object());
    if (body.empty()) {
        engine::Log::Error(fmt::format("police car {}: its look {} has no chassis", name, lookPath));
        return nullptr;
    }
    json o = {{"name", name}, {"tag", std::string(CityTags::kPolice)}, {"layer", CityLayers::kPolice}, {"children", json::array()}};
    const char* wheels[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    json fields = {{"TrafficLightsLayer", CityLayers::kTrafficSensing}};
    for (const char* key : {"_GearRatio", "_EngineTorque", "_SteeringSharpness", "_MaxEngineRPM", "_MinEngineRPM"}) {
        static const std::map<std::string, std::string> from = {{"_GearRatio", "gears"}, {"_EngineTorque", "engineTorque"},
            {"_SteeringSharpness", "steeringSharpness"}, {"_MaxEngineRPM", "maxEngineRPM"}, {"_MinEngineRPM", "minEngineRPM"}};
        if (car.contains(from.at(key))) fields[key] = car.at(from.at(key));
    }
    for (const auto& child : look->value("children", json::array())) {
        json kept = LookOnly(child);
        if (kept.empty()) continue;
        for (const char* wheel : wheels)
            if (kept.value("name", std::string()) == wheel) {
                kept["id"] = std::string("police_") + wheel;
                fields[std::string("_Wheel") + (wheel + 6)] = Ref(std::string("police_") + wheel);
            }
        o["children"].push_back(kept);
    }
    o["components"] = json::array({{{"type", "Police"}, {"fields", fields}}});
    auto document = engine::Template::FromJson("police car " + name, o, &error);
    if (!document) {
        engine::Log::Error(fmt::format("police car {} refused: {}", name, error));
        return nullptr;
    }
    // One construction: the body and the vehicle are in place before the `Police` wakes and takes them.
    engine::World::ConstructionScope scope(engine::World::Require());
    engine::GameObject* go = document->Instantiate(parent);
    go->SetName(name);
    const engine::Vector3 at = car.contains("p") ? V3(car.at("p")) : engine::Vector3(0.0f);
    go->transform()->SetPositionAndRotation(at, engine::Quat::Euler(0.0f, car.value("yaw", 0.0f), 0.0f));
    auto* box = go->AddComponent<engine::BoxCollider>();
    if (body.contains("_bodySize")) box->SetSize(V3(body.at("_bodySize")));
    if (body.contains("_bodyCenter")) box->SetCenter(V3(body.at("_bodyCenter")));
    go->AddComponent<engine::Rigidbody>();
    go->AddComponent<engine::Vehicle>()->ApplySetup(PoliceChassis(body));
    return go;
}
