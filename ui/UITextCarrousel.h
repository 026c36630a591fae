#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// A marquee for a canvas text too wide for its box (a player's name): after a pause the text
/// slides out to the left while a copy (`_auxRect`, a sibling with the same rectangle, under a
/// mask) slides in from the right; the two swap roles and the loop idles `_timeIdle` seconds
/// before the next pass. A text that fits never moves (and, with `_centerOnFit`, is centred).
/// Real time throughout, so it runs in the pause screen too.
///
/// The text follows the copy at a fixed distance rather than being parented under it: canvas
/// rectangles are placed from their anchors, so a parent swap would move them.
class UITextCarrousel : public engine::Component {
public:
    /// The wait before the first pass, in real seconds.
    static constexpr float kFirstWait = 2.0f;

    static void Reflect(engine::TypeBuilder<UITextCarrousel>& type);

    /// Shows `text` in both copies, puts the copy back and measures again at once (no wait).
    void UpdateCarrouselText(const std::string& text);
    /// True while the marquee runs.
    bool scrolling() const { return _init; }
    /// The text element currently in front (the roles swap after each pass).
    engine::Text* shownText() const { return _text.Get(); }

    engine::Ref<engine::Text> _auxRect;
    float _speed = 0.05f;
    float _offset = 1.0f;
    float _timeIdle = 3.0f;
    bool _centerOnFit = false;
    bool _updateSizeCheck = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckSize(float wait);
    engine::Routine Marquee(float wait);
    static void SetX(engine::Text* text, float x);
    static float X(const engine::Text* text);
    float PreferredWidth() const;

    bool _taken = false;
    engine::Ref<engine::Text> _text;
    glm::vec2 _initialPosition{0.0f};
    std::string _initialText;
    bool _init = false;
    bool _disabled = false;
    engine::RoutineHandle _routine;
};
