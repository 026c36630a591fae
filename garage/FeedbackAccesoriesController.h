#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "core/CarTypes.h"
#include "garage/FeedbackData.h"
#include "garage/StoreCarData.h"

class IFeedbackButton;

/// The garage's "new" badges: per accessory kind, whether the shown car has an item the player could
/// buy right now (not owned, the balance covers its price) and has not looked at yet, or an upgrade
/// kit whose next level qualifies the same way. The items looked at are kept in the encrypted file
/// "FeedbackAccesories.bin" of the data folder, so a badge once seen stays off.
///
/// The badges refresh when another car is shown (`SetCar`), after every coin grant
/// (`MyStore::GiveCoins`), after purchases and after an item is recorded as seen; every registered
/// `IFeedbackButton` is then told the flags, in registration order.
///
/// Static, main thread only.
class FeedbackAccesoriesController {
public:
    /// Bit flags, one per kind.
    enum class FlaggedAccesories : int { none = 0, paint = 1, spoiler = 2, exhaust = 4, wheel = 8, upgradeKit = 16 };
    /// The kit flag of items that are not upgrade kits.
    static constexpr eUpgradeIndex NoUpgrades = static_cast<eUpgradeIndex>(0);
    /// The file's name in the data folder.
    static constexpr const char* kFileName = "FeedbackAccesories.bin";

    /// Start-up: loads the seen items (a missing, empty or unreadable file starts an empty set).
    static void InitFeedbackSettings();
    /// True when the file held a usable record set. A missing or empty file is replaced by an empty
    /// one; a file that cannot be decrypted or read is set aside as "<name>.bad" (its last good copy
    /// is used when there is one) and the set starts empty.
    static bool LoadFile();
    /// Writes the seen items; with `initialize` (or when the file is missing) the set starts empty.
    static void SaveFile(bool initialize);

    /// The car on show: its customisation items and upgrade kits as the store knows them. Recomputes
    /// the flags.
    static void SetCar(const StoreCarData& car);
    /// The car on show by type, read from the coin store's catalogue; a car the catalogue lacks
    /// shows no badge.
    static void SetCar(eCar car);
    /// Recomputes the flags of the shown car and tells the buttons. Before any car was shown, and
    /// for a car the player does not own, every flag is off.
    static void SetAccesoriesFeedback();
    /// True when the shown car's record holds that item: by kit flag for upgrade kits, by key for
    /// every other kind.
    static bool IsFeedbackPressed(eAccesory kind, int key, eUpgradeIndex kit);
    /// Records the item as seen for the shown car, refreshes the badges and writes the file; false
    /// (nothing written) when it was already recorded or no car is shown.
    static bool SetFeedbackEntry(eAccesory kind, int key, eUpgradeIndex kit);
    /// Tells every registered button the current flags, in registration order.
    static void UpdateFeedbackState();

    /// Registers a button once (the same object twice stays one entry).
    static void AddListener(IFeedbackButton* button);
    /// Unregisters a button; nothing when it is not registered.
    static void RemoveListener(IFeedbackButton* button);

    static FlaggedAccesories Flags();
    /// True when `flags` holds `kind`'s bit.
    static bool Has(FlaggedAccesories flags, FlaggedAccesories kind);
    /// The flag of an accessory kind (`none` for `none`).
    static FlaggedAccesories FlagOf(eAccesory kind);
    static const FeedbackData& Data();
    static std::optional<eCar> ShownCar();
    static std::size_t ListenerCount();
    static std::filesystem::path Path();
    /// Forgets the seen items, the shown car, the flags and the buttons (a new process, for tests).
    static void Unload();
};

/// Flags combine with | and test with &.
constexpr FeedbackAccesoriesController::FlaggedAccesories operator|(FeedbackAccesoriesController::FlaggedAccesories a,
                                                                    FeedbackAccesoriesController::FlaggedAccesories b) {
    return static_cast<FeedbackAccesoriesController::FlaggedAccesories>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FeedbackAccesoriesController::FlaggedAccesories operator&(FeedbackAccesoriesController::FlaggedAccesories a,
                                                                    FeedbackAccesoriesController::FlaggedAccesories b) {
    return static_cast<FeedbackAccesoriesController::FlaggedAccesories>(static_cast<int>(a) & static_cast<int>(b));
}
