#pragma once
#include <string>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine

/// One row of the refund screen: the car's picture and name, what was returned, and the silver and
/// gold paid for it, each behind its coin picture.
class RefundUserElement : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RefundUserElement>& type);

    /// Fills the row: the picture of `car`, the name and description as given; each amount shows
    /// only when above 0, as the coin's sprite and plain digits ("<sprite=0> 2000").
    void SetRefundElement(eCar car, const std::string& name, const std::string& description, int silver, int gold);
    /// "<sprite=N> " and the amount, N the currency's number.
    static std::string CoinText(int currencyNumber, int amount);
    /// Writes `CoinText` into `label` and shows it only when the amount is above 0.
    static void ShowAmount(engine::Text* label, int currencyNumber, int amount);

    engine::Ref<engine::UiImage> _carImage;
    engine::Ref<engine::Text> _carName;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::Text> _silverCoins;
    engine::Ref<engine::Text> _goldCoins;
};
