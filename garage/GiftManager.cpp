/*
 * Keeps the gift markers of accessories in one flat list for all cars and translates between that
 * list and the text stored per car. Loading replaces one car's markers, while adding and plain
 * deleting touch only the held list. `DeleteGiftInPreferences` is the one method here that writes
 * the stored text.
 */
#include "garage/GiftManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

std::string GiftsKey(eCar car) { return fmt::format("R{:02d}", static_cast<int>(car)); }

// Kind 2 with key 7 gives "207#" and with key 123 gives "2123#"; the width is a minimum, so "#" is
// what ends the key.
std::string EntryText(eAccesory kind, int key) { return fmt::format("{}{:02d}#", static_cast<int>(kind), key); }

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

GiftManager& GiftManager::Instance() {
    static GiftManager manager;
    return manager;
}

void GiftManager::GetGiftsFromPreferences(eCar car) {
    std::erase_if(_lista, [car](const sGift& g) { return g.Car == car; });
    const std::string list = Configuration::Instance().getGiftsForCar(car);
    std::size_t start = 0;
    // The bound includes size() on purpose: "207#" yields "207", then an empty piece at position 4
    // that the length test drops, and the loop ends with start at 5.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find('#', start), list.size());
        const std::string piece = list.substr(start, end - start);
        start = end + 1;
        // A stored text is outside input: a piece too short or not made of digits marks nothing.
        if (piece.size() < 3 || !AllDigits(piece) || piece.size() > 9) continue;
        const int kind = piece[0] - '0';
        if (kind > static_cast<int>(eAccesory::none)) continue;
        // At most nine digits get this far, so the key has at most eight and std::stoi cannot
        // overflow.
        _lista.push_back({car, static_cast<eAccesory>(kind), std::stoi(piece.substr(1))});
    }
}

// Duplicates are not filtered, so after one `Delete` an item added twice still exists.
void GiftManager::AddAccesory(eCar car, eAccesory kind, int key) { _lista.push_back({car, kind, key}); }

bool GiftManager::Exist(eCar car, eAccesory kind, int key) const {
    return std::find(_lista.begin(), _lista.end(), sGift{car, kind, key}) != _lista.end();
}

bool GiftManager::isGiftFromCategory(eCar car, eAccesory kind) const {
    return std::any_of(_lista.begin(), _lista.end(), [&](const sGift& g) { return g.Car == car && g.Accesory == kind; });
}

bool GiftManager::isGift(eCar car) const {
    return std::any_of(_lista.begin(), _lista.end(), [&](const sGift& g) { return g.Car == car; });
}

void GiftManager::Delete(eCar car, eAccesory kind, int key) {
    const auto it = std::find(_lista.begin(), _lista.end(), sGift{car, kind, key});
    if (it != _lista.end()) _lista.erase(it);
}

void GiftManager::DeleteGiftInPreferences(eCar car, eAccesory kind, int key) {
    std::string list = Configuration::Instance().getGiftsForCar(car);
    const std::string entry = EntryText(kind, key);
    for (std::size_t at = list.find(entry); at != std::string::npos; at = list.find(entry)) list.erase(at, entry.size());
    engine::PlayerPrefs::SetString(GiftsKey(car), list);
    Delete(car, kind, key);
}
