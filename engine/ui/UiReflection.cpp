// The interface's table for templates: every element, its editable fields (named as screens
// write them) and the methods buttons can be wired to.
#include "engine/ui/UiReflection.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Each string is the name screens write and each member pointer the field behind it. The two are
// independent: a C++ member can be renamed freely, while changing a string breaks the screens that
// use it.
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// renderMode is an enumeration, so its readable names come from the table registered in
// RegisterUiTypes; a new render mode needs a row there too.
void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder).Field("planeDistance", &Canvas::planeDistance);
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// UiImage, RawImage, Text and Polyline take these two fields over through Inherit<Graphic>, so a
// field added or renamed here changes all four in templates.
void Graphic::Reflect(TypeBuilder<Graphic>& t) { t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

// type and fillMethod have names registered below, but fillOrigin is a plain int whose meaning
// depends on fillMethod: 1 is the right edge for Horizontal, the top for Vertical and the right
// for Radial360.
void UiImage::Reflect(TypeBuilder<UiImage>& t) {
    t.Inherit<Graphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("type", &UiImage::type)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("fillCenter", &UiImage::fillCenter);
}

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Inherit<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

// The two overflow fields use different enumerations: horizontalOverflow knows "Wrap" and
// "Overflow", verticalOverflow "Truncate" and "Overflow". A name from one table is not always
// valid in the other.
void Text::Reflect(TypeBuilder<Text>& t) {
    t.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("language", &Text::language)
        .Field("spriteSheet", &Text::spriteSheet);
}

void Polyline::Reflect(TypeBuilder<Polyline>& t) {
    t.Inherit<Graphic>().Field("points", &Polyline::points).Field("thickness", &Polyline::thickness).Field("closed", &Polyline::closed);
}

void Mask::Reflect(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }

// There is nothing to edit, so the builder stays unused; the component is still registered by name
// in RegisterUiTypes.
void RectMask2D::Reflect(TypeBuilder<RectMask2D>&) {}

// The common part of Button, Toggle, Slider, InputField and Dropdown, which copy it with
// Inherit<Selectable>. Their own names should not clash with these four.
void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

// Press is published as a method besides the onClick field, so one button's event can be wired to
// press another.
void Button::Reflect(TypeBuilder<Button>& t) { t.Inherit<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

// isOn and group are bound to the stored members _isOn and _group, not to a setter. Writing the
// field therefore bypasses whatever SetIsOn does beyond storing the value; events that should go
// through it use the method.
void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Inherit<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

// value points straight at _value, so the binding itself does not check it against minValue,
// maxValue or wholeNumbers. SetValue is the entry for changes made by events.
void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Inherit<Selectable>()
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::_value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

// Inherits no other table, so Selectable's fields such as interactable and colors are not offered
// on a scroll area.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

// These two fields reach the grid directly, and the horizontal and vertical groups in two steps,
// by way of HorizontalOrVerticalLayoutGroup.
void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

// Together with padding and childAlignment from LayoutGroup this makes seven fields, which the
// horizontal and vertical groups take over unchanged.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Inherit<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Inherit<HorizontalOrVerticalLayoutGroup>(); }

// The direction is no field: the constructor fixes it by passing true to the base class, so
// templates choose it by choosing the component.
void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Inherit<HorizontalOrVerticalLayoutGroup>(); }

// Builds on LayoutGroup rather than HorizontalOrVerticalLayoutGroup, which is why it lists a
// spacing of its own and offers none of the childControl and childForceExpand switches.
void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// text is bound to the stored _text, so a value from a template is not checked by this binding
// against characterLimit or contentType.
void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Inherit<Selectable>()
        .Field("text", &InputField::_text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

// As with the slider, value writes the stored _value directly, while Show, Hide and SetValue are
// the calls that events can make.
void Dropdown::Reflect(TypeBuilder<Dropdown>& t) {
    t.Inherit<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::_value)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("SetValue", &Dropdown::SetValue);
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold).Field("mouseHover", &EventSystem::mouseHover);
}

// Works in three stages: names of enumerations, file loaders, then component types. Within the
// last stage the order matters, because a derived type can only copy a base table that is already
// filled.
void RegisterUiTypes() {
    // The numbers must match the enumeration, since AnchorFraction computes with them: LowerCenter
    // is 7, 7 % 3 = 1 gives x = 0.5, and 7 / 3 = 2 gives y = 1 - 1 = 0, the middle of the bottom
    // edge.
    EnumNames::Register<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
                                     {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    EnumNames::Register<Canvas::RenderMode>({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    EnumNames::Register<CanvasScaler::ScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    // UiImage::Type gives its enumerators no explicit values, so they count from 0 in order of
    // declaration. Inserting one before Filled shifts the later values, and this table has to be
    // changed with it; the compiler does not notice a mismatch.
    EnumNames::Register<UiImage::Type>({{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    // Radial360, the default fill method of an image, is the third enumerator and so 2; the same
    // rule about declaration order applies.
    EnumNames::Register<UiImage::FillMethod>({{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    // Bold and Italic take separate bits, and BoldAndItalic is their combination: 1 | 2 = 3. A
    // further style has to keep that in mind.
    EnumNames::Register<Text::FontStyle>({{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    EnumNames::Register<Text::HorizontalWrapMode>({{"Wrap", 0}, {"Overflow", 1}});
    // "Overflow" appears in this table and the one above. Names are registered per enumeration
    // type, so the two entries stay apart.
    EnumNames::Register<Text::VerticalWrapMode>({{"Truncate", 0}, {"Overflow", 1}});
    EnumNames::Register<Selectable::Transition>({{"None", 0}, {"ColorTint", 1}});
    EnumNames::Register<Slider::Direction>({{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    EnumNames::Register<ScrollRect::MovementType>({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    // The low bit tells left from right and the next one upper from lower, so LowerRight is 1 + 2
    // = 3.
    EnumNames::Register<GridLayoutGroup::Corner>({{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    EnumNames::Register<GridLayoutGroup::StartAxis>({{"Horizontal", 0}, {"Vertical", 1}});
    EnumNames::Register<GridLayoutGroup::Constraint>({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    EnumNames::Register<ContentSizeFitter::FitMode>({{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    EnumNames::Register<InputField::ContentType>({{"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2}, {"Alphanumeric", 3},
                                                  {"Name", 4}, {"EmailAddress", 5}, {"Password", 6}, {"Pin", 7}});
    // A failed load returns the null texture together with the message, whatever the cause was. On
    // success the name is the last part of the path with its extension: "icons/coin.png" becomes
    // "coin.png".
    Resources::RegisterLoader<Texture>([](const std::filesystem::path& file, std::string& error) {
        auto texture = Texture::Load(file);
        if (!texture) error = "not a readable PNG or JPEG picture";
        else texture->name = file.filename().string();
        return texture;
    });
    // The return type is spelled out because one branch returns nullptr and the other a sheet;
    // without it the compiler could not deduce a single type for the lambda.
    Resources::RegisterLoader<SpriteSheet>([](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<SpriteSheet> {
        std::ifstream in(file);
        // The last argument turns exceptions off, so bad text yields a discarded value to test
        // for. A file that cannot be opened reads as empty input and ends in the same error.
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded()) {
            error = "not well-formed JSON";
            return nullptr;
        }
        // Well-formed JSON can still be a wrong sheet, so the error string is passed on for
        // FromJson to fill.
        return SpriteSheet::FromJson(document, error);
    });
    // Bases first: their fields are inherited by copying.
    TypeRegistry::Register<Graphic>("Graphic");
    // Has to precede Button, Toggle, Slider, InputField and Dropdown, which inherit its table.
    TypeRegistry::Register<Selectable>("Selectable");
    TypeRegistry::Register<LayoutGroup>("LayoutGroup");
    // Both derived and base: it needs LayoutGroup registered above it, and the horizontal and
    // vertical groups need it registered before them. Moved further up, it would miss padding and
    // childAlignment, and so would they.
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<UiImage>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Polyline>("Polyline");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<RectMask2D>("RectMask2D");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<InputField>("InputField");
    TypeRegistry::Register<Dropdown>("Dropdown");
    // Lets a scene bring an event system of its own with its own settings; UiSystem only makes a
    // fallback while there is no current one.
    TypeRegistry::Register<EventSystem>("EventSystem");
}

}  // namespace engine
