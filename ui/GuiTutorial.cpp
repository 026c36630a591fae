/*
 * Leads a new player through a chain of states that show popups and a live copy of the button to
 * press. SetState enters a state: it records the follow-up in _NextState, then shows popup and
 * copy, often after a delay. Clicking the copy sets clicked, and a background press then lets
 * PressAction run the step, which drives other screens by method name and often schedules the next
 * SetState. LateUpdate keeps copy and hand on the real button. Skip and btnState12 share _ended,
 * so one of them alone finishes the overlay.
 */
#include "ui/GuiTutorial.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "core/CarTypes.h"
#include "core/Configuration.h"
#include "core/PrefabsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/render/Animator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/MyStore.h"
#include "platform/AnalyticsUtils.h"
#include "platform/KvAds.h"
#include "platform/RemoteConfigManager.h"
#include "ui/GuiManager.h"
#include "ui/GuiNewContent.h"
#include "ui/SoundManager.h"
#include "ui/TutorialButtonPosition.h"
#include "ui/TutorialPopup.h"

namespace {

// pressButton runs a step just for an object of this name, so renaming the background in the
// template would stop the steps that depend on a background press.
constexpr const char* kBackground = "BackgroundTutorial";
constexpr const char* kCopyName = "copia de boton";

// The first live component registered under `typeName` in the loaded scenes, as its object.
engine::GameObject* FindScreen(std::string_view typeName) {
    // Once set, this ends the search: the remaining objects and roots are passed over, so the
    // first match wins. Objects already marked for destruction do not count.
    engine::GameObject* found = nullptr;
    engine::SceneManager::Instance().ForEachLoadedScene([&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            if (found) return;
            root->ForEachInHierarchy(
                [&](engine::GameObject& go) {
                    if (found || go.IsDestroyRequested()) return;
                    for (const auto& component : go.components()) {
                        // Types are compared by registered name, so the screens searched for need
                        // no header here, but a renamed registration must be changed in the
                        // FindScreen calls too.
                        const engine::TypeInfo* type = engine::TypeRegistry::Of(*component);
                        if (type && type->name == typeName) {
                            found = &go;
                            return;
                        }
                    }
                },
                false);
        }
    });
    return found;
}

// A missing PrefabsList counts as a missing template. Callers use the answer to go on without a
// screen: btnState2 skips the celebration and btnState7 goes straight to the closing words.
bool TemplateExists(std::string_view screen) {
    PrefabsList* registry = PrefabsList::Instance();
    return registry && registry->getGui(screen) != nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// The root canvas `object` is laid out by, or null.
engine::Canvas* RootCanvasOf(const engine::GameObject& object) {
    engine::Canvas* root = nullptr;
    // Climbs to the top instead of stopping at the first canvas, so with nested canvases the
    // outermost one is returned. Its scale factor is the one the pixel conversions need.
    for (const engine::Transform* t = object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) root = canvas;
    return root;
}

// Where `object` is on the screen, in pixels from the bottom left, as the last layout placed it.
std::optional<engine::UiRect> ScreenRectOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? RootCanvasOf(object) : nullptr;
    // A world-space canvas has no fixed place in screen pixels, so the caller gets no rectangle
    // and leaves the copy where it is.
    if (!canvas || canvas->renderMode == engine::Canvas::RenderMode::WorldSpace) return std::nullopt;
    const engine::UiRect r = rect->canvasRect();
    // Turns canvas units into pixels: at a factor of 2, a rectangle at x 100 and 50 wide becomes x
    // 200 and 100 wide. A factor of zero or less is taken as 1, so the size does not collapse.
    const float s = canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    return engine::UiRect{r.x * s, r.y * s, r.width * s, r.height * s};
}

// The middle of the edge of `rect` on `side`.
glm::vec2 EdgeOf(const engine::UiRect& rect, SideAnimTutorial side) {
    // For a rectangle at 10, 20 that is 100 wide and 40 high, the centre is 60, 40, so Right gives
    // 110, 40 and Top gives 60, 60. A value outside the four sides falls through to the centre.
    const glm::vec2 c = rect.center();
    switch (side) {
        case SideAnimTutorial::Left: return {rect.x, c.y};
        case SideAnimTutorial::Right: return {rect.x + rect.width, c.y};
        case SideAnimTutorial::Top: return {c.x, rect.y + rect.height};
        case SideAnimTutorial::Down: return {c.x, rect.y};
    }
    return c;
}

}  // namespace

GuiTutorial::Links& GuiTutorial::Services() {
    // Created on the first call and shared by all overlays. The caller gets a reference it can
    // write to, which is how the hooks are filled in; an unset hook has to be tested before use,
    // as the buyupgrade state does.
    static Links links;
    return links;
}

void GuiTutorial::Reflect(engine::TypeBuilder<GuiTutorial>& type) {
    type.Inherit<Gui>()
        .Field("_textSteps", &GuiTutorial::_textSteps)
        .Field("_btnState1", &GuiTutorial::_btnState1)
        .Field("_btnState2", &GuiTutorial::_btnState2)
        .Field("_btnState3", &GuiTutorial::_btnState3)
        .Field("_btnState5", &GuiTutorial::_btnState5)
        .Field("_btnState6", &GuiTutorial::_btnState6)
        .Field("_btnState7", &GuiTutorial::_btnState7)
        .Field("_btnState8", &GuiTutorial::_btnState8)
        .Field("_btnState9", &GuiTutorial::_btnState9)
        .Field("_btnState10", &GuiTutorial::_btnState10)
        .Field("_btnState11", &GuiTutorial::_btnState11)
        .Field("_btnState12", &GuiTutorial::_btnState12)
        .Field("_btnSkip", &GuiTutorial::_btnSkip)
        .Field("_popup", &GuiTutorial::_popup)
        .Field("_popupBig", &GuiTutorial::_popupBig)
        .Field("_popupSmall", &GuiTutorial::_popupSmall)
        .Field("_firstPopup", &GuiTutorial::_firstPopup)
        .Field("_animationTutorial", &GuiTutorial::_animationTutorial)
        .Field("_buttonCanvass", &GuiTutorial::_buttonCanvass)
        .Field("_time", &GuiTutorial::_time)
        .Field("sound", &GuiTutorial::sound)
        .Method("Skip", &GuiTutorial::Skip)
        .Method("click", &GuiTutorial::click)
        .Method("PlaySound", &GuiTutorial::PlaySound)
        .Method("FormatText", &GuiTutorial::FormatText);
}
CITYDRIVE_REGISTER_COMPONENT(GuiTutorial)

GuiTutorial* GuiTutorial::Open(eTutorialState state, engine::GameObject* owner) {
    GuiManager* manager = GuiManager::Instance();
    if (!manager || !TemplateExists("GuiTutorial")) return nullptr;
    engine::GameObject* screen = manager->AddGui("GuiTutorial");
    GuiTutorial* tutorial = screen ? screen->GetComponent<GuiTutorial>() : nullptr;
    // The state is set right after the screen is added, so SetState cannot count on Start having
    // run. This is why both call FindScreens.
    if (tutorial) tutorial->SetState(state, owner);
    return tutorial;
}

void GuiTutorial::SetCanvasInput(engine::GameObject* screen, bool enabled) {
    if (!screen) return;
    // The group is added the first time input is switched off and stays on the screen, so
    // switching input back on just flips its flag.
    engine::CanvasGroup* group = screen->GetComponent<engine::CanvasGroup>();
    if (!group) {
        if (enabled) return;  // nothing was switched off
        group = screen->AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = enabled;
}

// ---- start-up and frames --------------------------------------------------------------------

void GuiTutorial::Start() {
    Gui::Start();
    AnalyticsUtils::SendTutorialBegin();
    AnalyticsUtils::SendTutotialStep(1);
    FindScreens();
    // The welcome popup waits for its delay (setState1B shows it).
    if (_State != eTutorialState::cashbuycar || _coins == 0) Show(_firstPopup, false);
}

void GuiTutorial::FindScreens() {
    if (_screensFound) return;
    // Set before the search and whatever its result, so there is one search per overlay. A screen
    // opened later is not picked up, and Call ignores the empty reference.
    _screensFound = true;
    _carSelection = FindScreen("GuiCarSelection");
    _garageScrollItems = FindScreen("GarageScrollItems");
    _garage = FindScreen("GuiGarage");
    _levelSelector = FindScreen("GuiLevelSelector");
}

void GuiTutorial::Update() {
    Gui::Update();
    // The base update may have requested destruction; the back key and the purchase must not act
    // on an overlay that is going away.
    if (gameObject()->IsDestroyRequested()) return;
    if (engine::InputModule::Active().GetKeyUp(engine::kBackKey)) {
        Skip();
        return;
    }
    // The celebration of the bought car has closed: the purchase goes on (BtnState2Continue).
    if (_celebrationOpened && !_celebration) BtnState2Continue();
}

// Runs after the frame's Update calls, so the copy follows a button that moved in this same frame.
void GuiTutorial::LateUpdate() { FollowCopy(); }

void GuiTutorial::OnDestroy() {
    // A new player who leaves the tutorial in any way can still buy the starter car.
    Configuration::Instance().CheckInitialCoins();
}

// Replaces the base behaviour with a log line, so a general request to close does not end the
// tutorial. The overlay leaves through Skip or btnState12, which call DestroyGui themselves.
void GuiTutorial::Close() { engine::Log::Debug("cerrando"); }

// ---- states ---------------------------------------------------------------------------------

void GuiTutorial::SetState(eTutorialState state, engine::GameObject* owner) {
    // Stored before any step work: the marker search compares against _State, and the delayed
    // steps hand _owner on to the next SetState.
    _State = state;
    _owner = owner;
    FindScreens();
    // Clears what the previous state showed, so each case below has to switch on just what it
    // needs.
    HideStepObjects();
    const float time = static_cast<float>(_time);
    switch (state) {
        case eTutorialState::cashbuycar:  // setState1
            // Noted in memory for now; Configuration learns of it when Checkpoint runs, for this
            // state in btnState1.
            _NextState = eTutorialState::buycar;
            After(time, [this] {  // setState1B
                Show(_firstPopup, true);
                // From here on btnState1 and Skip hand over this amount, so the coins are tied to
                // the popup having been shown.
                _coins = kWelcomeCoins;
                // The amount in the language's own digits, behind the silver coin.
                if (engine::GameObject* popup = _firstPopup.Get())
                    if (engine::Transform* coins = popup->transform()->Find("Coins"))
                        if (auto* text = coins->gameObject()->GetComponent<engine::Text>())
                            text->text = "<sprite=0> " + Configuration::NumberToString(_coins, 0);
            });
            break;
        case eTutorialState::buycar:  // setState2
            _NextState = eTutorialState::goselectmission;
            AnalyticsUtils::SendTutotialStep(2);
            ShowPopup(_popupSmall.Get(), "tut_state2");
            After(time, [this] {  // setState2b
                // BtnState2Continue returns at once while no celebration has been opened. A click
                // on the copy therefore just sets clicked, and the background press that follows
                // runs btnState2.
                buttonCanvassWorldReposition({SideAnimTutorial::Right, false, [this] { BtnState2Continue(); }});
            });
            break;
        case eTutorialState::goselectmission:  // setState3, unless a celebration panel is up
            // Leaves _NextState, the popups and the copy as they are; the step texts after the
            // switch are still updated for the new state.
            if (FindScreen("GuiCelebrations")) break;
            _NextState = eTutorialState::godrive;
            AnalyticsUtils::SendTutotialStep(3);
            ShowPopup(_popupSmall.Get(), "tut_state3_bis_1", "tut_state3_bis_2");
            // With an empty action the copy keeps the handlers it was cloned with, so pressing it
            // does what the real button does.
            buttonCanvassWorldReposition({SideAnimTutorial::Left, false, {}});
            break;
        case eTutorialState::godrive:  // setState4
            _NextState = eTutorialState::missioncomplete;
            AnalyticsUtils::SendTutotialStep(4);
            After(time, [this] {  // setState4B
                buttonCanvassWorldReposition({SideAnimTutorial::Left, false, {}});
                ShowPopup(_popupSmall.Get(), "tut_state4_bis_1", "tut_state4_bis_2");
            });
            break;
        case eTutorialState::missioncomplete:  // setState5
            _NextState = eTutorialState::gogarage;
            AnalyticsUtils::SendTutotialStep(6);
            // Saved on entry, so the finished mission is not asked for again: the stored state is
            // already gogarage.
            Checkpoint();
            StartRoutine(Unscaled([this] {  // setState5B
                ShowPopup(_popupSmall.Get(), "tut_state5_bis_1", "tut_state5_bis_2");
                buttonCanvassWorldReposition({SideAnimTutorial::Right, false, {}});
            }));
            break;
        case eTutorialState::missionfailed:  // setState6; the next state stays
            StartRoutine(Unscaled([this] {  // setState6B
                ShowPopup(_popupSmall.Get(), "tut_state6_bis_1", "tut_state6_bis_2");
                buttonCanvassWorldReposition({SideAnimTutorial::Left, false, {}});
            }));
            break;
        case eTutorialState::gogarage:  // setState7
            _NextState = eTutorialState::selectCategory;
            AnalyticsUtils::SendTutotialStep(7);
            After(time, [this] {  // setState7B
                ShowPopup(_popupSmall.Get(), "tut_state7");
                buttonCanvassWorldReposition({SideAnimTutorial::Right, false, {}});
            });
            break;
        case eTutorialState::selectCategory:  // setState8
            _NextState = eTutorialState::buyupgrade;
            AnalyticsUtils::SendTutotialStep(8);
            // The inner delay starts when the outer one ends. With _time at 0.5 the popup appears
            // after 1.4 seconds and the copy with the hand after 1.9.
            After(time + 0.9f, [this, time] {  // setState8B
                ShowPopup(_popupSmall.Get(), "tut_state8");
                After(time, [this] { buttonCanvassWorldReposition({SideAnimTutorial::Right, true, {}}); });  // setState8c
            });
            break;
        case eTutorialState::buyupgrade:  // setState9
            _NextState = eTutorialState::goBackGarage;
            AnalyticsUtils::SendTutotialStep(9);
            After(time, [this, time] {  // setState9B
                ShowPopup(_popupBig.Get(), "tut_state9_bis_1", "tut_state9_bis_2");
                // The hook may be unset, or may have no price to give; in both cases the popup is
                // formatted with 0.
                const std::optional<int> price = Services().speedUpgradePrice ? Services().speedUpgradePrice() : std::nullopt;
                if (engine::GameObject* big = _popupBig.Get())
                    if (auto* popup = big->GetComponent<TutorialPopup>()) popup->formatText(2, price.value_or(0));
                After(time, [this] {  // setState9c
                    buttonCanvassWorldReposition({SideAnimTutorial::Right, false, [this] { btnState9(); }});
                });
            });
            break;
        case eTutorialState::goBackGarage:  // setState10
            _NextState = eTutorialState::goHome;
            AnalyticsUtils::SendTutotialStep(10);
            After(time, [this] {  // setState10B, once for this overlay
                // The flag is tested when the delay ends, not on entry, so entering this state
                // twice still shows the popup and the copy once.
                if (std::exchange(entroState10, true)) return;
                ShowPopup(_popupSmall.Get(), "tut_state10");
                buttonCanvassWorldReposition({SideAnimTutorial::Right, false, [this] { btnState10(); }});
            });
            break;
        case eTutorialState::goHome:  // setState11
            _NextState = eTutorialState::readytoplay;
            AnalyticsUtils::SendTutotialStep(9);
            // Stores readytoplay on entry, so the saved progress moves past the way home before
            // that button is pressed.
            Checkpoint();
            After(time + 0.2f, [this] {  // setState11B
                ShowPopup(_popupSmall.Get(), "tut_state11");
                buttonCanvassWorldReposition({SideAnimTutorial::Right, false, {}});
            });
            break;
        case eTutorialState::readytoplay:  // setState12
            _NextState = eTutorialState::tutorialFinished;
            // In the last state the popup's own button ends the tutorial, so the skip button is
            // taken away.
            Show(_btnSkip, false);
            if (AnalyticsUtils::currentTutorialStep() == 10) AnalyticsUtils::SendTutotialStep(10);
            AnalyticsUtils::SendTutotialStep(10);
            AnalyticsUtils::SendTutorialCompleted();
            // tutorialFinished is stored as soon as the closing popup is scheduled, so the record
            // does not depend on its button being pressed.
            Checkpoint();
            After(time, [this] {  // setState12B
                ShowPopup(_popupBig.Get(), "tut_state12_bis_1", "tut_state12_bis_2");
                // This button calls btnState12 directly, without the click on a copy that
                // pressButton asks for. A background press can lead there too, and _ended lets the
                // first one through.
                if (engine::GameObject* big = _popupBig.Get())
                    if (auto* popup = big->GetComponent<TutorialPopup>()) popup->setButtonOkDelegate([this] { btnState12(); });
            });
            break;
        case eTutorialState::tutorialFinished: break;
    }
    // The step texts of this state; the last one shown is the one FormatText writes.
    _activeText.Reset();
    for (const TextSteps& step : _textSteps) {
        engine::Text* text = step._textSteps.Get();
        // Unbound entries are skipped. When no entry belongs to the state, _activeText stays empty
        // and FormatText does nothing.
        if (!text) continue;
        const bool shown = step._state == state;
        text->gameObject()->SetActive(shown);
        if (shown) _activeText = text;
    }
}

// Stores the follow-up and not the current state, so _NextState has to be set before this is
// called.
void GuiTutorial::Checkpoint() { Configuration::Instance().SetTutorialState(_NextState); }

void GuiTutorial::HideStepObjects() {
    for (const auto* button : {&_btnState1, &_btnState2, &_btnState3, &_btnState5, &_btnState6, &_btnState7, &_btnState9,
                               &_btnState11, &_btnState12})
        Show(*button, false);
    HidePopups();
}

void GuiTutorial::HidePopups() {
    Show(_popup, false);
    Show(_popupBig, false);
    Show(_popupSmall, false);
}

void GuiTutorial::ShowPopup(engine::GameObject* popup, std::string_view key1, std::string_view key2) {
    if (!popup) return;
    popup->SetActive(true);
    auto* texts = popup->GetComponent<TutorialPopup>();
    if (!texts) return;
    // An empty second key picks the one-text layout. A popup without a TutorialPopup component is
    // still shown, with whatever text its template has.
    if (key2.empty()) texts->setOneText(key1);
    else texts->setTwoTexts(key1, key2);
}

void GuiTutorial::HideHand() { Show(_animationTutorial, false); }

void GuiTutorial::After(float seconds, std::function<void()> then) {
    // Delayed calls in game time: they die with the overlay.
    Invoke(std::move(then), seconds);
}

// The callback is taken by value so that the coroutine owns it during the wait; a reference to the
// caller's temporary lambda would dangle after the first suspension.
engine::Routine GuiTutorial::Unscaled(std::function<void()> then) {
    // The result screen slows or stops the game clock behind it.
    co_await engine::WaitForSecondsRealtime(static_cast<float>(_time));
    then();
}

void GuiTutorial::Call(const engine::Ref<engine::GameObject>& screen, std::string_view method) {
    // The method is looked up by name on the other screen, so renaming one there means changing
    // the string here too. A screen that was not found or is gone is passed over silently.
    if (engine::GameObject* go = screen.Get()) go->SendMessage(method);
}

// ---- the copy of the real button and the hand ------------------------------------------------

void GuiTutorial::buttonCanvassWorldReposition(Highlight highlight) {
    // Done before the checks below, so the old copy disappears even when the new state has no
    // marker to show.
    RemoveCopy();
    engine::GameObject* parent = _buttonCanvass.Get();
    if (!parent) return;
    TutorialButtonPosition* chosen = nullptr;
    for (TutorialButtonPosition* marker : engine::GameObject::FindObjectsOfType<TutorialButtonPosition>()) {
        if (marker->TutorialStep() != _State || marker->gameObject()->IsDestroyRequested()) continue;
        if (marker->transform()->IsChildOf(*transform())) continue;  // a copy of ours
        chosen = marker;  // the last one found is the one remembered
    }
    if (!chosen) return;  // a state without a marker shows its popup alone
    engine::GameObject* real = chosen->gameObject();
    // Cloned under _buttonCanvass, away from the real button's parent and layout, which is why
    // FollowCopy has to keep placing it.
    engine::GameObject* copy = engine::Template::Clone(*real, parent->transform());
    if (!copy) return;
    copy->SetName(kCopyName);
    // The copy is no marker: the next state must find the real button again.
    for (TutorialButtonPosition* mark : copy->GetComponentsInChildren<TutorialButtonPosition>(true)) engine::Object::Destroy(mark);
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(true);
    engine::Button* realButton = chosen->Button();
    _actualButtonGui = realButton;
    // Leaves the copy as the one button that reacts. btnState2 and Skip switch the real one back
    // on through _actualButtonGui, so that reference must outlive the copy.
    if (realButton) realButton->interactable = false;
    if (auto* button = copy->GetComponent<engine::Button>()) {
        button->interactable = true;
        // Replaces the cloned behaviour: the persistent handlers are switched off one by one and
        // the runtime ones removed, so that the given action and the clicked listener below are
        // what remains.
        if (highlight.action) {
            for (int i = 0; i < button->onClick.GetPersistentEventCount(); ++i)
                button->onClick.SetPersistentListenerState(i, false);
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(highlight.action);
        }
        // Added after the clearing above, which would have removed it; without the flag a
        // background press would be ignored.
        button->onClick.AddListener([this] { clicked = true; });
    }
    _actualButton = copy;
    _copySource = real;
    _handSide = highlight.side;
    // Forgets the last side, so FollowCopy triggers the hand's animation for this copy even when
    // the side is the same as before.
    _shownSide.reset();
    if (engine::GameObject* hand = _animationTutorial.Get()) hand->SetActive(true);
    // Places the copy at once, so it does not wait for the next LateUpdate to reach its spot.
    FollowCopy();
}

void GuiTutorial::FollowCopy() {
    engine::GameObject* copy = _actualButton.Get();
    engine::GameObject* source = _copySource.Get();
    // Covers the time without a highlight as well as a real button that was destroyed while its
    // copy is still shown.
    if (!copy || !source) return;
    // The copy stands where the real button is on the screen (the real one may still slide in).
    const std::optional<engine::UiRect> rect = ScreenRectOf(*source);
    const engine::Canvas* own = RootCanvasOf(*copy);
    if (!rect || !own) return;
    // The source rectangle is in pixels, but the copy is laid out in its own canvas's units. At a
    // factor of 2, a button of 200 by 80 pixels centred at 600, 300 gets position 300, 150 and
    // size 100 by 40.
    const float s = own->scaleFactor() > 0.0f ? own->scaleFactor() : 1.0f;
    if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
        // With both anchors in the bottom-left corner, anchoredPosition counts from the same
        // origin as the pixel rectangle, and sizeDelta is the full size and not a difference to
        // the parent.
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = rect->center() / s;
        rt->sizeDelta = glm::vec2(rect->width, rect->height) / s;
    }
    // The hand at the middle of the copy's edge on its side; a button at the screen's border takes
    // the hand on its other side, where it can be seen.
    engine::GameObject* hand = _animationTutorial.Get();
    if (!hand) return;
    SideAnimTutorial side = _handSide;
    if (const auto* screen = own->GetComponent<engine::RectTransform>()) {
        const glm::vec2 size = glm::vec2(screen->canvasRect().width, screen->canvasRect().height) * s;
        // Taken from the screen's height for both directions, so the hand needs the same room
        // sideways as upwards.
        const float reach = size.y * kHandReach;
        const glm::vec2 edge = EdgeOf(*rect, side);
        // On a screen 1920 pixels wide with a reach of 100, a right edge at 1900 would need 2000,
        // so the hand goes to the left. One swap is made at most; the opposite side is not tested
        // in turn.
        if (side == SideAnimTutorial::Right && edge.x + reach > size.x) side = SideAnimTutorial::Left;
        else if (side == SideAnimTutorial::Left && edge.x - reach < 0.0f) side = SideAnimTutorial::Right;
        else if (side == SideAnimTutorial::Top && edge.y + reach > size.y) side = SideAnimTutorial::Down;
        else if (side == SideAnimTutorial::Down && edge.y - reach < 0.0f) side = SideAnimTutorial::Top;
    }
    // This runs every frame, so the trigger is set on a change of side alone; otherwise the
    // animation would be triggered again each frame.
    if (side != _shownSide) {
        _shownSide = side;
        if (auto* animator = hand->GetComponent<engine::Animator>()) animator->SetTrigger(SideAnimTutorialTrigger(side));
    }
    if (auto* rt = hand->GetComponent<engine::RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->anchoredPosition = EdgeOf(*rect, side) / s;
    }
}

void GuiTutorial::RemoveCopy() {
    if (engine::GameObject* copy = _actualButton.Get()) engine::Object::Destroy(copy);
    // Both references are dropped at once, so FollowCopy and pressButton stop using the copy even
    // if it still exists until its destruction is carried out. The hand is not hidden here;
    // callers use HideHand for that.
    _actualButton.Reset();
    _copySource.Reset();
}

void GuiTutorial::buttonReposition(engine::GameObject* object, const engine::Vector3& offset) {
    if (!object) return;
    for (TutorialButtonPosition* marker : engine::GameObject::FindObjectsOfType<TutorialButtonPosition>()) {
        if (marker->TutorialStep() != _State) continue;
        engine::Transform* t = object->transform();
        t->SetParent(marker->transform(), false);
        t->SetLocalScale(marker->transform()->localScale());
        t->SetLocalPosition({0.0f, 0.0f, 0.0f});
        const engine::Vector3 local = t->localPosition();
        t->SetParent(nullptr, true);
        t->SetPosition({offset.x + local.x, offset.y + local.y, offset.z - 1.0f});
    }
}

// ---- presses --------------------------------------------------------------------------------

void GuiTutorial::click() { clicked = true; }

void GuiTutorial::PlaySound() {
    if (sound.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundInterface(sound.Load());
}

void GuiTutorial::FormatText(int value) {
    // Writes into the text that the last SetState made active: 250 becomes "$250".
    if (engine::Text* text = _activeText.Get()) text->text = "$" + std::to_string(value);
}

void GuiTutorial::pressButton(engine::GameObject* button) {
    if (gameObject()->IsDestroyRequested() || !button) return;
    if (engine::GameObject* copy = _actualButton.Get())
        if (auto* b = copy->GetComponent<engine::Button>()) b->onClick.AddListener([this] { clicked = true; });
    // Two things have to come together: an earlier click that set the flag and a press on the
    // background object. Presses on other objects end here and keep the flag for later.
    if (!clicked || button->name() != kBackground) return;
    if (button == _btnSkip.Get()) {
        Skip();
        return;
    }
    PressAction();
    // Uses up the click, so the next step needs a fresh one on its own copy.
    clicked = false;
}

void GuiTutorial::PressAction() {
    switch (_State) {
        case eTutorialState::cashbuycar: btnState1(); break;
        case eTutorialState::buycar: btnState2(); break;
        case eTutorialState::goselectmission:  // btnState3: the copy's own handlers open the missions
            HideHand();
            Show(_btnState3, false);
            HidePopups();
            break;
        case eTutorialState::godrive:  // btnState4
            HideHand();
            // The level selector starts the drive; no SetState is scheduled, as the step ends with
            // leaving for the game.
            Call(_levelSelector, "goIngame");
            HidePopups();
            AnalyticsUtils::modeSelected = "tutorial";
            break;
        case eTutorialState::missioncomplete:  // btnState5: the copy's own handlers lead to the menu
            HideHand();
            Show(_btnState5, false);
            HidePopups();
            RemoveCopy();
            break;
        case eTutorialState::missionfailed:  // btnState6
            HideHand();
            Configuration::Instance().SetTutorialRestartedMission();
            AnalyticsUtils::mission5 = "restart";
            AnalyticsUtils::SendMissionLose();
            // Looked up at the moment of the press, because the result screen may have appeared
            // after FindScreens made its single search.
            if (engine::GameObject* result = FindScreen("GuiGameIsOver")) result->SendMessage("Restart");
            Show(_btnState6, false);
            HidePopups();
            RemoveCopy();
            break;
        case eTutorialState::gogarage: btnState7(); break;
        case eTutorialState::selectCategory:  // btnState8
            HideHand();
            Call(_garageScrollItems, "showUpgradeItems");
            HidePopups();
            RemoveCopy();
            // The owner is read when the delay ends, so one destroyed in the meantime is passed on
            // as null.
            After(static_cast<float>(_time), [this] { SetState(eTutorialState::buyupgrade, _owner.Get()); });
            break;
        case eTutorialState::buyupgrade: btnState9(); break;
        case eTutorialState::goBackGarage: break;  // only the copy's own action goes on
        case eTutorialState::goHome:  // btnState11
            HideHand();
            HidePopups();
            RemoveCopy();
            Call(_garage, "goMenu");
            break;
        case eTutorialState::readytoplay: btnState12(); break;
        case eTutorialState::tutorialFinished: break;
    }
}

void GuiTutorial::btnState1() {
    _NextState = eTutorialState::buycar;
    Checkpoint();
    HideHand();
    // Without a store the coins are left out, but the tutorial still goes on to buycar.
    if (MyStore* store = MyStore::Instance()) store->GiveCoins(static_cast<float>(_coins), eCurrency::coin1);
    Show(_firstPopup, false);
    RemoveCopy();
    After(static_cast<float>(_time), [this] { SetState(eTutorialState::buycar, _owner.Get()); });
}

void GuiTutorial::btnState2() {
    Show(_btnState2, false);
    HidePopups();
    HideHand();
    RemoveCopy();
    // The car award; a game without the celebration screen goes on as if it had closed.
    GuiManager* manager = GuiManager::Instance();
    // Stays null without a manager or without the template, which the end of this method treats
    // like a celebration that has already closed.
    engine::GameObject* celebration =
        manager && TemplateExists("GuiStoreCelebrations") ? manager->AddGui("GuiStoreCelebrations") : nullptr;
    // The starter car's award; the celebration lives above this folder and is told by name.
    if (celebration) celebration->SendMessage("ShowCarAward", std::any(static_cast<int>(eCar::carGolf)));
    // Update reads these two together: opened with an empty reference means the celebration was
    // closed. Setting the flag without the reference would let the purchase run on the next frame.
    _celebration = celebration;
    _celebrationOpened = true;
    if (engine::Button* real = _actualButtonGui.Get()) real->interactable = true;
    // Continues at once instead of waiting for Update to notice the empty reference.
    if (!celebration) BtnState2Continue();
}

void GuiTutorial::BtnState2Continue() {
    // The copy's action comes first, before the celebration; the purchase waits for it to close.
    if (!_celebrationOpened || state2Pass) return;
    // Latches the purchase: the copy's action and Update both call this method, and a second pass
    // would buy and schedule again.
    state2Pass = true;
    _celebrationOpened = false;
    HideHand();
    _NextState = eTutorialState::goselectmission;
    Checkpoint();
    // The car selection screen does the buying; if it was not found the call does nothing and the
    // next state still follows.
    Call(_carSelection, "BuyFromTutorial");
    After(static_cast<float>(_time), [this] { SetState(eTutorialState::goselectmission, _owner.Get()); });
}

void GuiTutorial::btnState7() {
    HideHand();
    Show(_btnState7, false);
    HidePopups();
    RemoveCopy();
    // With the car selection on screen and a garage template available, the visit is left to
    // btnGoGarage, and neither a checkpoint nor a next state is set here.
    if (_carSelection && TemplateExists("GuiGarage")) {
        Call(_carSelection, "btnGoGarage");
        return;
    }
    // No garage in this game yet: the closing words follow on the menu, and a restart resumes there.
    _NextState = eTutorialState::readytoplay;
    Checkpoint();
    SetState(eTutorialState::readytoplay, _owner.Get());
}

void GuiTutorial::btnState9() {
    HideHand();
    Show(_btnState9, false);
    HidePopups();
    RemoveCopy();
    // The copy's action and the background press both come here: one purchase, one next step.
    if (std::exchange(_buyUpgrade, true)) return;
    Call(_garageScrollItems, "BuyUpgrade");
    // Scheduled after the latch above, so two presses cannot start two delayed changes of state.
    After(static_cast<float>(_time), [this] { SetState(eTutorialState::goBackGarage, _owner.Get()); });
}

// Reached through the copy's action, since PressAction does nothing in goBackGarage. RemoveCopy
// takes away the button that could call it again, so there is no latch as in btnState9.
void GuiTutorial::btnState10() {
    HideHand();
    HidePopups();
    RemoveCopy();
    Call(_garageScrollItems, "BackPressed");
    After(static_cast<float>(_time), [this] { SetState(eTutorialState::goHome, _owner.Get()); });
}

void GuiTutorial::btnState12() {
    // The same flag guards Skip, so a back key pressed after this cannot run the skip rewards on
    // top of the normal ending.
    if (std::exchange(_ended, true)) return;
    HideHand();
    ReenableScreens();
    GuiManager* manager = GuiManager::Instance();
    // The rest of the method works with locals and singletons and touches no member, so it does
    // not depend on the overlay still being there.
    if (manager) manager->DestroyGui(gameObject());
    KvAds* ads = KvAds::GetInstance();
    engine::PlayerPrefs::SetString("NewContentShowedVersion", ads ? ads->GetVersion() : std::string());
    engine::GameObject* popup = manager ? manager->AddGui("GuiNewContent") : nullptr;
    if (auto* content = popup ? popup->GetComponent<GuiNewContent>() : nullptr) {
        // The callback holds a reference to the popup and not a bare pointer, because the popup
        // can also close itself. It does not capture the overlay, which is already on its way out
        // when the button is pressed.
        engine::Ref<engine::GameObject> opened(popup);
        content->SetCallback([opened] {
            if (GuiManager* m = GuiManager::Instance())
                if (engine::GameObject* go = opened.Get()) m->DestroyGui(go);
        });
    }
    // One more than the configured number: a value of 3 is stored as 4. Skip sets the same.
    Configuration::Instance().GamesPlayedToShowDailyGift =
        static_cast<int>(RemoteConfigManager::GetValueLong("daily_gift_matches_to_show")) + 1;
}

void GuiTutorial::ReenableScreens() {
    // The car selection takes precedence, and the garage is switched on when there is none. The
    // level selector is told separately, whichever of the two was found.
    if (_carSelection) SetCanvasInput(_carSelection.Get(), true);
    else if (_garage) SetCanvasInput(_garage.Get(), true);
    if (_levelSelector) Call(_levelSelector, "TutorialSkipped");
}

void GuiTutorial::Skip() {
    // The back key and the skip button may both arrive, and the coins and the car below must be
    // given once.
    if (std::exchange(_ended, true)) return;
    PlaySound();
    RemoveCopy();
    FindScreens();
    ReenableScreens();
    AnalyticsUtils::SendTutorialStepSkip();
    MyStore* store = MyStore::Instance();
    // Comes before the car and the currency are looked up, so that the store is loaded when
    // FindCar is asked.
    if (store) store->BuildAndLoad();
    // In this state the welcome coins have not been collected through btnState1, so they are given
    // here; the purchase below then takes the same amount.
    if (_State == eTutorialState::cashbuycar && store) store->GiveCoins(static_cast<float>(_coins), eCurrency::coin1);
    const auto starter = store ? store->FindCar(eCar::carGolf) : nullptr;
    // A starter car that is already owned skips the whole block, so nothing is charged and the
    // selected car is not changed.
    if (store && starter && !starter->IsBought()) {
        // In cashbuycar the car costs the silver just handed over (none before the welcome popup); later
        // it comes free.
        store->BuyCar(eCar::carGolf, _State == eTutorialState::cashbuycar ? _coins : 0, eCurrency::coin1, {});
        // Only the welcome silver goes back, and only when it is still there: the car came free, and
        // coins earned otherwise (a restored save, a mission's pay) stay the player's.
        if (_State == eTutorialState::buycar) {
            if (const auto silver = store->FindCurrency(eCurrency::coin1)) {
                // The lower limit matters when part of the silver is already spent: if the welcome
                // were 500 and 300 were left, the result is 0 and not -200.
                silver->stock(std::max(0.0f, silver->stock() - static_cast<float>(kWelcomeCoins)));
                // The stock was changed directly on the currency and not through a purchase, so
                // the new amount is saved explicitly.
                store->SaveStorage();
            }
        }
        // The value travels as an eCar, while btnState2 sends the award as an int. A std::any
        // gives its content back just for the exact type, so each receiver has to ask for the type
        // sent here.
        if (_carSelection) _carSelection->SendMessage("setCar", std::any(eCar::carGolf));
    }
    Configuration& config = Configuration::Instance();
    config.SetTutorialSkiped(true);
    config.SetTutorialRestartMissionShowed();
    if (_carSelection) config.ShowSocialLoginButton();
    // buttonCanvassWorldReposition had switched the real button off, and without this it would
    // stay dead after the overlay is gone.
    if (engine::Button* real = _actualButtonGui.Get()) real->interactable = true;
    // Destroying the overlay also brings OnDestroy, where the starter coins are checked, so the
    // purchase and the refund above have to be finished first.
    if (GuiManager* manager = GuiManager::Instance()) manager->DestroyGui(gameObject());
    config.GamesPlayedToShowDailyGift = static_cast<int>(RemoteConfigManager::GetValueLong("daily_gift_matches_to_show")) + 1;
}
