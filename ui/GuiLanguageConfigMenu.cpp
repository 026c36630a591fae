/*
 * Builds the language grid once in Start: Layout computes the positions, the hidden prototype is
 * cloned for each language, and the current language is marked and scrolled to. Later taps arrive
 * in OnLanguageSelected, which switches the other entries off, stores the choice, rewrites the
 * label and then notifies the owner. The entries stay in eLanguage order, so an enum value also
 * serves as an index into them.
 */
#include "ui/GuiLanguageConfigMenu.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/LanguageConfigItem.h"
#include "ui/LanguageManager.h"

namespace {

// Relies on the enum counting up from 0 with Max last; the name table, the grid and the entry list
// all take their size from it.
constexpr int kLanguages = static_cast<int>(eLanguage::Max);

// The title is looked up on every call, so after a switch it appears in the new language. Without
// a LanguageManager the title is empty and the label starts with the colon.
std::string CurrentLabel(eLanguage language) {
    const LanguageManager* texts = LanguageManager::Instance();
    const std::string title = texts != nullptr ? texts->GetValue("lbl_current_language") : std::string();
    return title + ": <color=#FECE00>" + GuiLanguageConfigMenu::GetLanguageText(language) + "</color>";
}

}  // namespace

void GuiLanguageConfigMenu::Reflect(engine::TypeBuilder<GuiLanguageConfigMenu>& type) {
    type.Inherit<ConfigSubmenuBase>()
        .Field("_itemLanguage", &GuiLanguageConfigMenu::_itemLanguage)
        .Field("_content", &GuiLanguageConfigMenu::_content)
        .Field("_scroll", &GuiLanguageConfigMenu::_scroll)
        .Field("_textCurrentLang", &GuiLanguageConfigMenu::_textCurrentLang)
        .Field("_columns", &GuiLanguageConfigMenu::_columns)
        .Field("_offset", &GuiLanguageConfigMenu::_offset);
}

std::string GuiLanguageConfigMenu::GetLanguageText(eLanguage language) {
    // Must follow the order of eLanguage. A surplus name fails to compile, but a missing one
    // leaves a null pointer that must not be turned into a string.
    static const std::array<const char*, kLanguages> names{
        "English", "Español", "Portugês", "РУССКИЙ", "Italiano", "Français",         "Deutsch", "العَرَبِيَّة", "繁體中文",
        "Dutch",   "हिन्दी",  "Bahasa Indonesia", "日本語",  "한국어",   "Polski", "ไทย",      "Türkçe"};
    const int index = static_cast<int>(language);
    return index >= 0 && index < kLanguages ? names[static_cast<std::size_t>(index)] : std::string();
}

GuiLanguageConfigMenu::Grid GuiLanguageConfigMenu::Layout(int count, int columns, glm::vec2 itemSize, float offset) {
    Grid grid;
    const float w = itemSize.x, h = itemSize.y;
    // Whole rows before the last one: 17 languages in 3 columns give 5, and the height below adds
    // one more. With 200 by 60 entries and offset 10 the content is 620 wide and 6 * 60 + 5 * 10 =
    // 410 high.
    const int rows = columns > 0 ? kLanguages / columns : 0;
    const float width = w * static_cast<float>(columns) + offset * static_cast<float>(columns - 1);
    grid.contentSize = {width, static_cast<float>(rows + 1) * h + offset * static_cast<float>(rows)};
    float x = -width / 2.0f, y = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Wraps once the next entry would start past the right side. At width 620 the columns
        // start at -310, -100 and 110; the next x is 320, so the entry goes to -310 one row lower,
        // at y -70.
        if (x + offset >= width / 2.0f) {
            x = -width / 2.0f;
            y -= h + offset;
        }
        grid.positions.push_back({x, y});
        x += w + offset;
    }
    return grid;
}

void GuiLanguageConfigMenu::Start() {
    LanguageConfigItem* prototype = _itemLanguage.Get();
    engine::RectTransform* content = _content.Get();
    if (prototype == nullptr || content == nullptr) return;
    // Hidden before cloning, so the prototype itself never shows in the grid; each copy is
    // switched on again below.
    prototype->gameObject()->SetActive(false);
    const auto* itemRect = prototype->GetComponent<engine::RectTransform>();
    const glm::vec2 size = itemRect != nullptr ? itemRect->sizeDelta : glm::vec2(200.0f, 60.0f);
    const Grid grid = Layout(kLanguages, _columns, size, _offset);
    content->sizeDelta = grid.contentSize;
    for (int i = 0; i < kLanguages; ++i) {
        engine::GameObject* copy = engine::Template::Clone(*prototype->gameObject(), content->transform());
        copy->SetName("Language" + std::to_string(i));
        copy->SetActive(true);
        auto* item = copy->GetComponent<LanguageConfigItem>();
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
            // Anchored to the content's top middle with the pivot at the entry's top left, which
            // is the coordinate system Layout uses; other anchors would shift the whole grid.
            rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
            rect->pivot = {0.0f, 1.0f};
            rect->anchoredPosition = grid.positions[static_cast<std::size_t>(i)];
        }
        const auto language = static_cast<eLanguage>(i);
        // The cast depends on the entry passing itself as `pressed`. The callback holds a bare
        // `this`, so the menu must outlive any tap on its entries.
        item->SetValues(language, [this](ConfigItemSelectable& pressed) { OnLanguageSelected(static_cast<LanguageConfigItem&>(pressed)); });
        if (engine::Text* label = item->textSelection.Get()) label->text = GetLanguageText(language);
        _arrayItems.emplace_back(item);
    }
    const LanguageManager* texts = LanguageManager::Instance();
    const eLanguage current =
        texts != nullptr ? LanguageManager::ConvertFromGameLanguages(texts->GetCurrentLanguage()) : eLanguage::En;
    for (const auto& ref : _arrayItems)
        if (LanguageConfigItem* item = ref.Get()) item->SetEnabled(item->_language == current);
    const int index = static_cast<int>(current);
    if (index >= 0 && index < kLanguages) {
        _selectedLanguage = _arrayItems[static_cast<std::size_t>(index)];
        // Scroll so the chosen language stands in view.
        const engine::ScrollRect* scroll = _scroll.Get();
        const engine::RectTransform* viewport = scroll != nullptr ? scroll->viewport.Get() : nullptr;
        const float half = viewport != nullptr ? viewport->rect().height / 2.0f : 0.0f;
        // Moves the content up until the top of the chosen row meets the middle of the viewport.
        // The last language in the default layout lies at y -350; with a viewport 300 high the
        // content moves by 350 - 150 = 200.
        content->anchoredPosition.y += std::abs(grid.positions[static_cast<std::size_t>(index)].y) - half;
    }
    ShowCurrent(current);
}

void GuiLanguageConfigMenu::OnLanguageSelected(LanguageConfigItem& item) {
    // Switches off only the other entries; the pressed one's own state is not changed here.
    for (const auto& ref : _arrayItems)
        if (LanguageConfigItem* other = ref.Get(); other != nullptr && other != &item) other->SetEnabled(false);
    _selectedLanguage = &item;
    // The language is set before the label and the callback, because both read texts that depend
    // on it.
    if (LanguageManager* texts = LanguageManager::Instance())
        texts->SetCurrentLanguage(LanguageManager::ConvertToGameLanguages(item._language));
    ShowCurrent(item._language);
    if (OnLanguageChange) OnLanguageChange();
}

void GuiLanguageConfigMenu::ShowCurrent(eLanguage language) {
    if (engine::Text* label = _textCurrentLang.Get()) label->text = CurrentLabel(language);
}
