/*
 * Builds one item per car under the scroll view's content, then each frame follows drags, slides
 * the content towards the selected item, lets a slowing strip choose an item and wraps items that
 * left the bounds. A choice sets `_selected` and zeroes `_time`; Update then runs the slide until
 * `_time` reaches `_targetTime`. `_autoSelect` is turned on only by the end of a drag and cleared
 * by the next choice, so a resting strip does not choose again.
 */
#include "garage/menu/ScrollCarousel.h"

#include <algorithm>
#include <cmath>

#include "core/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/menu/ItemCarousel.h"

namespace {

constexpr float kHighlightOutSeconds = 0.2f;
constexpr float kHighlightInSeconds = 0.5f;

// An unset car order reads as an empty one, so callers still get a valid reference.
const std::vector<eCar>& CarOrder() {
    static const std::vector<eCar> none;
    return Common::CarOrder ? *Common::CarOrder : none;
}

// The car before / after `car` in the car order, wrapping at the ends.
eCar Neighbour(eCar car, int step) {
    const auto& order = CarOrder();
    const auto it = std::find(order.begin(), order.end(), car);
    // A car outside the order counts as its own neighbour.
    if (it == order.end() || order.empty()) return car;
    const int n = static_cast<int>(order.size());
    const int i = static_cast<int>(it - order.begin());
    // `%` keeps the sign of its left operand, hence the added n: with 5 cars, index 0 and step -1
    // give -1, then 4, the last car.
    return order[static_cast<std::size_t>(((i + step) % n + n) % n)];
}

}  // namespace

void ScrollCarousel::Reflect(engine::TypeBuilder<ScrollCarousel>& type) {
    type.Inherit<ScrollCarouselHandler>()
        .Field("_targetTime", &ScrollCarousel::_targetTime)
        .Field("_offset", &ScrollCarousel::_offset)
        .Field("_minVelocityToCenter", &ScrollCarousel::_minVelocityToCenter)
        .Method("OnBeginDrag", &ScrollCarousel::OnBeginDrag)
        .Method("OnEndDrag", &ScrollCarousel::OnEndDrag);
}

float ScrollCarousel::ContentX() const {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    const engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? content->anchoredPosition.x : 0.0f;
}

void ScrollCarousel::SetContentX(float x) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr) content->anchoredPosition.x = x;
}

float ScrollCarousel::HorizontalSpeed() const {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? std::abs(scroll->velocity().x) : 0.0f;
}

void ScrollCarousel::InitializeScroll() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const auto& order = CarOrder();
    const int n = static_cast<int>(order.size());
    _width = _offset * static_cast<float>(std::max(n - 1, 0));
    // With 5 cars and an offset of 180, `_width` is 720 and the start -540: the bounds become -540
    // and 540, and the items stand at -540, -360, -180, 0 and 180.
    const float start = -_width / 2.0f - _offset;
    // The strip's centre is 0 in strip units, so its bounds are the points themselves.
    _leftBounds = start;
    _rightBounds = -start;
    auto itemTemplate = _objectTemplate.empty() ? nullptr : engine::Template::Load(_objectTemplate.path);
    float x = start;
    for (eCar car : order) {
        engine::GameObject* object = itemTemplate ? itemTemplate->Instantiate(content->transform())
                                                  : engine::GameObject::Create("ItemCarousel", content->transform());
        auto* item = object->GetComponent<ItemCarouselHandler>();
        if (!item) item = object->AddComponent<ItemCarousel>();
        item->SetLocalX(x);
        // The callbacks are set before InitValues, so one raised from inside it already reaches
        // the strip and can set `_selected`. They hold a plain `this`, so the items must not raise
        // them once the strip is gone.
        item->CenterScroll = [this](ItemCarouselHandler* i) { OnItemCenterScroll(i); };
        item->InitializeCar = [this](ItemCarouselHandler* i) { OnInitializeCar(i); };
        item->ItemOutOfBounds = [this](ItemCarouselHandler* i, engine::TextAnchor side) { OnItemOutOfBounds(i, side); };
        item->InitValues(0.0f, car, _leftBounds, _rightBounds);
        // The game's reach of 1.5 was world units of a canvas scaled far down; in canvas units it
        // would let a slowing strip stop between two cars without choosing either.
        if (auto* canvasItem = dynamic_cast<ItemCarousel*>(item))
            canvasItem->centreReach = std::max(ItemCarousel::kCentreReach, _offset * 0.5f);
        _listCarouselCars.emplace_back(item);
        x += _offset;
    }
}

void ScrollCarousel::Update() {
    // The scroll view tells its drags through its own state; follow its changes.
    if (const engine::ScrollRect* scroll = _scrollRect.Get()) {
        // `_wasDragging` turns the drag state into single events. They are handled first, so the
        // slide and the snap below already work with the new `_time` and `_autoSelect`.
        if (scroll->dragging() && !_wasDragging) OnBeginDrag();
        if (!scroll->dragging() && _wasDragging) OnEndDrag();
        _wasDragging = scroll->dragging();
    }
    // The time is added before the call, so the last step arrives with the full target time and
    // lands on the goal. `_time` starts at 0, which also slides a car selected at creation to the
    // centre.
    if (_time < _targetTime) {
        _time += engine::Time::deltaTime();
        UpdateSelect(_time, _targetTime);
    }
    if (_autoSelect && HorizontalSpeed() < _minVelocityToCenter) {
        for (auto it = _listCarouselCars.rbegin(); it != _listCarouselCars.rend(); ++it)
            if (ItemCarouselHandler* item = it->Get()) item->UpdateState();
    }
    for (const auto& ref : _listCarouselCars)
        if (ItemCarouselHandler* item = ref.Get()) item->CheckBounds();
}

void ScrollCarousel::UpdateSelect(float time, float target) {
    ItemCarouselHandler* selected = _selected.Get();
    if (!selected) return;
    // The content offset that would put the selected item at strip position 0. With the content at
    // -100 and the item at 180 the goal is -280; halfway through the time the content moves to
    // -190. The item moves along with it, so the goal stays the same in the next frame.
    const float goal = ContentX() - selected->StripX();
    const float k = target > 0.0f ? std::clamp(time / target, 0.0f, 1.0f) : 1.0f;
    SetContentX(ContentX() + (goal - ContentX()) * k);
    if (std::abs(ContentX() - goal) < kHighlightReach) FadeHighlight(true, kHighlightInSeconds);
}

void ScrollCarousel::OnItemCenterScroll(ItemCarouselHandler* item) {
    // Several items may be within reach in one pass of Update. The first one clears `_autoSelect`
    // and the rest return here, so OnSelectCar is raised once per snap.
    if (!_autoSelect || HorizontalSpeed() >= _minVelocityToCenter) return;
    _autoSelect = false;
    _selected = item;
    _time = 0.0f;
    // Leftover scroll velocity would work against the slide to the item.
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
    if (OnSelectCar) OnSelectCar(item->Car());
}

void ScrollCarousel::OnInitializeCar(ItemCarouselHandler* item) { _selected = item; }

void ScrollCarousel::SelectCar(int index) {
    if (HorizontalSpeed() >= _minVelocityToCenter) return;
    // The index follows creation order, which wrapping keeps: it changes an item's position, not
    // its place in the list.
    if (index < 0 || index >= static_cast<int>(_listCarouselCars.size())) return;
    ItemCarouselHandler* item = _listCarouselCars[static_cast<std::size_t>(index)].Get();
    if (!item) return;
    _autoSelect = false;
    _time = 0.0f;
    _selected = item;
    FadeHighlight(false, kHighlightOutSeconds);
    if (OnSelectCar) OnSelectCar(item->Car());
}

// Compares positions because, after wrapping, the end of the list need not be the right end of the
// strip.
ItemCarouselHandler* ScrollCarousel::GetLastItemCarousel() const {
    ItemCarouselHandler* best = nullptr;
    for (const auto& ref : _listCarouselCars) {
        ItemCarouselHandler* item = ref.Get();
        if (item && (!best || item->StripX() > best->StripX())) best = item;
    }
    return best;
}

ItemCarouselHandler* ScrollCarousel::GetFirstItemCarousel() const {
    ItemCarouselHandler* best = nullptr;
    for (const auto& ref : _listCarouselCars) {
        ItemCarouselHandler* item = ref.Get();
        if (item && (!best || item->StripX() < best->StripX())) best = item;
    }
    return best;
}

void ScrollCarousel::OnItemOutOfBounds(ItemCarouselHandler* item, engine::TextAnchor side) {
    if (side == engine::TextAnchor::MiddleLeft) {
        ItemCarouselHandler* target = GetLastItemCarousel();
        // The item moves only if its predecessor in the car order is now the last one; otherwise
        // it stays and the next CheckBounds asks again. The ends are found by StripX, but the move
        // uses LocalX, as items are placed inside the moving content: a last item at 180 puts this
        // one at 360.
        if (target && target != item && Neighbour(item->Car(), -1) == target->Car()) item->SetLocalX(target->LocalX() + _offset);
    } else if (side == engine::TextAnchor::MiddleRight) {
        ItemCarouselHandler* target = GetFirstItemCarousel();
        if (target && target != item && Neighbour(item->Car(), +1) == target->Car()) item->SetLocalX(target->LocalX() - _offset);
    }
}

void ScrollCarousel::OnBeginDrag() {
    _autoSelect = false;
    // Ends a running slide, which would otherwise pull the content against the drag.
    _time = _targetTime;
    FadeHighlight(false, kHighlightOutSeconds);
}

void ScrollCarousel::OnEndDrag() { _autoSelect = true; }

// Follows a choice made elsewhere, so OnSelectCar is not raised. A car without an item leaves
// `_selected` null, and UpdateSelect then moves nothing.
void ScrollCarousel::FixSelectedCar(eCar car) {
    ItemCarouselHandler* selected = _selected.Get();
    if (!selected || selected->Car() == car) return;
    _autoSelect = false;
    _time = 0.0f;
    _selected = nullptr;
    for (const auto& ref : _listCarouselCars)
        if (ItemCarouselHandler* item = ref.Get(); item && item->Car() == car) {
            _selected = item;
            break;
        }
    FadeHighlight(false, kHighlightOutSeconds);
}

void ScrollCarousel::FadeHighlight(bool fadeIn, float time) {
    if (ImageSelectorHandler* highlight = _imageSelector.Get()) highlight->SelectionImageFade(fadeIn, time);
}
