/*
 * Advances two texts along x by the same step each frame and sends one that has passed the
 * measured width back to the recorded start. Start has to find both references, since it takes the
 * width and the starting positions just once; Update works from those records and leaves both
 * texts alone while either reference is empty.
 */
#include "ui/ScrollTextInMask.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void ScrollTextInMask::Reflect(engine::TypeBuilder<ScrollTextInMask>& type) {
    type.Field("TextComponent", &ScrollTextInMask::TextComponent)
        .Field("TextAux", &ScrollTextInMask::TextAux)
        .Field("ScrollSpeed", &ScrollTextInMask::ScrollSpeed);
}
CITYDRIVE_REGISTER_COMPONENT(ScrollTextInMask)

void ScrollTextInMask::Start() {
    engine::Text* text = TextComponent.Get();
    engine::Text* aux = TextAux.Get();
    if (!text || !aux) return;
    StartPosition = aux->rectTransform()->anchoredPosition.x;
    scrollPosition = text->rectTransform()->anchoredPosition.x;
    auxPosition = StartPosition;
    width = text->LayoutInput(0).preferred;
}

void ScrollTextInMask::Update() {
    engine::Text* text = TextComponent.Get();
    engine::Text* aux = TextAux.Get();
    if (!text || !aux) return;
    // One text at most goes back per frame. With a width of 200 and a start of -200, a text at 203
    // is placed at -200, so the extra 3 units are dropped.
    if (scrollPosition > width) scrollPosition = StartPosition;
    else if (auxPosition > width) auxPosition = StartPosition;
    text->rectTransform()->anchoredPosition.x = scrollPosition;
    aux->rectTransform()->anchoredPosition.x = auxPosition;
    scrollPosition += ScrollSpeed * engine::Time::deltaTime();
    auxPosition += ScrollSpeed * engine::Time::deltaTime();
}
