#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class TypeBuilder;

class ToggleGroup;

/// An on/off switch: a click flips it, `graphic` (the check mark) shows while it is on, and
/// `onValueChanged` hears every change made by the player or by `SetIsOn`.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Toggle>& type);
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    /// Changes the state without calling the listeners (restoring saved settings).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
