#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Camera;
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// The message dialog "GuiConfirm": a 3D screen whose buttons are colliders with a 3D text, pressed
/// by rays from the interface camera. It shows OK alone, or Yes and No, or, in no-button mode, only
/// its text (and a spinner while waiting): then only its opener closes it, until after
/// `_exitMaxTime` seconds of game time its close button appears. It answers its opener once,
/// true for Yes and false otherwise, and closes through the screen manager; the back key closes it
/// whether or not it is the front screen.
class GuiConfirm : public engine::Component {
public:
    using ConfirmDelegate = std::function<void(bool)>;

    static void Reflect(engine::TypeBuilder<GuiConfirm>& type);

    /// Shows `pText` with OK alone when `pBtnOk`, else Yes and No; keeps the answer (may be empty).
    void SetValues(std::string_view pText, ConfirmDelegate pDelegate, bool pBtnOk);
    /// The same with Yes and No.
    void SetValues(std::string_view pText, ConfirmDelegate pDelegate) { SetValues(pText, std::move(pDelegate), false); }
    /// No-button mode: shows `pText`, hides the four buttons, shows the spinner when `wait`.
    void SetNoButtons(std::string_view pText, bool wait);
    /// Replaces the 3D text inside the Yes or the No button.
    void changeBtnYesText(std::string_view pText);
    void changeBtnNoText(std::string_view pText);
    /// The small background (OK, Yes and No one world unit higher) or the big one.
    void SetBackground(bool small);
    /// Answers `pValue` (when an answer is kept) and closes; only the first call acts.
    void Close(bool pValue);

    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    engine::Ref<engine::GameObject> _btnYes, _btnNo, _btnOk, _btnClose;
    engine::Ref<engine::TextMesh> _text;
    engine::Ref<engine::GameObject> _rot;
    engine::Ref<engine::GameObject> _bgBig, _bgSmall;
    /// Played when a touch goes down on anything of the dialog.
    engine::AssetRef<engine::AudioClip> sound;
    float _exitMaxTime = 5.0f;
    /// Degrees a second the waiting spinner turns.
    float _spinSpeed = 270.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void PointerDown(const engine::Vector3& point);
    void PointerMove(const engine::Vector3& point);
    void PointerUp(const engine::Vector3& point);
    engine::GameObject* Hit(const engine::Vector3& point);

    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<engine::GameObject> _btnPressed;
    ConfirmDelegate _ConfirmDelegate;
    bool _noButtons = false;
    float _exitTimer = 0.0f;
    bool _closed = false;
};
