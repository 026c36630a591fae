#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarTypes.h"
#include "core/CarInformationList.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class AudioClip;
class Random;
class Font;
class Template;
class Texture;
template <class T> class TypeBuilder;
}  // namespace engine

/// The registry of templates and assets that components look up at run time instead of holding their
/// own references: car models by `eCar`, screens by name, pedestrians, garage and achievement
/// pictures, fonts and a few shared effects. Its content is scene data (the fields below, filled from
/// the persistent start-up object's document); the game only reads it, except for the car order it
/// publishes to `Common::CarOrder` when it first runs.
///
/// Persistent singleton: the first one registers, a later one stays unregistered. Name comparisons
/// are exact and case-sensitive. Main thread only.
class PrefabsList : public engine::Component {
public:
    using Picture = engine::AssetRef<engine::Texture>;
    using FontRef = engine::AssetRef<engine::Font>;

    static void Reflect(engine::TypeBuilder<PrefabsList>& type);

    /// The registered registry, or null.
    static PrefabsList* Instance();

    /// The screen template whose root object is named `name`; the last one when several are;
    /// null when none is.
    std::shared_ptr<const engine::Template> getGui(std::string_view name);
    /// The first car template whose CarController is of `type`; null when none is.
    std::shared_ptr<const engine::Template> getCar(eCar type);
    const std::vector<engine::TemplateRef>& getAllCars() const { return Cars; }
    /// The display name and picture of every car of the registry, in the order of `Cars`, built from
    /// the car templates on first use (a car's `_carName`, else its enumeration name; no rendered
    /// pictures exist yet, so `_render` is empty). Templates without a readable car type are left out.
    const CarInformationList& InfoCars();
    /// Forgets the built list, so the next InfoCars reads the templates again (after editing `Cars`).
    void ResetInfoCars() { infoCars.reset(); }
    /// A uniformly random pedestrian template; empty when there are none.
    engine::TemplateRef getRandomPeople() const;
    /// The same, drawn from `source`.
    engine::TemplateRef getRandomPeople(engine::Random& source) const;

    /// The first garage picture named `name` (its file name without extension); empty when none is.
    Picture GetAccesoryImage(std::string_view name) const;
    /// The first achievement picture named `name`; empty when none is.
    Picture GetAchievementImage(std::string_view name) const;
    void ClearAccesoryImages() { _AccesoryImages.clear(); }
    void AddAccesoryImages(Picture picture) { _AccesoryImages.push_back(std::move(picture)); }

    const std::string& AccesoryImagesPath() const { return _AccesoryImagesPath; }
    void SetAccesoryImagesPath(std::string path) { _AccesoryImagesPath = std::move(path); }
    const std::string& AchievementsImagesPath() const { return _AchievementsImagesPath; }
    void SetAchievementsImagesPath(std::string path) { _AchievementsImagesPath = std::move(path); }

    const FontRef& NormalFont() const { return _NormalFont; }
    void SetNormalFont(FontRef font) { _NormalFont = std::move(font); }
    const FontRef& RussianFont() const { return _RussianFont; }
    void SetRussianFont(FontRef font) { _RussianFont = std::move(font); }
    const FontRef& NotoFont() const { return _NotoFont; }
    void SetNotoFont(FontRef font) { _NotoFont = std::move(font); }
    const FontRef& NormalFontDefaultSet() const { return _NormalFontDefaultSet; }
    void SetNormalFontDefaultSet(FontRef font) { _NormalFontDefaultSet = std::move(font); }
    const FontRef& RussianFontDefaultSet() const { return _RussianFontDefaultSet; }
    void SetRussianFontDefaultSet(FontRef font) { _RussianFontDefaultSet = std::move(font); }
    const FontRef& ThaiFontDefaultSet() const { return _ThainFontDefaultSet; }
    void SetThaiFontDefaultSet(FontRef font) { _ThainFontDefaultSet = std::move(font); }
    const FontRef& NotoFontDefaultSet() const { return _NotoFontDefaultSet; }
    void SetNotoFontDefaultSet(FontRef font) { _NotoFontDefaultSet = std::move(font); }

    const engine::TemplateRef& SkidMarks() const { return _skidMarks; }
    const engine::TemplateRef& CarShadow() const { return _carShadow; }
    const engine::TemplateRef& RaceOpponentArrow() const { return _RaceOpponentArrow; }
    const engine::AssetRef<engine::AudioClip>& TouchSFX() const { return _touchSFX; }
    void SetTouchSFX(engine::AssetRef<engine::AudioClip> clip) { _touchSFX = std::move(clip); }

    /// The car type a car template declares (its CarController's `_carType`), read from the
    /// document without building it; nothing when the template has no readable type.
    static std::optional<eCar> CarTypeOf(const engine::Template& carTemplate);

    // Scene data.
    std::vector<engine::TemplateRef> Cars;
    std::vector<eCar> CarsOrder;
    std::vector<engine::TemplateRef> Gui;
    std::vector<engine::TemplateRef> _Peoples;
    /// The canvas font of the interface texts.
    FontRef RobotoFont;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Picture> _AccesoryImages;
    std::string _AccesoryImagesPath;
    std::vector<Picture> _achievementsImages;
    std::string _AchievementsImagesPath;
    FontRef _NormalFont, _RussianFont, _NotoFont;
    FontRef _NormalFontDefaultSet, _RussianFontDefaultSet, _ThainFontDefaultSet, _NotoFontDefaultSet;
    engine::TemplateRef _skidMarks;
    engine::TemplateRef _carShadow;
    engine::TemplateRef _RaceOpponentArrow;
    engine::AssetRef<engine::AudioClip> _touchSFX;
    bool _published = false;
    std::optional<CarInformationList> infoCars;
};
