#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/SettingsTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Gui.h"
#include "ui/SideAnimTutorial.h"
#include "ui/TextSteps.h"

namespace engine {
class Button;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The first-run tutorial overlay "GuiTutorial". The screens it guides open it and set its state in
/// the same frame (`Open`); each state shows a popup and a copy of the real button the player must
/// press (found through its `TutorialButtonPosition` marker), drawn on the overlay's own canvas with
/// the pointing hand beside it. A tap on the copy runs the copy's handlers (they set `clicked`) and
/// ends on the full-screen "BackgroundTutorial" collider, whose press then runs the state's action.
/// Progress is stored at fixed checkpoints; the skip control and the back key end the tutorial.
///
/// The screens it drives live above this folder; they are found by their registered type names and
/// reached through their registered methods (`GameObject::SendMessage`).
class GuiTutorial : public Gui {
public:
    /// What the overlay reads from parts of the game above this folder, installed by the program.
    struct Links {
        /// The price of the first speed upgrade of the car on show; empty when it is not known.
        std::function<std::optional<int>()> speedUpgradePrice;
    };
    static Links& Services();

    /// The silver handed over by the welcome popup.
    static constexpr int kWelcomeCoins = 17000;
    /// How far the hand reaches from the button's edge, as a share of the screen's height.
    static constexpr float kHandReach = 0.15f;

    static void Reflect(engine::TypeBuilder<GuiTutorial>& type);

    /// Opens the overlay in front and sets its state for `owner` in the same frame; null (nothing
    /// opened) when the screen manager or the template is missing.
    static GuiTutorial* Open(eTutorialState state, engine::GameObject* owner);
    /// Switches the touches of a canvas screen on or off (its canvas group's ray-cast blocking).
    static void SetCanvasInput(engine::GameObject* screen, bool enabled);

    /// Enters `state` for the screen `owner` that opened the overlay.
    void SetState(eTutorialState state, engine::GameObject* owner);
    /// Ends the tutorial at once (the skip control and the back key).
    void Skip();
    /// A highlighted copy, or a control bound to this, was pressed.
    void click();
    /// Plays the click clip.
    void PlaySound();
    /// Writes "$" and `value` over the current step text.
    void FormatText(int value);
    /// Moves `object` onto each marker of the current state, detached, at `offset` plus its local x, y.
    void buttonReposition(engine::GameObject* object, const engine::Vector3& offset);

    void pressButton(engine::GameObject* button) override;
    /// The overlay never closes through the base class (the back key skips instead).
    void Close() override;

    eTutorialState State() const { return _State; }
    engine::GameObject* ActualButton() const { return _actualButton.Get(); }
    bool Clicked() const { return clicked; }
    int Coins() const { return _coins; }

    std::vector<TextSteps> _textSteps;
    engine::Ref<engine::GameObject> _btnState1, _btnState2, _btnState3, _btnState5, _btnState6, _btnState7, _btnState8,
        _btnState9, _btnState10, _btnState11, _btnState12;
    engine::Ref<engine::GameObject> _btnSkip;
    engine::Ref<engine::GameObject> _popup;
    engine::Ref<engine::GameObject> _popupBig;
    engine::Ref<engine::GameObject> _popupSmall;
    engine::Ref<engine::GameObject> _firstPopup;
    engine::Ref<engine::GameObject> _animationTutorial;
    engine::Ref<engine::GameObject> _buttonCanvass;
    int _time = 2;
    engine::AssetRef<engine::AudioClip> sound;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Highlight {
        SideAnimTutorial side = SideAnimTutorial::Left;
        bool resetScale = false;
        std::function<void()> action;  // replaces the real button's handlers when set
    };

    void FindScreens();
    void Checkpoint();
    void HideStepObjects();
    void ShowPopup(engine::GameObject* popup, std::string_view key1, std::string_view key2 = {});
    void HideHand();
    void HidePopups();
    void RemoveCopy();
    void buttonCanvassWorldReposition(Highlight highlight);
    void FollowCopy();
    engine::Routine Unscaled(std::function<void()> then);
    void After(float seconds, std::function<void()> then);
    void Call(const engine::Ref<engine::GameObject>& screen, std::string_view method);
    void ReenableScreens();

    // Entries and press actions of the states.
    void PressAction();
    void btnState1();
    void btnState2();
    void BtnState2Continue();
    void btnState7();
    void btnState9();
    void btnState10();
    void btnState12();

    eTutorialState _State = eTutorialState::cashbuycar;
    eTutorialState _NextState = eTutorialState::cashbuycar;
    engine::Ref<engine::GameObject> _owner;
    engine::Ref<engine::GameObject> _actualButton;
    engine::Ref<engine::Button> _actualButtonGui;
    engine::Ref<engine::Text> _activeText;
    engine::Ref<engine::GameObject> _carSelection, _garageScrollItems, _garage, _levelSelector;
    engine::Ref<engine::GameObject> _copySource;  // the marked real object the copy stands over
    engine::Ref<engine::GameObject> _celebration;  // the car-award celebration opened in buycar
    SideAnimTutorial _handSide = SideAnimTutorial::Left;
    std::optional<SideAnimTutorial> _shownSide;  // the side the hand is animated on (the step's, or the other)
    int _coins = 0;
    bool clicked = false;
    bool _celebrationOpened = false;
    bool state2Pass = false;
    bool _buyUpgrade = false;
    bool entroState10 = false;
    bool _screensFound = false;
    bool _ended = false;
};
