#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ILanguageSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GameLanguages.h"
#include "ui/Language.h"

/// Texts by key in the interface language. Every language resource is parsed once at start-up;
/// a lookup is then two map lookups. There is no fallback language: a key missing in the current
/// language is the empty text, so a hole in a translation shows as a hole, not as English.
///
/// A scene component on an object that lives for the whole process; the first one created
/// registers itself as `Instance` and as the settings facade's language source.
class LanguageManager : public engine::Component, public ILanguageSource {
public:
    /// Gives the device's language code (the platform layer's answer).
    using DeviceLanguageSource = std::function<std::string()>;

    /// A manager over the game's 17 languages.
    LanguageManager();
    explicit LanguageManager(std::vector<Language> languages);
    ~LanguageManager() override;

    /// Fields templates may set: `defaultLanguage` and `currentLanguageKey` (the language table
    /// itself is the game's, `DefaultLanguages`).
    static void Reflect(engine::TypeBuilder<LanguageManager>& type);

    /// The registered manager; when none is registered (or it was destroyed), the first one found
    /// in the loaded scenes becomes it. Null when no manager exists.
    static LanguageManager* Instance();

    /// The game's language table: one row per language, its ISO 639-1 code and its resource.
    static std::vector<Language> DefaultLanguages();

    /// Loads every resource, chooses the language (stored choice, else the device language, else
    /// English), then calls `callback`.
    void Initialize(const std::function<void()>& callback = {});
    /// Parses every language resource of the table; a missing or malformed one is skipped.
    void LoadResources();

    /// The text of `key` in the current language; the empty text when missing or before loading.
    std::string GetValue(std::string_view key) const;

    /// Stores `language` as the player's choice and uses it for every later lookup.
    void SetCurrentLanguage(GameLanguages language);
    /// The language of the stored choice (the default one when the stored code is unknown).
    GameLanguages GetCurrentLanguage() const;
    /// The device language as the platform reports it; an unknown code gives the default language.
    GameLanguages GetNativeDeviceLanguage() const;
    /// The engine's system language, mapped to the game's languages.
    static GameLanguages GetSystemLanguage();

    GameLanguages CodeStringToGameLanguage(std::string_view code) const;
    std::string GameLanguageToCodeString(GameLanguages language) const;
    GameLanguages GetDefaultLanguage() const { return defaultLanguage; }

    static GameLanguages ConvertToGameLanguages(eLanguage language);
    static eLanguage ConvertFromGameLanguages(GameLanguages language);
    /// The enum member's name ("english"), as log lines show it.
    static std::string_view GameLanguageName(GameLanguages language);

    /// Where the platform layer plugs in its device-language answer. Until then the code of
    /// `GetSystemLanguage()` is used, which is what the platform layer answers on a desktop.
    void SetDeviceLanguageSource(DeviceLanguageSource source);
    /// The folder the table's file names are relative to (the engine's assets folder by default).
    void SetResourceFolder(std::filesystem::path folder);

    /// The code used by `GetValue`.
    const std::string& CurrentLanguageCode() const { return currentLanguageCode; }
    bool IsLoaded() const { return _isLoadResources; }
    const std::vector<Language>& Languages() const { return languages; }

    // What the settings facade asks through `ILanguageSource`.
    eLanguage CurrentLanguage() const override;
    void SetCurrentLanguage(eLanguage language) override;
    std::string Text(std::string_view key) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    // Looked up by string_view without building a key string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Texts = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    /// The texts of one language file's bytes; nothing (logged, naming `fileName`) when it is not
    /// XML, is larger than 8 MiB or nests elements deeper than 32 levels.
    static std::optional<Texts> ReadTexts(std::string_view content, std::string_view fileName);

private:
    void Register();
    void Unregister();

    std::vector<Language> languages;
    GameLanguages defaultLanguage = GameLanguages::english;
    std::string currentLanguageKey = "currentLanguage";
    std::unordered_map<std::string, Texts, KeyHash, std::equal_to<>> traductions;
    std::string currentLanguageCode;
    bool _isLoadResources = false;

    std::filesystem::path _resourceFolder;
    DeviceLanguageSource _deviceLanguage;
};
