/*
 * Draws the simulated advert as a dark full-screen canvas with a centred label. Awake builds the
 * overlay once and hides it; Show and Hide then only switch it on and off, reaching it through the
 * two stored references.
 */
#include "platform/AdvertPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Above every screen of the game, so nothing can be pressed through the "advert".
constexpr int kOverlaySortingOrder = 30000;
}  // namespace

void AdvertPanel::Awake() {
    engine::GameObject* overlay = engine::GameObject::Create("AdvertOverlay", transform());
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlaySortingOrder;
    engine::RectTransform::Of(overlay)->Stretch();

    engine::GameObject* back = engine::GameObject::Create("Background", overlay->transform());
    engine::RectTransform::Of(back)->Stretch();
    back->AddComponent<engine::UiImage>()->color = engine::Color{0.05f, 0.05f, 0.08f, 0.96f};

    engine::GameObject* label = engine::GameObject::Create("Label", overlay->transform());
    engine::RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontSize = 48;
    text->color = engine::Color::White();

    _overlay = overlay;
    _label = text;
    // Built hidden, so nothing covers the game until Show is called.
    overlay->SetActive(false);
}

void AdvertPanel::Show(std::string_view kind) {
    // Both references are tested, so a call made before Awake has built the overlay changes
    // nothing.
    if (engine::Text* label = _label.Get()) label->text = "ADVERT\n" + std::string(kind);
    if (engine::GameObject* overlay = _overlay.Get()) overlay->SetActive(true);
}

void AdvertPanel::Hide() {
    if (engine::GameObject* overlay = _overlay.Get()) overlay->SetActive(false);
}

bool AdvertPanel::IsShown() const {
    const engine::GameObject* overlay = _overlay.Get();
    return overlay && overlay->activeSelf();
}

std::string_view AdvertPanel::Label() const {
    const engine::Text* label = _label.Get();
    // The view points into the label's own text, so it must be used before the next Show replaces
    // that text.
    return label ? std::string_view(label->text) : std::string_view();
}
