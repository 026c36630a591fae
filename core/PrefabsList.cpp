/*
 * Holds the game's shared list of cars, screens, people and pictures, and answers lookups on it by
 * name or type. The first component to awake registers itself as the instance and survives scene
 * loads. Screens and cars are found by loading the listed templates one after another and
 * inspecting them, while pictures are matched by file name alone. Car types are read from the
 * template's controller data, which both the car lookup and the cached car information depend on.
 */
#include "core/PrefabsList.h"

#include <filesystem>

#include "core/Common.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

namespace {
engine::Ref<PrefabsList> g_instance;

// A picture's name is its file name without the extension ("ui/garage/spoiler_03.png" -> "spoiler_03").
bool PictureNamed(const PrefabsList::Picture& picture, std::string_view name) {
    return !picture.empty() && std::filesystem::path(picture.path).stem().string() == name;
}

// The result points into the given vector, so the public getters copy it before returning. With
// duplicate names the earliest entry wins.
const PrefabsList::Picture* FirstNamed(const std::vector<PrefabsList::Picture>& pictures, std::string_view name) {
    for (const auto& picture : pictures)
        if (PictureNamed(picture, name)) return &picture;
    return nullptr;
}
}  // namespace

void PrefabsList::Reflect(engine::TypeBuilder<PrefabsList>& type) {
    // The runtime members infoCars and _published are not registered here; InfoCars and OnEnable
    // fill them.
    type.Field("Cars", &PrefabsList::Cars)
        .Field("CarsOrder", &PrefabsList::CarsOrder)
        .Field("Gui", &PrefabsList::Gui)
        .Field("_Peoples", &PrefabsList::_Peoples)
        .Field("_AccesoryImages", &PrefabsList::_AccesoryImages)
        .Field("_AccesoryImagesPath", &PrefabsList::_AccesoryImagesPath)
        .Field("_achievementsImages", &PrefabsList::_achievementsImages)
        .Field("_AchievementsImagesPath", &PrefabsList::_AchievementsImagesPath)
        .Field("_NormalFont", &PrefabsList::_NormalFont)
        .Field("_RussianFont", &PrefabsList::_RussianFont)
        .Field("_NotoFont", &PrefabsList::_NotoFont)
        .Field("_NormalFontDefaultSet", &PrefabsList::_NormalFontDefaultSet)
        .Field("_RussianFontDefaultSet", &PrefabsList::_RussianFontDefaultSet)
        .Field("_ThainFontDefaultSet", &PrefabsList::_ThainFontDefaultSet)
        .Field("_NotoFontDefaultSet", &PrefabsList::_NotoFontDefaultSet)
        .Field("RobotoFont", &PrefabsList::RobotoFont)
        .Field("_skidMarks", &PrefabsList::_skidMarks)
        .Field("_carShadow", &PrefabsList::_carShadow)
        .Field("_RaceOpponentArrow", &PrefabsList::_RaceOpponentArrow)
        .Field("_touchSFX", &PrefabsList::_touchSFX);
}
CITYDRIVE_REGISTER_COMPONENT(PrefabsList)

PrefabsList* PrefabsList::Instance() { return g_instance.Get(); }

void PrefabsList::Awake() {
    if (g_instance.Get() != nullptr) return;  // a later copy stays, unregistered
    g_instance = this;
    DontDestroyOnLoad(gameObject());
}

void PrefabsList::OnDestroy() {
    // Only the registered component clears the reference; destroying an unregistered copy leaves
    // the instance in place.
    if (g_instance.Get() == this) g_instance.Reset();
}

void PrefabsList::OnEnable() {
    // Publishes once per component, so disabling and enabling it again doesn't overwrite
    // Common::CarOrder.
    if (_published) return;
    _published = true;
    Common::CarOrder = CarsOrder;
}

std::shared_ptr<const engine::Template> PrefabsList::getGui(std::string_view name) {
    // Searched from the back, so of two screens with the same name the later entry wins. The name
    // compared is the loaded template's own, not its path.
    for (auto it = Gui.rbegin(); it != Gui.rend(); ++it) {
        if (it->empty()) continue;
        auto screen = engine::Template::Load(it->path);
        if (screen && screen->name() == name) return screen;
    }
    return nullptr;
}

namespace {
// The `_carName` a car template's controller declares (through nested templates); empty when none.
std::string CarDisplayName(const engine::Template& car) {
    // Goes from the outer template inwards. A controller without a text `_carName` doesn't end the
    // walk, so a nested template can still supply the name.
    for (const engine::TemplateNode* node = &car.root(); node; node = node->nested ? &node->nested->root() : nullptr) {
        const engine::TemplateComponent* controller = node->FindComponent("CarController");
        if (controller && controller->fields.contains("_carName") && controller->fields["_carName"].is_string())
            return controller->fields["_carName"].get<std::string>();
    }
    return {};
}
}  // namespace

// Built on the first call and kept, so later changes to Cars don't show up here. Entries that are
// empty, fail to load or have no valid car type are left out, so positions may differ from those
// in Cars.
const CarInformationList& PrefabsList::InfoCars() {
    if (infoCars) return *infoCars;
    CarInformationList list;
    for (const auto& ref : Cars) {
        if (ref.empty()) continue;
        auto car = engine::Template::Load(ref.path);
        if (!car) continue;
        const std::optional<eCar> type = CarTypeOf(*car);
        if (!type) continue;
        std::string name = CarDisplayName(*car);
        list._carInfoList.push_back({*type, {}, name.empty() ? eCarName(*type) : name});
    }
    infoCars = std::move(list);
    return *infoCars;
}

// The outermost controller decides: if it lacks `_carType`, the result is none even when a deeper
// template has one.
std::optional<eCar> PrefabsList::CarTypeOf(const engine::Template& carTemplate) {
    const engine::TemplateNode* node = &carTemplate.root();
    const engine::TemplateComponent* controller = node->FindComponent("CarController");
    // A car made as an instance of another template carries its controller there.
    for (auto nested = node->nested; controller == nullptr && nested; nested = nested->root().nested)
        controller = nested->root().FindComponent("CarController");
    if (controller == nullptr || !controller->fields.contains("_carType")) return std::nullopt;
    const nlohmann::json& value = controller->fields["_carType"];
    // Stays -1 when the value is neither a whole number nor a known name, and the range check
    // below then rejects it. Text is tried as a registered enum name first, then against each
    // eCarName.
    long long number = -1;
    if (value.is_number_integer()) {
        number = value.get<long long>();
    } else if (value.is_string() && !engine::EnumNames::Value(typeid(eCar), value.get<std::string>(), number)) {
        for (int i = 0; i < kCarCount; ++i)
            if (eCarName(static_cast<eCar>(i)) == value.get<std::string>()) number = i;
    }
    if (number < 0 || number >= kCarCount) return std::nullopt;
    return static_cast<eCar>(number);
}

std::shared_ptr<const engine::Template> PrefabsList::getCar(eCar type) {
    for (const auto& ref : Cars) {
        if (ref.empty()) continue;
        auto car = engine::Template::Load(ref.path);
        // A template without a valid type yields an empty optional, which never equals `type`, so
        // it is passed over.
        if (car && CarTypeOf(*car) == type) return car;
    }
    return nullptr;
}

engine::TemplateRef PrefabsList::getRandomPeople() const { return getRandomPeople(engine::Random::Global()); }

engine::TemplateRef PrefabsList::getRandomPeople(engine::Random& source) const {
    // An empty list has no index to draw, so it gives an empty reference.
    if (_Peoples.empty()) return {};
    // Relies on Range excluding its upper bound: with three entries the index must be 0, 1 or 2.
    return _Peoples[static_cast<std::size_t>(source.Range(0, static_cast<int>(_Peoples.size())))];
}

PrefabsList::Picture PrefabsList::GetAccesoryImage(std::string_view name) const {
    const Picture* found = FirstNamed(_AccesoryImages, name);
    // An unknown name gives an empty picture, so callers can test the result with empty().
    return found ? *found : Picture{};
}

PrefabsList::Picture PrefabsList::GetAchievementImage(std::string_view name) const {
    const Picture* found = FirstNamed(_achievementsImages, name);
    return found ? *found : Picture{};
}
