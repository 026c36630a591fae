#pragma once
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "garage/menu/UserRefound.h"

namespace engine {
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// The refund screen "GuiRefundUser": one row per receipt (the car, what was returned, the coins
/// for it) and the silver and gold totals, which it pays into the coin store when it is filled.
/// Its button and the back key close it.
class GuiRefundUser : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GuiRefundUser>& type);

    /// Adds a row per receipt under `_scroll`, shows the totals and pays them: silver, then gold,
    /// through `MyStore::GiveCoins`.
    void SetValues(const std::vector<UserRefound::RefundReceipt>& receipts);
    /// Closes the screen.
    void AcceptButton();
    /// True while a refund screen is open (the menu's entry popups wait for it).
    static bool IsOpen();
    /// A receipt's description: the customisations text with the count, the car text, or both.
    static std::string Description(const UserRefound::RefundReceipt& receipt);

    engine::Ref<engine::RectTransform> _scroll;
    engine::TemplateRef _elementRefund;
    engine::Ref<engine::Text> _textSilver;
    engine::Ref<engine::Text> _textGold;

protected:
    void Start() override;
    void Update() override;

private:
    bool _closed = false;
};
