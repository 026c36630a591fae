/*
 * Shows one celebration panel out of a configured list and tells the giver when the popup closes.
 * Open creates the screen, a ShowCelebration overload selects and fills the panel and plays its
 * intro, and Close removes the screen and runs the handlers. The giver should call a show method
 * and add its handlers right after Open, because Start may already close a popup that found no
 * panel.
 */
#include "rewards/screens/CelebrationPopUp.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Animator.h"
#include "ui/GuiCanvasCamera.h"
#include "ui/GuiManager.h"

void CelebrationPopUp::Reflect(engine::TypeBuilder<CelebrationPopUp>& type) {
    type.Field("celebrations", &CelebrationPopUp::celebrations)
        .Field("_animator", &CelebrationPopUp::_animator)
        .Method("Close", &CelebrationPopUp::Close)
        .Method("ShowCarAward", &CelebrationPopUp::ShowCarAward)
        .Method("ShowSilver", &CelebrationPopUp::ShowSilver)
        .Method("ShowGold", &CelebrationPopUp::ShowGold);
}

// Null when there is no GUI manager, the screen could not be added or it lacks this component, so
// callers must check the result.
CelebrationPopUp* CelebrationPopUp::Open() {
    GuiManager* manager = GuiManager::Instance();
    engine::GameObject* screen = manager ? manager->AddGui(kScreen) : nullptr;
    return screen ? screen->GetComponent<CelebrationPopUp>() : nullptr;
}

void CelebrationPopUp::ShowCelebration(const std::vector<std::string>& cars, GuiCelebrations::PackType type) {
    GuiCelebrations* panel = Select(type);
    if (!panel) return;
    panel->SetPackCars(cars, type);
    PlayIntro(*panel);
}

void CelebrationPopUp::ShowCelebration(const std::vector<std::string>& cars, GuiCelebrations::PackType type,
                                       int coinsSilver, int coinsGold) {
    GuiCelebrations* panel = Select(type);
    if (!panel) return;
    panel->SetPackCars(cars, type);
    panel->SetPackCoins(type, coinsSilver, coinsGold);
    PlayIntro(*panel);
}

void CelebrationPopUp::ShowCelebration(GuiCelebrations::PackType type, int coinsSilver, int coinsGold) {
    GuiCelebrations* panel = Select(type);
    if (!panel) return;
    panel->SetPackCoins(type, coinsSilver, coinsGold);
    PlayIntro(*panel);
}

void CelebrationPopUp::ShowCarAward(int car) {
    ShowCelebration({std::to_string(car)}, GuiCelebrations::PackType::CarAward);
}

// The coin arguments run silver, then gold: ShowSilver(50) passes 50 and 0, ShowGold(50) passes 0
// and 50.
void CelebrationPopUp::ShowSilver(int amount) { ShowCelebration(GuiCelebrations::PackType::Silver, amount, 0); }

void CelebrationPopUp::ShowGold(int amount) { ShowCelebration(GuiCelebrations::PackType::Gold, 0, amount); }

GuiCelebrations* CelebrationPopUp::Select(GuiCelebrations::PackType type) {
    GuiCelebrations* chosen = nullptr;
    // The first entry of the type with a live panel wins; an entry whose reference is empty leaves
    // chosen null, and the search goes on.
    for (const CelebrationList& entry : celebrations)
        if (!chosen && entry.type == type) chosen = entry.celebrationObj.Get();
    // One panel at a time: a second show call on the same popup switches to the other panel.
    for (const CelebrationList& entry : celebrations)
        if (GuiCelebrations* panel = entry.celebrationObj.Get()) panel->gameObject()->SetActive(panel == chosen);
    celebration = chosen;
    // Nothing to show: the popup closes on its first frame, after the giver has added its handlers,
    // so a giver waiting for the close goes on.
    _closeAtStart = chosen == nullptr;
    return chosen;
}

// A missing animator or an empty trigger name only skips the animation; the panel is already
// active and filled.
void CelebrationPopUp::PlayIntro(const GuiCelebrations& panel) {
    if (engine::Animator* animator = _animator.Get(); animator && !panel.introTrigger.empty())
        animator->SetTrigger(panel.introTrigger);
}

void CelebrationPopUp::Start() {
    GuiCanvasCamera::Give(*this);
    // Runs after the camera is given. The flag reflects the latest Select, so a later show call
    // that finds a panel before Start cancels the early close.
    if (_closeAtStart) Close();
}

void CelebrationPopUp::Update() {
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) Close();
}

void CelebrationPopUp::Close() {
    // The back key, the registered Close method and Start can each lead here; the flag makes the
    // removal and the handlers run once.
    if (_closed) return;
    _closed = true;
    // Removal is requested before the handlers run, so a celebration opened by a handler comes
    // after this one has been given up. Without a manager the object destroys itself.
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
    else Destroy(gameObject());
    // Taken out first: a handler may open the next celebration, or be the giver going away.
    std::vector<CloseCelebrations> handlers = std::move(OnCelebrationClosed);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    OnCelebrationClosed.clear();
    for (const CloseCelebrations& handler : handlers)
        if (handler) handler();
}

namespace engine {
bool FieldCodec<CelebrationPopUp::CelebrationList>::Read(CelebrationPopUp::CelebrationList& out,
                                                         const nlohmann::json& v, DocumentReader& reader,
                                                         std::string& error) {
    if (!detail::Expect(v.is_object(), R"({"type": ..., "celebrationObj": ...})", v, error)) return false;
    // Starts from defaults, so a key missing from the JSON doesn't leave an earlier value in the
    // entry.
    out = {};
    if (auto it = v.find("type");
        it != v.end() && !FieldCodec<GuiCelebrations::PackType>::Read(out.type, *it, reader, error)) {
        // The member's name is put in front of the message, so a failure tells which part of the
        // entry was wrong.
        error = "type: " + error;
        return false;
    }
    if (auto it = v.find("celebrationObj");
        it != v.end() && !FieldCodec<Ref<GuiCelebrations>>::Read(out.celebrationObj, *it, reader, error)) {
        error = "celebrationObj: " + error;
        return false;
    }
    return true;
}

// Writes the same two keys that Read looks up; renaming one here without the other would make Read
// fall back to the default.
nlohmann::json FieldCodec<CelebrationPopUp::CelebrationList>::Write(const CelebrationPopUp::CelebrationList& v,
                                                                    DocumentWriter& writer) {
    return {{"type", FieldCodec<GuiCelebrations::PackType>::Write(v.type, writer)},
            {"celebrationObj", FieldCodec<Ref<GuiCelebrations>>::Write(v.celebrationObj, writer)}};
}
}  // namespace engine
