#pragma once
#include <functional>
#include <string_view>

#include "core/eCurrency.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The coin-price confirmation: a message, the price behind the silver or the gold coin, and Yes /
/// No. Opened by name ("GuiConfirmGeneric") and set up in the same frame through SetValues; the
/// action runs only on Yes. Closes on the back key whether or not it is the front screen.
class GuiConfirmGeneric : public engine::Component {
public:
    using ActionDelegate = std::function<void()>;

    static void Reflect(engine::TypeBuilder<GuiConfirmGeneric>& type);

    /// Keeps the action, shows the amount in the currency's group and the text of key `id`.
    void SetValues(ActionDelegate action, eCurrency coinType, float amount, std::string_view id);
    /// Runs the action, then closes.
    void PressConfirm();
    /// Closes without running the action.
    void Close();

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> silverCoinsObj;
    engine::Ref<engine::GameObject> goldCoinsObj;
    engine::Ref<engine::Text> _silverText;
    engine::Ref<engine::Text> _goldText;

protected:
    void Start() override;
    void Update() override;

private:
    ActionDelegate _actionDelegate;
    bool _closed = false;
};
