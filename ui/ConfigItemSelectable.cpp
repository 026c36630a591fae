/*
 * Handles a tap on a settings entry and shows its selected state. The list's handler runs first
 * and the entry selects itself last, so even a handler that de-selects the whole list leaves the
 * pressed entry selected.
 */
#include "ui/ConfigItemSelectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "ui/SoundManager.h"

void ConfigItemSelectable::Reflect(engine::TypeBuilder<ConfigItemSelectable>& type) {
    type.Field("textSelection", &ConfigItemSelectable::textSelection)
        .Field("_selectedBg", &ConfigItemSelectable::_selectedBg)
        .Field("_enableColor", &ConfigItemSelectable::_enableColor)
        .Field("_disableColor", &ConfigItemSelectable::_disableColor)
        .Field("_textTint", &ConfigItemSelectable::_textTint)
        .Method("OnButtonPressed", &ConfigItemSelectable::OnButtonPressed);
}

void ConfigItemSelectable::Awake() {
    if (!textSelection) textSelection = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void ConfigItemSelectable::OnButtonPressed() {
    // The handler may replace the list (a language change re-applies the labels): keep this entry.
    engine::Ref<ConfigItemSelectable> self(this);
    if (OnPressButtonBase) OnPressButtonBase(*this);
    // An entry destroyed by its own handler stops here, before the sound and before `SetEnabled`
    // would touch its members.
    if (!self) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayDefaultButtonSound();
    SetEnabled(true);
}

void ConfigItemSelectable::SetEnabled(bool enabled) {
    _selected = enabled;
    if (engine::GameObject* bg = _selectedBg.Get()) bg->SetActive(enabled);
    // Background and label are both optional; the selected flag changes without them. The label
    // keeps its own colour unless `_textTint` is set.
    if (engine::Text* label = textSelection.Get(); label && _textTint) label->color = enabled ? _enableColor : _disableColor;
}
