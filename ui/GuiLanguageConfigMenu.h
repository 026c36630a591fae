#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/eLanguage.h"
#include "engine/core/Ref.h"
#include "ui/ConfigSubmenuBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class LanguageConfigItem;

/// The language submenu: a grid of the 17 languages by their own names; a tap sets the language
/// at once and tells the owner, which re-applies its texts.
class GuiLanguageConfigMenu : public ConfigSubmenuBase {
public:
    using LanguageChangeDelegate = std::function<void()>;

    static void Reflect(engine::TypeBuilder<GuiLanguageConfigMenu>& type);

    /// Where the grid's entries go and the content's size, for `count` entries of `itemSize`.
    struct Grid {
        glm::vec2 contentSize{0.0f};
        std::vector<glm::vec2> positions;  ///< each entry's top-left corner, from the content's top middle
    };
    static Grid Layout(int count, int columns, glm::vec2 itemSize, float offset);
    /// The language's own name ("Español"); empty for a value outside the languages.
    static std::string GetLanguageText(eLanguage language);

    LanguageChangeDelegate OnLanguageChange;
    /// The entry copied for every language (kept hidden).
    engine::Ref<LanguageConfigItem> _itemLanguage;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Text> _textCurrentLang;
    int _columns = 3;
    float _offset = 10.0f;

    const std::vector<engine::Ref<LanguageConfigItem>>& Items() const { return _arrayItems; }
    void OnLanguageSelected(LanguageConfigItem& item);

protected:
    void Start() override;

private:
    void ShowCurrent(eLanguage language);

    std::vector<engine::Ref<LanguageConfigItem>> _arrayItems;
    engine::Ref<LanguageConfigItem> _selectedLanguage;
};
