#include "city/CityBuilder.h"

#include <cmath>
#include <cctype>
#include <map>
#include <tuple>
#include <string>

#include <fmt/format.h>

#include "city/ActivableObjects.h"
#include "city/CityFacade.h"
#include "city/CityGenerator.h"
#include "city/CityGeometry.h"
#include "city/CityStaticMesh.h"
#include "city/CityLayers.h"
#include "city/CityRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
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
// the lamp posts of the scene (when it has its "Postes" group), then the parked cars. Streets,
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

// The merged street furniture under "City/StreetDetail": one renderer per map tile.
void AddStreetDetail(const json& city, const std::vector<engine::GameObject*>& roots) {
    engine::GameObject* root = nullptr;
    for (engine::GameObject* r : roots)
        if (r->name() == "City") root = r;
    if (!root) return;
    CityStaticMesh detail;
    if (city.contains("markings")) AddRoadMarkings(city, detail);
    if (city.contains("signals")) AddSignalHardware(city, detail);
    if (detail.Pieces() == 0) return;
    engine::GameObject* group = engine::GameObject::Create("StreetDetail", root->transform());
    // Colours are in the vertices; one plain white material draws every tile.
    static const auto material = std::make_shared<const engine::Material>("StreetDetail", glm::vec4(1.0f));
    for (const auto& [tile, mesh] : detail.Build("StreetDetail")) {
        engine::GameObject* go = engine::GameObject::Create(fmt::format("StreetDetail_{}_{}", tile.x, tile.y), group->transform());
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetSharedMaterial(material);
    }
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
    return roots;
}
