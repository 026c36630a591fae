#include "ui/LanguageManager.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

LanguageManager* g_instance = nullptr;

void Log(engine::LogLevel level, std::string_view message) {
    std::string line = "LanguageManager - ";
    line += message;
    engine::Log::Write(level, line);
}

// One row per language: the manager's numbering beside the one the rest of the game uses.
struct LanguageRow {
    GameLanguages game;
    eLanguage shared;
    std::string_view name;
    std::string_view code;
};

constexpr std::array<LanguageRow, 17> kRows{{
    {GameLanguages::arabic, eLanguage::Ar, "arabic", "ar"},
    {GameLanguages::chinese, eLanguage::Zh, "chinese", "zh"},
    {GameLanguages::dutch, eLanguage::Nl, "dutch", "nl"},
    {GameLanguages::english, eLanguage::En, "english", "en"},
    {GameLanguages::french, eLanguage::Fr, "french", "fr"},
    {GameLanguages::german, eLanguage::De, "german", "de"},
    {GameLanguages::hindi, eLanguage::Hi, "hindi", "hi"},
    {GameLanguages::indonesian, eLanguage::Id, "indonesian", "id"},
    {GameLanguages::italian, eLanguage::It, "italian", "it"},
    {GameLanguages::japanese, eLanguage::Ja, "japanese", "ja"},
    {GameLanguages::korean, eLanguage::Ko, "korean", "ko"},
    {GameLanguages::polish, eLanguage::Pl, "polish", "pl"},
    {GameLanguages::portuguese, eLanguage::Pt, "portuguese", "pt"},
    {GameLanguages::russian, eLanguage::Ru, "russian", "ru"},
    {GameLanguages::spanish, eLanguage::Es, "spanish", "es"},
    {GameLanguages::thai, eLanguage::Th, "thai", "th"},
    {GameLanguages::turkish, eLanguage::Tr, "turkish", "tr"},
}};

// The text of an element and all its descendants, joined in document order.
void AppendText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

}  // namespace

LanguageManager::LanguageManager() : LanguageManager(DefaultLanguages()) {}

LanguageManager::LanguageManager(std::vector<Language> table)
    : languages(std::move(table)), _resourceFolder(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets") {
    if (g_instance == nullptr) {
        g_instance = this;
        ILanguageSource::Register(this);
    }
}

LanguageManager::~LanguageManager() {
    if (g_instance == this) {
        g_instance = nullptr;
        ILanguageSource::Unregister(this);
    }
}

LanguageManager* LanguageManager::Instance() { return g_instance; }

std::vector<Language> LanguageManager::DefaultLanguages() {
    std::vector<Language> table;
    for (const LanguageRow& row : kRows) {
        table.push_back({row.game, std::string(row.code), "languages/" + std::string(row.code) + ".xml"});
    }
    return table;
}

void LanguageManager::Initialize(const std::function<void()>& callback) {
    LoadResources();
    if (!engine::PlayerPrefs::HasKey(currentLanguageKey)) SetCurrentLanguage(GetNativeDeviceLanguage());
    // A stored code this build no longer knows reads as the default language; the stored value is
    // left alone so a later build that knows it again finds the player's choice.
    currentLanguageCode = GameLanguageToCodeString(GetCurrentLanguage());
    if (callback) callback();
}

void LanguageManager::LoadResources() {
    if (languages.empty()) {
        Log(engine::LogLevel::Warning, "There's no languages available");
        return;
    }
    Log(engine::LogLevel::Debug, "We found: " + std::to_string(languages.size()) + " languages resources to load");
    traductions.clear();
    for (const Language& row : languages) {
        std::ifstream file(_resourceFolder / row.filename, std::ios::binary);
        if (!file) {
            Log(engine::LogLevel::Warning, "Language: " + row.filename + " with bad filename reference");
            continue;
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::string content = bytes.str();

        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size());
        if (!parsed) {
            Log(engine::LogLevel::Error, std::string("Parse error with message: ") + parsed.description() + " language");
            continue;
        }
        Texts texts;
        for (const pugi::xml_node& child : document.document_element().children()) {
            if (child.type() != pugi::node_element) continue;
            const pugi::xml_attribute name = child.attribute("name");
            if (!name) {
                Log(engine::LogLevel::Warning, std::string("Text without a name in ") + row.filename + " skipped");
                continue;
            }
            std::string value;
            AppendText(child, value);
            // The first text of a key wins: a duplicate further down is a copy-paste slip, and
            // keeping the first makes the outcome independent of later edits below it.
            if (!texts.emplace(name.value(), std::move(value)).second) {
                Log(engine::LogLevel::Warning, "Duplicate key " + std::string(name.value()) + " in " + row.filename + " skipped");
            }
        }
        // A second row with the same code would replace the first one's texts; the first row wins.
        if (!traductions.emplace(row.code, std::move(texts)).second) {
            Log(engine::LogLevel::Warning, "Duplicate language code " + row.code + " skipped");
            continue;
        }
        Log(engine::LogLevel::Debug, "Parse data completed for " + std::string(GameLanguageName(row.language)) + " language");
    }
    _isLoadResources = true;
}

std::string LanguageManager::GetValue(std::string_view key) const {
    Log(engine::LogLevel::Debug, "CURRENT CODE " + currentLanguageCode);
    if (!_isLoadResources) return {};
    const auto language = traductions.find(currentLanguageCode);
    if (language == traductions.end()) {
        Log(engine::LogLevel::Warning, "There's not language available for this value");
        return {};
    }
    const auto text = language->second.find(std::string(key));
    if (text == language->second.end()) {
        Log(engine::LogLevel::Warning, "There's not exists: " + std::string(key) + " key");
        return {};
    }
    return text->second;
}

void LanguageManager::SetCurrentLanguage(GameLanguages language) {
    const std::string code = GameLanguageToCodeString(language);
    engine::PlayerPrefs::SetString(currentLanguageKey, code);
    currentLanguageCode = code;
    Log(engine::LogLevel::Debug, "Set Current Language to: " + std::string(GameLanguageName(language)) + " - " + code);
}

GameLanguages LanguageManager::GetCurrentLanguage() const {
    return CodeStringToGameLanguage(engine::PlayerPrefs::GetString(currentLanguageKey));
}

GameLanguages LanguageManager::GetNativeDeviceLanguage() const {
    const std::string code = _deviceLanguage ? _deviceLanguage() : GameLanguageToCodeString(GetSystemLanguage());
    Log(engine::LogLevel::Debug, "Native Device System Language: " + code);
    return CodeStringToGameLanguage(code);
}

GameLanguages LanguageManager::GetSystemLanguage() {
    const engine::SystemLanguage system = engine::CurrentSystemLanguage();
    Log(engine::LogLevel::Debug, "Device System Language: " + std::string(engine::SystemLanguageName(system)));
    using engine::SystemLanguage;
    switch (system) {
        case SystemLanguage::Arabic: return GameLanguages::arabic;
        case SystemLanguage::Chinese: return GameLanguages::chinese;
        case SystemLanguage::Dutch: return GameLanguages::dutch;
        case SystemLanguage::English: return GameLanguages::english;
        case SystemLanguage::French: return GameLanguages::french;
        case SystemLanguage::German: return GameLanguages::german;
        case SystemLanguage::Indonesian: return GameLanguages::indonesian;
        case SystemLanguage::Italian: return GameLanguages::italian;
        case SystemLanguage::Japanese: return GameLanguages::japanese;
        case SystemLanguage::Korean: return GameLanguages::korean;
        case SystemLanguage::Polish: return GameLanguages::polish;
        case SystemLanguage::Portuguese: return GameLanguages::portuguese;
        case SystemLanguage::Russian: return GameLanguages::russian;
        case SystemLanguage::Spanish: return GameLanguages::spanish;
        case SystemLanguage::Thai: return GameLanguages::thai;
        case SystemLanguage::Turkish: return GameLanguages::turkish;
        default: return GameLanguages::english;
    }
}

GameLanguages LanguageManager::CodeStringToGameLanguage(std::string_view code) const {
    for (const Language& row : languages) {
        if (row.code == code) return row.language;
    }
    return defaultLanguage;
}

std::string LanguageManager::GameLanguageToCodeString(GameLanguages language) const {
    for (const Language& row : languages) {
        if (row.language == language) return row.code;
    }
    return {};
}

GameLanguages LanguageManager::ConvertToGameLanguages(eLanguage language) {
    if (language == eLanguage::Max) return GameLanguages::english;
    for (const LanguageRow& row : kRows) {
        if (row.shared == language) return row.game;
    }
    return GameLanguages::english;
}

eLanguage LanguageManager::ConvertFromGameLanguages(GameLanguages language) {
    for (const LanguageRow& row : kRows) {
        if (row.game == language) return row.shared;
    }
    return eLanguage::En;
}

std::string_view LanguageManager::GameLanguageName(GameLanguages language) {
    for (const LanguageRow& row : kRows) {
        if (row.game == language) return row.name;
    }
    return "unknown";
}

void LanguageManager::SetDeviceLanguageSource(DeviceLanguageSource source) { _deviceLanguage = std::move(source); }

void LanguageManager::SetResourceFolder(std::filesystem::path folder) { _resourceFolder = std::move(folder); }

eLanguage LanguageManager::CurrentLanguage() const { return ConvertFromGameLanguages(GetCurrentLanguage()); }

void LanguageManager::SetCurrentLanguage(eLanguage language) { SetCurrentLanguage(ConvertToGameLanguages(language)); }

std::string LanguageManager::Text(std::string_view key) const { return GetValue(key); }
