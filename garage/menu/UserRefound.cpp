/*
 * Counts what each unmarked car's withdrawn items are worth and pays it once through the refund
 * screen. LoadReceipts fills two parallel lists, the receipts and the index of the record behind
 * each. CheckRefound counts again, opens the screen, and then takes the items back, pays and sets
 * the marks inside one Batch. The marks in PlayerPrefs are what keeps a car from being paid twice.
 */
#include "garage/menu/UserRefound.h"

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "garage/menu/GuiRefundUser.h"
#include "ui/GuiManager.h"

namespace {

constexpr const char* kClass = "UserRefound";
engine::Ref<UserRefound> g_instance;

// The scene's store with its catalogue loaded: the counting reads its storage.
MyStore* Store() {
    MyStore* store = MyStore::Instance();
    if (store) store->BuildAndLoad();
    return store;
}

// Groups the stored-settings writes of one payment into one transaction.
struct Batch {
    // Tied to scope, so the batch is closed on each way out of the block, an exception included.
    Batch() { engine::PlayerPrefs::BeginBatch(); }
    ~Batch() { engine::PlayerPrefs::EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

UserRefound::RefundReceipt ReceiptOf(const CarRefoundData& data, const CarRefoundData::Total& total) {
    // Gold comes before silver, as in the receipt's constructor; both are plain ints, so a swap
    // would still compile. `at` needs all three keys to be present in the total.
    return {data.carType, data._carRefound, total.at("accesories"), total.at("gold"), total.at("silver")};
}

}  // namespace

void UserRefound::Reflect(engine::TypeBuilder<UserRefound>& type) { type.Field("_refoundData", &UserRefound::_refoundData); }

UserRefound* UserRefound::Instance() { return g_instance.Get(); }

std::string UserRefound::MarkKey(eCar car) { return eCarName(car) + REFOUND_KEY_PREFS; }

void UserRefound::Awake() {
    // A second copy removes its whole object and leaves the registered one in place.
    if (g_instance.Get() && g_instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    DontDestroyOnLoad(gameObject());
}

void UserRefound::Start() {
    if (g_instance.Get() == this) LoadReceipts();
}

void UserRefound::OnDestroy() {
    // A removed copy must not clear the registration of the first one.
    if (g_instance.Get() == this) g_instance.Reset();
}

void UserRefound::LoadReceipts() {
    _receiptList.clear();
    _receiptRecords.clear();
    MyStore* store = Store();
    if (!store) return;
    for (std::size_t i = 0; i < _refoundData.size(); ++i) {
        const CarRefoundData& data = _refoundData[i];
        if (engine::PlayerPrefs::GetInt(MarkKey(data.carType), 0) == 1) continue;
        const CarRefoundData::Total total = data.Refound(*store, CarRefoundData::Mode::Count);
        // Nothing owned: nothing is marked, and the car is counted again at the next start.
        if (IsEmptyReceipt(total)) continue;
        // Both lists grow together, so entry k of one belongs to entry k of the other even when
        // cars were skipped.
        _receiptList.push_back(ReceiptOf(data, total));
        _receiptRecords.push_back(i);
    }
}

bool UserRefound::IsEmptyReceipt(const CarRefoundData::Total& total) {
    for (const auto& [key, value] : total)
        if (value != 0) return false;
    return true;
}

void UserRefound::ResetRefundPrefs() {
    for (const CarRefoundData& data : _refoundData) engine::PlayerPrefs::DeleteKey(MarkKey(data.carType));
    LoadReceipts();
}

bool UserRefound::CheckRefound() {
    // Counted afresh: what the player owns may have changed since the first frame.
    LoadReceipts();
    if (_receiptList.empty()) return false;
    MyStore* store = Store();
    GuiManager* gui = GuiManager::Instance();
    // The screen is opened before anything is taken, so a failure here leaves items, coins and
    // marks as they were.
    engine::GameObject* screen = gui ? gui->AddGui(kScreen) : nullptr;
    GuiRefundUser* refund = screen ? screen->GetComponent<GuiRefundUser>() : nullptr;
    if (!store || !refund) {
        Logger::LogMessage(kClass, "The refund screen could not open; the compensation waits for the next visit",
                           logType::warning);
        return false;
    }
    {
        // The items go back, the coins come in and the cars are marked in one write.
        Batch batch;
        std::vector<RefundReceipt> paid;
        for (std::size_t record : _receiptRecords) {
            const CarRefoundData& data = _refoundData[record];
            // The receipt shown and paid is built from what TakeBack returns, not from the earlier
            // count.
            const CarRefoundData::Total total = data.Refound(*store, CarRefoundData::Mode::TakeBack);
            paid.push_back(ReceiptOf(data, total));
            engine::PlayerPrefs::SetInt(MarkKey(data.carType), 1);
        }
        // Called while the batch is still open, so settings it writes join the same transaction as
        // the marks.
        refund->SetValues(paid);
        engine::PlayerPrefs::SetInt(kAlreadyRefounded, 1);
    }
    // The receipts are paid now; clearing them keeps Receipts() from still listing them.
    _receiptList.clear();
    _receiptRecords.clear();
    return true;
}
