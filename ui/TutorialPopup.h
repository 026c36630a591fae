#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

/// A popup of the tutorial overlay: one text, or two texts one above the other, and an optional OK
/// control (hidden until an action is given to it).
class TutorialPopup : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TutorialPopup>& type);

    /// Shows the one-text layout with the language text of `key`.
    void setOneText(std::string_view key);
    /// Shows the two-text layout with the language texts of both keys.
    void setTwoTexts(std::string_view key1, std::string_view key2);
    /// Puts `number` (plain digits) into the first text of the two-text layout (1) or the second.
    void formatText(int textNumber, int number);
    /// Shows the OK control and makes `action` its only handler.
    void setButtonOkDelegate(std::function<void()> action);

    engine::Ref<engine::Text> _textOne;
    engine::Ref<engine::Text> _textTwo1;
    engine::Ref<engine::Text> _textTwo2;
    engine::Ref<engine::GameObject> _btnOk;

protected:
    void Awake() override;
};
