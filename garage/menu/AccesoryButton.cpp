/*
 * Switches a garage button between its looks by toggling referenced objects, the picture's enabled
 * flag, the lock's alpha and the button's touch flag. Each part is tested for null when used, so a
 * button that lacks one skips just that step.
 */
#include "garage/menu/AccesoryButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void Alpha(engine::UiImage* image, float alpha) {
    if (image) image->color.a = alpha;
}
}  // namespace

void AccesoryButton::Reflect(engine::TypeBuilder<AccesoryButton>& type) {
    type.Field("_active", &AccesoryButton::_active)
        .Field("_inactive", &AccesoryButton::_inactive)
        .Field("_gift", &AccesoryButton::_gift)
        .Field("_unSelectable", &AccesoryButton::_unSelectable);
}

void AccesoryButton::SetTouchable(bool touchable) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = touchable;
}

// Both branches set the same properties, so the result depends on the last call alone and not on
// the state before it. While locked, `active` is ignored.
void AccesoryButton::SetActive(bool active, bool locked) {
    engine::UiImage* lock = _unSelectable.Get();
    if (locked) {
        Show(_active, true);
        Show(_inactive, false);
        if (engine::GameObject* look = _active.Get())
            if (auto* picture = look->GetComponent<engine::UiImage>()) picture->SetEnabled(false);
        Alpha(lock, 0.5f);
    } else {
        if (engine::GameObject* look = _active.Get())
            if (auto* picture = look->GetComponent<engine::UiImage>()) picture->SetEnabled(true);
        Alpha(lock, 1.0f);
        Show(_active, active);
        Show(_inactive, !active);
    }
    SetTouchable(!locked);
}

// The picture and the lock's alpha stay as they were; a later SetActive brings back a look and
// sets touches again.
void AccesoryButton::ActiveAll() {
    Show(_active, false);
    Show(_inactive, false);
    SetTouchable(false);
}

void AccesoryButton::SetGift(bool gift) { Show(_gift, gift); }
