/*
 * Shows the chosen option in a caption and opens a list of the options on demand. Show builds the
 * popup anew each time, as a blocker over the root canvas with the list and its rows beneath it,
 * and Hide takes the blocker away with everything under it. The _blocker reference doubles as the
 * open flag, so a second Show or Hide does nothing. Value changes go through Set, which clamps,
 * refreshes the caption and only then tells listeners.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Brings a value that no longer fits the options back into range and fills the caption,
    // without notifying.
    Set(_value, false);
}

void Dropdown::OnDisable() {
    // The popup hangs under the root canvas, not under this object, so it would stay on screen if
    // it were not closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; without options the value is 0.
    const int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != _value;
    _value = clamped;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // Clamped again because `options` is public and may have shrunk since the value was set.
    const OptionData* o = options.empty() ? nullptr : &options[static_cast<std::size_t>(std::clamp(_value, 0, static_cast<int>(options.size()) - 1))];
    if (Text* t = captionText.Get()) t->text = o ? o->text : std::string();
    if (UiImage* i = captionImage.Get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* self = GetComponent<RectTransform>();
    // The blocker has to cover the whole root canvas, so nested canvases are climbed until a root
    // is found.
    Canvas* canvas = self ? self->canvas() : nullptr;
    while (canvas && !canvas->isRootCanvas()) canvas = canvas->transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true);
    if (!canvas) return;

    // A transparent full-canvas blocker in front of everything takes the click that closes the list.
    GameObject* blocker = GameObject::Create("Blocker", canvas->transform());
    RectTransform* brt = RectTransform::Of(blocker);
    brt->Stretch();
    blocker->AddComponent<UiImage>()->color = Color::Clear();
    Button* close = blocker->AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    // The listeners capture a Ref instead of `this`, so a click that arrives after the dropdown is
    // destroyed finds null and does nothing.
    Ref<Dropdown> me(this);
    close->onClick.AddListener([me] {
        if (Dropdown* d = me.Get()) d->Hide();
    });
    _blocker = blocker;

    // The list, under the blocker so its rows are hit first, right below this element.
    GameObject* list = GameObject::Create("Dropdown List", blocker->transform());
    RectTransform* lrt = RectTransform::Of(list);
    const UiRect r = self->canvasRect();
    const RectTransform* root = canvas->rectTransform();
    const glm::vec2 rootMin = root->canvasRect().min();
    lrt->anchorMin = lrt->anchorMax = glm::vec2(0.0f);
    lrt->pivot = glm::vec2(0.0f, 1.0f);
    // Anchored to the canvas's lower left with its pivot at the top left, the list hangs from this
    // element's lower left corner. Subtracting rootMin turns canvas coordinates into an offset
    // from that anchor.
    lrt->anchoredPosition = glm::vec2(r.x, r.y) - rootMin;
    lrt->sizeDelta = glm::vec2(r.width, itemHeight * static_cast<float>(options.size()));
    list->AddComponent<UiImage>()->color = listColor;
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // The rows fill the list's width and share its height, so three options at itemHeight 40 make
    // a list of 120 with rows of 40.
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = layout->childForceExpandHeight = true;
    _list = list;

    const int fontSize = captionText ? captionText->fontSize : 14;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create(fmt::format("Item {}: {}", i, options[i].text), list->transform());
        RectTransform::Of(item);
        UiImage* background = item->AddComponent<UiImage>();
        background->color = static_cast<int>(i) == _value ? Color{0.9f, 0.9f, 0.9f, 1.0f} : listColor;
        Button* b = item->AddComponent<Button>();
        const int index = static_cast<int>(i);
        b->onClick.AddListener([me, index] {
            if (Dropdown* d = me.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
        GameObject* label = GameObject::Create("Item Label", item->transform());
        RectTransform::Of(label)->Stretch();
        Text* t = label->AddComponent<Text>();
        t->text = options[i].text;
        t->fontSize = fontSize;
        t->color = itemTextColor;
        t->alignment = TextAnchor::MiddleCenter;
        t->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    if (GameObject* b = _blocker.Get()) {
        // Off at once so the same frame's hit tests no longer see it; gone at the frame's end.
        b->SetActive(false);
        Object::Destroy(b);
    }
    // Destruction is deferred, so the references are cleared now; IsExpanded turns false at once
    // and Show can build a new list in the same frame.
    _blocker.Reset();
    _list.Reset();
}

}  // namespace engine
