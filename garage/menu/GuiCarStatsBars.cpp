/*
 * Shows the stats of one car as three bars measured against the best values found over the car
 * templates, plus the buy state of one upgrade kit. SetCar stores the car and redraws the bars
 * through setLevels. SetValues stores a kit index that setButton uses once and then clears. The
 * maxima sit in a process-wide cache, and each panel copies them when it starts. EnableStats only
 * flips the fold state and arms a timer; Update then moves the background height over the
 * following frames.
 */
#include "garage/menu/GuiCarStatsBars.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUpgrades.h"

namespace {

// An empty optional means not measured yet, which differs from a measurement that came out as
// zeros. AllCarsMaxima fills it and ResetMaxima empties it.
std::optional<GuiCarStatsBars::Maxima>& CachedMaxima() {
    static std::optional<GuiCarStatsBars::Maxima> maxima;
    return maxima;
}

const char* ClassLetter(eCarClass c) {
    switch (c) {
        case eCarClass::C: return "C";
        case eCarClass::B: return "B";
        case eCarClass::A: return "A";
        case eCarClass::S: return "S";
    }
    // Reached only by a value outside the four classes, which is shown as C.
    return "C";
}

// Measures the car templates far below the city, each built and gone within the call.
GuiCarStatsBars::Maxima Measure(PrefabsList& registry) {
    GuiCarStatsBars::Maxima m;
    for (const auto& ref : registry.getAllCars()) {
        if (ref.empty()) continue;
        auto carTemplate = engine::Template::Load(ref.path);
        if (!carTemplate) continue;
        engine::GameObject* car = carTemplate->Instantiate({0.0f, -10000.0f, 0.0f}, engine::Quat::Identity());
        if (auto* upgrades = car->GetComponent<CarUpgrades>()) {
            // The getters return whatever was computed last, so the full upgrade must be applied
            // before reading. Each figure keeps its own maximum: cars with speed/grip of 90/40 and
            // 70/60 give 90 and 60, a pair no single car has.
            upgrades->CalcMaxUpgrades();
            m.speed = std::max(m.speed, upgrades->GetSpeed());
            m.acceleration = std::max(m.acceleration, upgrades->GetAcceleration());
            m.grip = std::max(m.grip, upgrades->GetGrip());
        }
        engine::Object::DestroyImmediate(car);
    }
    return m;
}

}  // namespace

const GuiCarStatsBars::Maxima& GuiCarStatsBars::AllCarsMaxima() {
    auto& cached = CachedMaxima();
    if (!cached) {
        PrefabsList* registry = PrefabsList::Instance();
        if (!registry) {
            // Zeros are returned without filling the cache, so a later call measures once a
            // registry exists.
            static const Maxima none;
            return none;
        }
        cached = Measure(*registry);
    }
    return *cached;
}

// Ends the life of the cached value, so a reference obtained earlier from AllCarsMaxima must not
// be used afterwards. Panels already started keep their copies.
void GuiCarStatsBars::ResetMaxima() { CachedMaxima().reset(); }

void GuiCarStatsBars::Reflect(engine::TypeBuilder<GuiCarStatsBars>& type) {
    type.Field("_speedBar", &GuiCarStatsBars::_speedBar)
        .Field("_accelerationBar", &GuiCarStatsBars::_accelerationBar)
        .Field("_gripBar", &GuiCarStatsBars::_gripBar)
        .Field("_textCar", &GuiCarStatsBars::_textCar)
        .Field("_textClass", &GuiCarStatsBars::_textClass)
        .Field("_lvlUpgrade", &GuiCarStatsBars::_lvlUpgrade)
        .Field("_lblLVL", &GuiCarStatsBars::_lblLVL)
        .Field("_btnBuy", &GuiCarStatsBars::_btnBuy)
        .Field("_maxLevel", &GuiCarStatsBars::_maxLevel)
        .Field("_bgStats", &GuiCarStatsBars::_bgStats)
        .Field("_icoStats", &GuiCarStatsBars::_icoStats)
        .Field("_anim", &GuiCarStatsBars::_anim)
        .Field("_animBuy", &GuiCarStatsBars::_animBuy)
        .Method("EnableStats", &GuiCarStatsBars::EnableStats);
}

void GuiCarStatsBars::Start() {
    // SetCar also calls this directly. A second run could record a partly folded background as the
    // full height.
    if (_started) return;
    _started = true;
    if (auto* bg = _bgStats.Get()) _bgStatsHeight = bg->sizeDelta.y;
    if (!_anim.Get()) _anim = GetComponent<engine::Animator>();
    const Maxima& m = AllCarsMaxima();
    _AllCarsMaxSpeed = std::max(_AllCarsMaxSpeed, m.speed);
    _AllCarsMaxAcceleration = std::max(_AllCarsMaxAcceleration, m.acceleration);
    _AllCarsMaxGrip = std::max(_AllCarsMaxGrip, m.grip);
}

void GuiCarStatsBars::SetCar(CarUpgrades* car, const UpgradeNode& current, const UpgradeNode& next) {
    // The menu may show a car before the panel's first frame: the maxima must be there to draw.
    Start();
    _car = car;
    // A null car clears the controller too; setLevels then returns early and the bars keep their
    // last drawing.
    _controller = car ? car->GetComponent<CarController>() : nullptr;
    setLevels(current, next);
}

// The car holds a single set of computed figures, so each group is copied to locals before the
// next calculation overwrites it.
void GuiCarStatsBars::setLevels(const UpgradeNode& current, const UpgradeNode& next) {
    CarUpgrades* car = _car.Get();
    if (!car || !_controller.Get()) return;
    car->CalcUpgrades(current);
    const float cs = car->GetSpeed(), ca = car->GetAcceleration(), cg = car->GetGrip();
    car->CalcUpgrades(next);
    const float ns = car->GetSpeed(), na = car->GetAcceleration(), ng = car->GetGrip();
    // Leaves the car's computed values at its maximum; every caller applies its node right after.
    car->CalcMaxUpgrades();
    const float ms = car->GetSpeed(), ma = car->GetAcceleration(), mg = car->GetGrip();
    // A speed of 100 is passed as 144.05, while the all-cars maximum goes in unscaled.
    if (auto* bar = _speedBar.Get()) bar->SetValues(cs * kBarScale, ns * kBarScale, ms * kBarScale, _AllCarsMaxSpeed);
    if (auto* bar = _accelerationBar.Get())
        bar->SetValues(ca * kBarScale, na * kBarScale, ma * kBarScale, _AllCarsMaxAcceleration);
    if (auto* bar = _gripBar.Get()) bar->SetValues(cg * kBarScale, ng * kBarScale, mg * kBarScale, _AllCarsMaxGrip);
}

void GuiCarStatsBars::SetValues(eUpgradeIndex index) {
    _actualIndex = index;
    setButton();
}

void GuiCarStatsBars::setButton() {
    CarController* controller = _controller.Get();
    if (controller) {
        if (auto* t = _textCar.Get()) t->text = controller->CarName();
        if (auto* t = _textClass.Get()) t->text = Configuration::FillLanguageValue("lbl_car_class", ClassLetter(controller->CarClass()));
    }
    bool atMax = false;
    if (_actualIndex != NoUpgrades && controller) {
        // The label names the next level to buy: 0 owned shows 1, 2 owned shows 3, and 3 owned
        // counts as the maximum.
        const int owned = static_cast<int>(LevelUpgradeResolve::GetMaxLevel(controller->CarType(), _actualIndex));
        if (owned < 3) {
            if (auto* t = _lvlUpgrade.Get()) t->text = Configuration::FillLanguageValue("lbl_level_number", std::to_string(owned + 1));
            if (auto* label = _lblLVL.Get()) label->gameObject()->SetActive(true);
            if (auto* buy = _btnBuy.Get()) buy->SetActive(true);
            // Right after OnLevelBuyed the clear clip is skipped, so it does not replace the press
            // clip. The flag is dropped below and therefore covers one refresh only.
            if (!_islevelBuyed) PlayBuy("GuiGarageBtnBuyClear");
        } else {
            if (auto* label = _lblLVL.Get()) label->gameObject()->SetActive(false);
            atMax = true;
        }
    }
    if (auto* mark = _maxLevel.Get()) mark->SetActive(atMax);
    _islevelBuyed = false;
    // The selection is used up here, so every redraw of a kit needs a new SetValues call.
    _actualIndex = NoUpgrades;
}

void GuiCarStatsBars::PlayBuy(const char* clip) {
    if (auto* anim = _animBuy.Get()) anim->Play(clip);
}

void GuiCarStatsBars::EnterStatsBar() {
    _anim = GetComponent<engine::Animator>();
    if (auto* anim = _anim.Get()) anim->SetTrigger(ENTER_ANIMATOR_TRIGGER);
}

void GuiCarStatsBars::ExitStatsBar() {
    if (auto* anim = _anim.Get()) anim->SetTrigger(EXIT_ANIMATOR_TRIGGER);
    PlayBuy("GuiGarageBtnBuyClear");
}

void GuiCarStatsBars::OnLevelBuyed() {
    _islevelBuyed = true;
    PlayBuy("GuiGarageBtnBuyOnpress");
}

// The animator is looked up again each frame, so if it disappears during the wait the loop ends
// and the action still runs.
engine::Routine GuiCarStatsBars::CheckAnimStats(std::function<void()> action) {
    // Without an animator there is nothing to wait for.
    while (engine::Animator* anim = _anim.Get()) {
        if (anim->player().NormalizedTime() >= 1.0f) break;
        co_await engine::NextFrame();
    }
    if (action) action();
}

void GuiCarStatsBars::EnableStats() {
    _triggerStatsAnim = true;
    _time = 0.0f;
    _showStats = !_showStats;
    if (auto* icon = _icoStats.Get()) {
        // Negating x mirrors the icon on every press, so two presses restore its direction.
        const engine::Vector3 s = icon->transform()->localScale();
        icon->transform()->SetLocalScale({-s.x, 1.0f, 1.0f});
    }
}

void GuiCarStatsBars::Update() {
    if (!_triggerStatsAnim) return;
    _time += engine::Time::deltaTime();
    if (auto* bg = _bgStats.Get()) {
        const float goal = _showStats ? _bgStatsHeight : 0.0f;
        // Each frame covers a share of the remaining gap equal to the elapsed seconds: at 0.5 s, a
        // height of 200 folding to 0 becomes 100. From 1 s the share is 1 and the height lands on
        // the goal. A press midway restarts from the current height.
        bg->sizeDelta.y += (goal - bg->sizeDelta.y) * std::clamp(_time, 0.0f, 1.0f);
    }
    // Tested after the step, so the last frame still applies the full share before the motion
    // stops.
    if (_time >= 1.0f) _triggerStatsAnim = false;
}
