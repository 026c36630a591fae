#pragma once
#include <string>
#include <vector>

#include "core/CarTypes.h"
#include "engine/core/Component.h"
#include "garage/menu/CarRefoundData.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Coin compensation for items withdrawn from the game: for each car of `_refoundData` not yet
/// compensated, whatever the player owns of its withdrawn items is returned at its coin value,
/// through the refund screen "GuiRefundUser" (the car-selection menu asks for it when it opens).
///
/// Nothing is taken back before it is paid: the receipts are counted at start, and the taking
/// back, the payment and each car's "values_refounded" mark are written together, all or none, when
/// the screen opens. A process that ends before that simply counts again at its next start.
///
/// A scene component kept across scenes; the first one registers, later copies remove their object.
class UserRefound : public engine::Component {
public:
    /// One car's compensation.
    struct RefundReceipt {
        eCar CarType = eCar::carGolf;
        bool CarRefounded = false;
        int accesoriesRefounded = 0;
        int goldCoins = 0;
        int silverCoins = 0;

        RefundReceipt() = default;
        RefundReceipt(eCar car, bool carRefounded, int accesories, int gold, int silver)
            : CarType(car), CarRefounded(carRefounded), accesoriesRefounded(accesories), goldCoins(gold), silverCoins(silver) {}
        bool operator==(const RefundReceipt&) const = default;
    };

    /// Suffix of each car's mark: car member name + this ("carGolfvalues_refounded").
    static constexpr const char* REFOUND_KEY_PREFS = "values_refounded";
    /// Set once a refund screen has been shown and paid.
    static constexpr const char* kAlreadyRefounded = "already_refounded";
    static constexpr const char* kScreen = "GuiRefundUser";

    static void Reflect(engine::TypeBuilder<UserRefound>& type);
    /// The registered component, or null.
    static UserRefound* Instance();

    /// Counts the receipts: one per car of `_refoundData` without its mark whose total is not all
    /// zeros. Changes nothing.
    void LoadReceipts();
    static bool IsEmptyReceipt(const CarRefoundData::Total& total);
    /// Deletes every car's mark, then counts again.
    void ResetRefundPrefs();
    /// Opens the refund screen and pays the receipts, once; true when it did. Nothing to pay, or a
    /// screen that cannot open, changes nothing.
    bool CheckRefound();

    const std::vector<RefundReceipt>& Receipts() const { return _receiptList; }
    /// The stored mark of a car.
    static std::string MarkKey(eCar car);

    /// The withdrawn cars and items (the game's data).
    std::vector<CarRefoundData> _refoundData;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<RefundReceipt> _receiptList;
    std::vector<std::size_t> _receiptRecords;  // the record of `_refoundData` behind each receipt
};
