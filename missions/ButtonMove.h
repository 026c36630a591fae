#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/MissionTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class EnableByPlatform;
struct NewMissionsMode;

/// A mode button of the 3D mission menu: it slides out toward its finish position while the finger
/// is on it and back to its start when the finger leaves, shows its selected or unselected icon,
/// and carries the "new missions" badge of its mode until the mode is first opened.
class ButtonMove : public engine::Component {
public:
    /// Share of the remaining distance covered per second (capped at all of it in one frame).
    static constexpr float kSlideRate = 6.0f;

    static void Reflect(engine::TypeBuilder<ButtonMove>& type);

    /// Whether the button heads for its finish position (the finger is on it).
    void setCanMove(bool value) { _canMove = value; }
    bool CanMove() const { return _canMove; }
    /// Selects the button: it stops sliding and shows its selected icon; the reverse when false.
    void setIsSelected(bool value);
    /// Stops or resumes the slide without touching the icons.
    void setStatic(bool value) { _isSelected = value; }
    bool IsSelected() const { return _isSelected; }
    /// Shows the badge when this mode's new-mission marks in `list` hold a number, unless the
    /// player has opened the mode before or `platform` hides the badge here.
    void EnableFeedback(eMission type, const std::vector<NewMissionsMode>& list, const EnableByPlatform* platform);
    /// The mode was opened: the badge goes for good.
    void DisableFeedback();
    /// The stored key of the flag that the mode was opened once.
    std::string FirstSelectionKey() const;

    std::uint32_t _LayerMask = 0xFFFFFFFFu;
    float _xFinishPosition = 0.0f;
    float _yFinishPosition = 0.0f;
    float _xStartPosition = 0.0f;
    float _yStartPosition = 0.0f;
    bool _moveInX = true;
    bool _moveInY = false;
    engine::Ref<engine::GameObject> _icoUnselected;
    engine::Ref<engine::GameObject> _icoSelected;
    engine::Ref<engine::GameObject> feedbackModeNew;

protected:
    void Update() override;

private:
    bool _canMove = false;
    bool _isSelected = false;
};
