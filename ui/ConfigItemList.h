#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/ConfigItemSelectable.h"

/// The rule every settings list follows: a press first runs the list's handler, which de-selects
/// the list's other entries, then the pressed entry selects itself; at the start every entry gets
/// the handler and the one matching the current setting is selected.
class ConfigItemList {
public:
    /// Gives each entry of `list` the handler `pressed` (with the entry's own kind) and selects the
    /// entries for which `current` holds.
    template <class Item, class Pressed, class Current>
    static void Bind(const std::vector<engine::Ref<Item>>& list, Pressed pressed, const Current& current) {
        for (const auto& ref : list) {
            Item* item = ref.Get();
            if (item == nullptr) continue;
            item->OnPressButtonBase = [pressed](ConfigItemSelectable& base) { pressed(static_cast<Item&>(base)); };
            item->SetEnabled(current(*item));
        }
    }
    /// De-selects every entry of `list` but `pressed`.
    template <class Item>
    static void DeselectOthers(const std::vector<engine::Ref<Item>>& list, const ConfigItemSelectable& pressed) {
        for (const auto& ref : list)
            if (Item* item = ref.Get(); item != nullptr && item != &pressed) item->SetEnabled(false);
    }
};
