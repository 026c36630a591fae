/*
 * Eases a mode button between two local positions and keeps its icons and "new missions" badge in
 * step with the player's choices. The slide runs every frame, steered by two flags that callers
 * set: one picks the target, the other freezes the button where it is. The badge depends on a flag
 * in the player preferences, so EnableFeedback and DisableFeedback must build the same key.
 */
#include "missions/ButtonMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/storage/PlayerPrefs.h"
#include "missions/NewMissionsMode.h"
#include "ui/EnableByPlatform.h"

void ButtonMove::Reflect(engine::TypeBuilder<ButtonMove>& type) {
    type.Field("_LayerMask", &ButtonMove::_LayerMask)
        .Field("_xFinishPosition", &ButtonMove::_xFinishPosition)
        .Field("_yFinishPosition", &ButtonMove::_yFinishPosition)
        .Field("_xStartPosition", &ButtonMove::_xStartPosition)
        .Field("_yStartPosition", &ButtonMove::_yStartPosition)
        .Field("_moveInX", &ButtonMove::_moveInX)
        .Field("_moveInY", &ButtonMove::_moveInY)
        .Field("_icoUnselected", &ButtonMove::_icoUnselected)
        .Field("_icoSelected", &ButtonMove::_icoSelected)
        .Field("feedbackModeNew", &ButtonMove::feedbackModeNew);
}

void ButtonMove::Update() {
    if (_isSelected) return;
    engine::Vector3 at = transform()->localPosition();
    // At 0.02 s a frame the button covers 12% of what is left; the cap makes a frame longer than
    // 1/6 s land on the target instead of overshooting it.
    const float step = std::min(engine::Time::deltaTime() * kSlideRate, 1.0f);
    if (_moveInX) at.x += ((_canMove ? _xFinishPosition : _xStartPosition) - at.x) * step;
    if (_moveInY) at.y += ((_canMove ? _yFinishPosition : _yStartPosition) - at.y) * step;
    transform()->SetLocalPosition(at);
}

void ButtonMove::setIsSelected(bool value) {
    _isSelected = value;
    if (_icoSelected) _icoSelected->SetActive(value);
    if (_icoUnselected) _icoUnselected->SetActive(!value);
}

// The key is built from the object's name, so renaming the button makes its mode count as unopened
// again.
std::string ButtonMove::FirstSelectionKey() const { return gameObject()->name() + "ModeFirstSelection"; }

void ButtonMove::EnableFeedback(eMission type, const std::vector<NewMissionsMode>& list, const EnableByPlatform* platform) {
    if (!feedbackModeNew || engine::PlayerPrefs::GetInt(FirstSelectionKey(), 0) == 1) return;
    // Leaving here does not touch the badge, which keeps whatever active state it had.
    if (platform && !platform->MustEnableForPlatform(feedbackModeNew.Get())) return;
    // The marks are looked up by mode, not by index: a list without this mode shows no badge.
    const auto marks = std::find_if(list.begin(), list.end(), [&](const NewMissionsMode& m) { return m._missionType == type; });
    const bool any = marks != list.end() && marks->_missionNumber && !marks->_missionNumber->empty();
    feedbackModeNew->SetActive(any);
}

void ButtonMove::DisableFeedback() {
    // Later openings stop here, so the preference is written once.
    if (engine::PlayerPrefs::GetInt(FirstSelectionKey(), 0) != 0) return;
    engine::PlayerPrefs::SetInt(FirstSelectionKey(), 1);
    if (feedbackModeNew) feedbackModeNew->SetActive(false);
}
