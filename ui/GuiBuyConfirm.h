#pragma once
#include <cstdint>
#include <functional>

#include "core/eCurrency.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// The 3D price dialog "GuiBuyConfirm": a price in silver or gold coins with Yes, No and a close
/// button, all colliders pressed by rays from the interface camera. Yes runs the opener's action,
/// then the dialog closes; No, the close button and the back key close it without running it.
class GuiBuyConfirm : public engine::Component {
public:
    using ConfirmDelegate = std::function<void()>;

    static void Reflect(engine::TypeBuilder<GuiBuyConfirm>& type);

    /// Shows `coins` beside the icon of `currency` and keeps the action.
    void SetValues(int coins, eCurrency currency, ConfirmDelegate action);
    /// Closes every open screen named as this dialog's object.
    void Close();

    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    engine::Ref<engine::GameObject> _btnYes, _btnNo, _btnClose;
    engine::Ref<engine::TextMesh> _textCoins;
    engine::Ref<engine::GameObject> _icoCoin1, _icoCoin2;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* Hit(const engine::Vector3& point) const;

    ConfirmDelegate _ConfirmDelegate;
    engine::Ref<engine::GameObject> _btnPressed;
    engine::Ref<engine::Camera> _GuiCamera;
    bool _enabledOnce = false;
    bool _closed = false;
};
