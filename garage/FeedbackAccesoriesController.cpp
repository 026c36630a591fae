/*
 * Decides which kinds of accessory deserve a "something new to buy" flag for the shown car, and
 * tells the registered buttons. SetCar stores the car, computes the flags from the store's stock,
 * the balances and the record of items already looked at, then notifies. SetFeedbackEntry adds to
 * that record and runs the same computation again. All state sits in one process-wide State
 * without locking, so calls have to come from one thread. Load the saved record before SetCar,
 * because loading does not recompute the flags.
 */
#include "garage/FeedbackAccesoriesController.h"

#include <algorithm>

#include "core/EncryptedDataFile.h"
#include "core/LevelUpgradeResolve.h"
#include "core/Logger.h"
#include "engine/storage/DataFolder.h"
#include "garage/IFeedbackButton.h"
#include "garage/MyStore.h"

using Flag = FeedbackAccesoriesController::FlaggedAccesories;

namespace {

constexpr const char* kClass = "FeedbackAccesoriesController";

struct State {
    // Not owned: a button has to unregister before it is destroyed.
    std::vector<IFeedbackButton*> buttons;
    Flag flags = Flag::none;
    // A copy of the shown car's catalogue data; while it is empty no flag is raised and no entry
    // can be recorded.
    std::optional<StoreCarData> shown;
    std::optional<FeedbackData> seen;
};

// Never destroyed: buttons unregister from their destructors, which may run at process exit.
State& S() {
    static State* state = new State;
    return *state;
}

FeedbackData& Seen() {
    // Created on first use, so callers get a record even when no file was loaded.
    if (!S().seen) S().seen.emplace();
    return *S().seen;
}

// The pointer leads into a vector, so it is valid only until a car is added to the record.
CarFeedbackData* CarRecord(eCar car) {
    for (CarFeedbackData& record : Seen().data)
        if (record._carType == car) return &record;
    return nullptr;
}

AccesoryFeedbackData* KindRecord(CarFeedbackData& car, eAccesory kind) {
    for (AccesoryFeedbackData& record : car.data)
        if (record._accesoryType == kind) return &record;
    return nullptr;
}

bool Matches(const AccesoryItem& item, eAccesory kind, int key, eUpgradeIndex kit) {
    // Kits are told apart by their upgrade index and their key is ignored; every other kind is
    // told apart by key alone.
    return kind == eAccesory::upgradeKit ? item._upgradeIndex == kit : item.key == key;
}

bool Covers(const MyStore& store, const StorePrice& price) {
    const auto currency = store.FindCurrency(price.Currency());
    // A currency the store does not know counts as not affordable. A balance equal to the price is
    // enough.
    return currency && currency->stock() >= static_cast<float>(price.Price());
}

// An item of `kind` not owned, affordable at its first price and not yet looked at.
bool ItemQualifies(const MyStore& store, eCar car, eAccesory kind, const StoreCarData::Item& item) {
    if (item.prices.empty()) return false;
    const auto product = store.FindAccesory(car, kind, item.key);
    // A stock of zero means not owned; a product the store does not know raises no flag.
    if (!product || product->stock() != 0.0f) return false;
    return Covers(store, item.prices.front()) &&
           !FeedbackAccesoriesController::IsFeedbackPressed(kind, item.key, FeedbackAccesoriesController::NoUpgrades);
}

// A kit below its top level whose next level is not owned, its first price covered, not looked at.
bool KitQualifies(const MyStore& store, eCar car, const StoreCarData::Kit& kit) {
    if (kit.prices.empty()) return false;
    const eUpgradeLevel owned = LevelUpgradeResolve::GetMaxLevel(car, kit.index);
    // Leaving at the top level also keeps the + 1 below from stepping past Level3.
    if (owned >= eUpgradeLevel::Level3) return false;
    const auto next = store.FindUpgradeLevel(car, kit.index, static_cast<eUpgradeLevel>(static_cast<int>(owned) + 1));
    if (!next || next->stock() != 0.0f) return false;
    return Covers(store, kit.prices.front()) &&
           !FeedbackAccesoriesController::IsFeedbackPressed(eAccesory::upgradeKit, 0, kit.index);
}

Flag ComputeFlags() {
    const MyStore* store = MyStore::Instance();
    const std::optional<StoreCarData>& shown = S().shown;
    if (!store || !shown) return Flag::none;
    const auto carProduct = store->FindCar(shown->carType);
    // Accessories are flagged only for a car the player has bought.
    if (!carProduct || !carProduct->IsBought()) return Flag::none;
    Flag flags = Flag::none;
    for (eAccesory kind : {eAccesory::paint, eAccesory::spoiler, eAccesory::exhaust, eAccesory::wheel}) {
        const auto& items = shown->ItemsOf(kind);
        // One qualifying item is enough to flag the whole kind, so looking at one of two new
        // paints leaves the paint flag up.
        if (std::any_of(items.begin(), items.end(),
                        [&](const StoreCarData::Item& item) { return ItemQualifies(*store, shown->carType, kind, item); }))
            flags = flags | FeedbackAccesoriesController::FlagOf(kind);
    }
    if (std::any_of(shown->upgradeKits.begin(), shown->upgradeKits.end(),
                    [&](const StoreCarData::Kit& kit) { return KitQualifies(*store, shown->carType, kit); }))
        flags = flags | Flag::upgradeKit;
    return flags;
}

}  // namespace

void FeedbackAccesoriesController::InitFeedbackSettings() { LoadFile(); }

bool FeedbackAccesoriesController::LoadFile() {
    std::optional<FeedbackData> parsed;
    // The callback tells the loader whether the text is usable, and keeps the parsed result so
    // that it is not parsed twice.
    const auto file = EncryptedDataFile::Load(Path(), kClass, [&](const std::string& text) {
        parsed = FeedbackData::FromJson(text);
        return parsed.has_value();
    });
    if (file.status == EncryptedDataFile::Status::Loaded && parsed) {
        S().seen = std::move(*parsed);
        return true;
    }
    // Missing, empty, or unreadable with no usable copy (already set aside): nothing is seen yet.
    SaveFile(true);
    return false;
}

void FeedbackAccesoriesController::SaveFile(bool initialize) {
    std::error_code ec;
    if (initialize || !std::filesystem::exists(Path(), ec)) S().seen.emplace();
    EncryptedDataFile::Write(Path(), Seen().ToJson(), kClass);
}

void FeedbackAccesoriesController::SetCar(const StoreCarData& car) {
    S().shown = car;
    SetAccesoriesFeedback();
}

void FeedbackAccesoriesController::SetCar(eCar car) {
    const MyStore* store = MyStore::Instance();
    const StoreCarData* data = store ? store->FindCarData(car) : nullptr;
    if (data) {
        SetCar(*data);
        return;
    }
    // A car the catalogue does not know has nothing to buy.
    StoreCarData empty;
    empty.carType = car;
    // Still goes through SetCar, so the previous car's flags are replaced and the buttons are
    // told.
    SetCar(empty);
}

void FeedbackAccesoriesController::SetAccesoriesFeedback() {
    S().flags = ComputeFlags();
    UpdateFeedbackState();
}

// Answers for the shown car only; with no car shown, nothing counts as looked at.
bool FeedbackAccesoriesController::IsFeedbackPressed(eAccesory kind, int key, eUpgradeIndex kit) {
    if (!S().shown) return false;
    CarFeedbackData* car = CarRecord(S().shown->carType);
    AccesoryFeedbackData* record = car ? KindRecord(*car, kind) : nullptr;
    if (!record) return false;
    return std::any_of(record->_accesoryItems.begin(), record->_accesoryItems.end(),
                       [&](const AccesoryItem& item) { return Matches(item, kind, key, kit); });
}

bool FeedbackAccesoriesController::SetFeedbackEntry(eAccesory kind, int key, eUpgradeIndex kit) {
    if (!S().shown) {
        Logger::LogMessage(kClass, "SetFeedbackEntry without a shown car: nothing recorded", logType::warning);
        return false;
    }
    const eCar shown = S().shown->carType;
    CarFeedbackData* car = CarRecord(shown);
    // Adding a car can move the existing records, so the kind is looked up only after this line.
    if (!car) car = &Seen().data.emplace_back(shown);
    AccesoryFeedbackData* record = KindRecord(*car, kind);
    if (!record) {
        // A record just created holds no items, so the duplicate check is needed only for an
        // existing one.
        record = &car->data.emplace_back(kind);
    } else if (std::any_of(record->_accesoryItems.begin(), record->_accesoryItems.end(),
                           [&](const AccesoryItem& item) { return Matches(item, kind, key, kit); })) {
        // Already recorded: the flags cannot change, so there is no recomputation, notification or
        // write.
        return false;
    }
    record->_accesoryItems.emplace_back(key, kit);
    // Has to follow the append: the item now counts as looked at and no longer qualifies when the
    // flags are computed.
    SetAccesoriesFeedback();
    SaveFile(false);
    return true;
}

void FeedbackAccesoriesController::UpdateFeedbackState() {
    // A button may register or unregister others while it is told (a screen closing, a list
    // rebuilt): tell the ones registered now that are still registered when their turn comes.
    const std::vector<IFeedbackButton*> buttons = S().buttons;
    for (IFeedbackButton* button : buttons) {
        if (std::find(S().buttons.begin(), S().buttons.end(), button) == S().buttons.end()) continue;
        // The flags are read afresh for each button, so if one button's reaction changes them, the
        // buttons after it get the new value.
        button->ManageFeedback(S().flags);
    }
}

void FeedbackAccesoriesController::AddListener(IFeedbackButton* button) {
    if (!button) return;
    // A second registration is ignored, so a button is told once per update. A new button is not
    // told the current flags here; it gets them with the next update or by asking Flags.
    if (std::find(S().buttons.begin(), S().buttons.end(), button) == S().buttons.end()) S().buttons.push_back(button);
}

void FeedbackAccesoriesController::RemoveListener(IFeedbackButton* button) {
    auto& buttons = S().buttons;
    // Removing a button that is not registered does nothing, so it may be done twice.
    buttons.erase(std::remove(buttons.begin(), buttons.end(), button), buttons.end());
}

FeedbackAccesoriesController::FlaggedAccesories FeedbackAccesoriesController::Flags() { return S().flags; }

bool FeedbackAccesoriesController::Has(FlaggedAccesories flags, FlaggedAccesories kind) {
    // True when at least one bit is shared; asking for `none` gives false.
    return (flags & kind) != FlaggedAccesories::none;
}

FeedbackAccesoriesController::FlaggedAccesories FeedbackAccesoriesController::FlagOf(eAccesory kind) {
    switch (kind) {
        case eAccesory::paint: return Flag::paint;
        case eAccesory::spoiler: return Flag::spoiler;
        case eAccesory::exhaust: return Flag::exhaust;
        case eAccesory::wheel: return Flag::wheel;
        case eAccesory::upgradeKit: return Flag::upgradeKit;
        case eAccesory::none: return Flag::none;
    }
    return Flag::none;
}

const FeedbackData& FeedbackAccesoriesController::Data() { return Seen(); }

std::optional<eCar> FeedbackAccesoriesController::ShownCar() {
    if (!S().shown) return std::nullopt;
    return S().shown->carType;
}

std::size_t FeedbackAccesoriesController::ListenerCount() { return S().buttons.size(); }

std::filesystem::path FeedbackAccesoriesController::Path() { return engine::DataFolder::File(kFileName); }

// Forgets the shown car, the flags, the record in memory and the registered buttons, which have to
// register again. The file is not touched.
void FeedbackAccesoriesController::Unload() { S() = State{}; }

