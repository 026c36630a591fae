#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class TypeBuilder;

class UiImage;
class Sprite;
class Text;

/// A button that shows the chosen option and, when clicked, a list of every option below it; a
/// click on an option chooses it, a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Dropdown>& type);
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<UiImage> captionImage;
    /// Height of one row of the list, in canvas units.
    float itemHeight = 40.0f;
    Color listColor{1, 1, 1, 1};
    Color itemTextColor{0.2f, 0.2f, 0.2f, 1.0f};
    UiEvent<int> onValueChanged;

    int value() const { return _value; }
    /// Chooses option `v` (clamped to the options); listeners hear a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    /// Shows the chosen option in the caption (after changing `options`).
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_blocker); }
    /// The open list's object, for tests and scripts ("Item 2: Red" are its rows), or null.
    GameObject* list() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);

    int _value = 0;
    Ref<GameObject> _blocker;
    Ref<GameObject> _list;
};

}  // namespace engine
