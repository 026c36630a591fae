#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "rewards/FreePackRemoteValues.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TextMesh;
template <class T> class TypeBuilder;
}  // namespace engine

/// The stand-alone free-pack screen "GuiFreePack" (3D, before the interface camera): Init pays the
/// pack (its car unless already bought, and its silver and gold coins) and shows it; "thanks", the
/// close cross and the back key run the exit callback, which decides what happens next.
class GuiFreePack : public engine::Component {
public:
    using CallbackExit = std::function<void()>;

    /// The screen's template name.
    static constexpr const char* kScreen = "GuiFreePack";

    static void Reflect(engine::TypeBuilder<GuiFreePack>& type);

    /// Pays and shows the pack of `remoteValues`; with `carBought` only its coins (the coins layout).
    void Init(const FreePackRemoteValues& remoteValues, bool carBought, CallbackExit callbackExit);

    engine::Ref<engine::SpriteRenderer> _imageRender;
    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    engine::Ref<engine::GameObject> _btnThanks;
    engine::Ref<engine::GameObject> _btnClose;
    engine::Ref<engine::GameObject> _modeCar;
    engine::Ref<engine::GameObject> _modeCoins;
    engine::Ref<engine::TextMesh> _textGold;
    engine::Ref<engine::TextMesh> _textSilver;

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* Hit(const engine::Vector3& point) const;
    void Exit();

    engine::Ref<engine::Camera> _GuiCamera;
    engine::Ref<engine::GameObject> _btnPressed;
    CallbackExit _callbackExit;
    FreePackRemoteValues _RemoteValues;
};
