/*
 * Serves interface texts by key from XML files and keeps the player's language as a code in
 * PlayerPrefs. Initialize is the usual way in: it parses the files of the table into traductions,
 * picks a language and sets currentLanguageCode; GetValue needs both the parsed texts and that
 * code. The language therefore lives in two places, the stored code that GetCurrentLanguage reads
 * and the cached one that GetValue uses, and Initialize and SetCurrentLanguage bring them
 * together. kRows links the two language enums, the codes and the log names. One manager at a time
 * is held in g_instance and registered as the facade's source.
 */
#include "ui/LanguageManager.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// Get() gives null once the registered manager is gone, which is how Instance knows to look for
// another.
engine::Ref<LanguageManager> g_instance;

// The logger that writes this manager's lines, or null when logging is off. Asked before a line
// is built, so a lookup with logging off costs no string work.
const Logger* ActiveLogger() {
    const Logger* logger = Logger::Instance();
    return logger != nullptr && logger->debug ? logger : nullptr;
}

void Log(logType level, std::string_view message) {
    if (const Logger* logger = ActiveLogger()) logger->Write("LanguageManager", message, level);
}

// One row per language: the manager's numbering beside the one the rest of the game uses.
struct LanguageRow {
    GameLanguages game;
    eLanguage shared;
    std::string_view name;
    std::string_view code;
};

// Lookups scan from the top and take the first match, so each language has one row. A new language
// also needs a case in GetSystemLanguage and a larger array size: too many rows do not compile,
// while too few leave zeroed rows that the scans still visit.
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

// Language files ship with the game but can be replaced on a desktop install: bounded like any
// other file from outside.
constexpr std::size_t kMaxFileBytes = 8u << 20;
// Counted from the document node: the root element is level 1, a text entry level 2 and the
// characters inside it level 3, because text nodes count too.
constexpr int kMaxDepth = 32;

// The next node of `root`'s subtree in document order (children first), or null at its end;
// `depth` follows the moves. Walking by links, not by recursion, keeps the stack flat.
pugi::xml_node Next(pugi::xml_node node, const pugi::xml_node& root, int& depth) {
    if (node.first_child()) {
        ++depth;
        return node.first_child();
    }
    // At a leaf, climb until a node on the way up has a next sibling, taking one off the depth per
    // step. Reaching `root` ends the walk, so the siblings of `root` are not visited and a
    // childless `root` ends at once.
    while (node != root) {
        if (node.next_sibling()) return node.next_sibling();
        node = node.parent();
        --depth;
    }
    return {};
}

// How deep elements nest below `root`, stopping once past `limit`.
int Depth(const pugi::xml_node& root, int limit) {
    int depth = 0;
    int deepest = 0;
    // The limit is tested before each step, so with a limit of 32 the walk ends at the first node
    // on level 33 and returns 33. The result is exact only up to the limit, which is enough for
    // the caller's comparison.
    for (pugi::xml_node node = Next(root, root, depth); node && deepest <= limit; node = Next(node, root, depth))
        deepest = std::max(deepest, depth);
    return deepest;
}

// The text of an element and all its descendants, joined in document order.
void AppendText(const pugi::xml_node& element, std::string& out) {
    int depth = 0;
    for (pugi::xml_node node = Next(element, element, depth); node; node = Next(node, element, depth)) {
        // Nested markup is dropped but its characters stay: an entry holding "Hi <b>you</b>" gives
        // "Hi you".
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) out += node.value();
    }
}

}  // namespace

void LanguageManager::Reflect(engine::TypeBuilder<LanguageManager>& type) {
    // currentLanguageKey names the PlayerPrefs entry. A template that changes it makes the game
    // look for the choice under another name, so one stored earlier is no longer found.
    type.Field("defaultLanguage", &LanguageManager::defaultLanguage)
        .Field("currentLanguageKey", &LanguageManager::currentLanguageKey);
}

LanguageManager::LanguageManager() : LanguageManager(DefaultLanguages()) {}

// The resource folder is read here once; a different one must be set before LoadResources runs.
LanguageManager::LanguageManager(std::vector<Language> table)
    : languages(std::move(table)), _resourceFolder(engine::Resources::Root()) {}

// A manager that goes without OnDestroy (never awoken) was never registered; one that was
// registered must not be left behind as the facade's language source.
LanguageManager::~LanguageManager() { Unregister(); }

void LanguageManager::Awake() {
    // A second manager leaves the first in place. This also holds when Instance has already
    // registered this object before its Awake.
    if (g_instance.Get() == nullptr) Register();
}

void LanguageManager::OnDestroy() { Unregister(); }

void LanguageManager::Register() {
    g_instance = this;
    ILanguageSource::Register(this);
}

void LanguageManager::Unregister() {
    // The check matters for a manager that never registered: its destruction must not clear the
    // reference to another one. After OnDestroy the destructor comes here again and finds nothing
    // of its own to clear.
    if (g_instance.Get() == this) g_instance = nullptr;
    ILanguageSource::Unregister(this);
}

LanguageManager* LanguageManager::Instance() {
    if (LanguageManager* registered = g_instance.Get()) return registered;
    // Without a world there are no scenes to search.
    if (engine::World::Current() == nullptr) return nullptr;
    LanguageManager* found = engine::GameObject::FindObjectOfType<LanguageManager>();
    // Registering the find spares later calls the scene search and gives the facade the same
    // manager.
    if (found != nullptr) found->Register();
    return found;
}

std::vector<Language> LanguageManager::DefaultLanguages() {
    std::vector<Language> table;
    for (const LanguageRow& row : kRows) {
        // The Portuguese row becomes portuguese, "pt" and "languages/pt.xml".
        table.push_back({row.game, std::string(row.code), "languages/" + std::string(row.code) + ".xml"});
    }
    return table;
}

void LanguageManager::Initialize(const std::function<void()>& callback) {
    LoadResources();
    // The device is asked only while no choice is stored. Its answer is stored as if the player
    // had chosen it, so a later change of the device language does not change the game's.
    if (!engine::PlayerPrefs::HasKey(currentLanguageKey)) SetCurrentLanguage(GetNativeDeviceLanguage());
    // A stored code this build no longer knows reads as the default language; the stored value is
    // left alone so a later build that knows it again finds the player's choice.
    currentLanguageCode = GameLanguageToCodeString(GetCurrentLanguage());
    // Called last, so the callback can already look up texts in the chosen language.
    if (callback) callback();
}

void LanguageManager::LoadResources() {
    if (languages.empty()) {
        Log(logType::warning, "There's no languages available");
        return;
    }
    Log(logType::debug, "We found: " + std::to_string(languages.size()) + " languages resources to load");
    // Needed for a second load: with the old entries still there, each emplace below would fail as
    // a duplicate and the old texts would stay.
    traductions.clear();
    for (const Language& row : languages) {
        std::ifstream file(_resourceFolder / row.filename, std::ios::binary);
        if (!file) {
            Log(logType::warning, "Language: " + row.filename + " with bad filename reference");
            continue;
        }
        std::ostringstream bytes;
        // An empty file yields no bytes, which the parser reports as an error, so it is skipped
        // like a malformed one.
        bytes << file.rdbuf();
        std::optional<Texts> texts = ReadTexts(bytes.str(), row.filename);
        if (!texts) continue;
        // A second row with the same code would replace the first one's texts; the first row wins.
        if (!traductions.emplace(row.code, std::move(*texts)).second) {
            Log(logType::warning, "Duplicate language code " + row.code + " skipped");
            continue;
        }
        Log(logType::debug, "Parse data completed for " + std::string(GameLanguageName(row.language)) + " language");
    }
    // Set even when every file was skipped. GetValue then passes its first check and ends at the
    // missing-language warning instead.
    _isLoadResources = true;
}

std::optional<LanguageManager::Texts> LanguageManager::ReadTexts(std::string_view content, std::string_view fileName) {
    const std::string name(fileName);
    // The limit is 8388608 bytes, and a file of exactly that size is still accepted. Faults that
    // reject a whole file go to the engine's log, so they do not depend on the debug switch that
    // ActiveLogger asks for.
    if (content.size() > kMaxFileBytes) {
        engine::Log::Error("Language file " + name + " is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size());
    if (!parsed) {
        engine::Log::Error("Language file " + name + ": parse error with message: " + parsed.description());
        return std::nullopt;
    }
    // Tested before any text is collected, so a file that is too deep contributes nothing at all.
    if (Depth(document, kMaxDepth) > kMaxDepth) {
        engine::Log::Error("Language file " + name + " nests elements deeper than " + std::to_string(kMaxDepth) +
                           " levels");
        return std::nullopt;
    }
    Texts texts;
    // Only direct children of the root element are entries, whatever their tag is. A named element
    // further down is no entry of its own; its characters join the text of the entry around it.
    for (const pugi::xml_node& child : document.document_element().children()) {
        if (child.type() != pugi::node_element) continue;
        const pugi::xml_attribute key = child.attribute("name");
        if (!key) {
            Log(logType::warning, "Text without a name in " + name + " skipped");
            continue;
        }
        std::string value;
        AppendText(child, value);
        // The first text of a key wins: a duplicate further down is a copy-paste slip, and
        // keeping the first makes the outcome independent of later edits below it.
        if (!texts.emplace(key.value(), std::move(value)).second) {
            Log(logType::warning, "Duplicate key " + std::string(key.value()) + " in " + name + " skipped");
        }
    }
    return texts;
}

std::string LanguageManager::GetValue(std::string_view key) const {
    if (ActiveLogger() != nullptr) Log(logType::debug, "CURRENT CODE " + currentLanguageCode);
    // Before loading this is an expected state, so it returns the empty text without a warning.
    if (!_isLoadResources) return {};
    // The cached code is used here, so a lookup does not read PlayerPrefs.
    const auto language = traductions.find(currentLanguageCode);
    if (language == traductions.end()) {
        Log(logType::warning, "There's not language available for this value");
        return {};
    }
    const auto text = language->second.find(key);
    if (text == language->second.end()) {
        Log(logType::warning, "There's not exists: " + std::string(key) + " key");
        return {};
    }
    return text->second;
}

void LanguageManager::SetCurrentLanguage(GameLanguages language) {
    const std::string code = GameLanguageToCodeString(language);
    // Stored value and cached code change together, so the next GetValue already answers in the
    // new language. Labels are not told from here; they follow when their ChangeLanguage runs.
    engine::PlayerPrefs::SetString(currentLanguageKey, code);
    currentLanguageCode = code;
    Log(logType::debug, "Set Current Language to: " + std::string(GameLanguageName(language)) + " - " + code);
}

GameLanguages LanguageManager::GetCurrentLanguage() const {
    // Reads the stored choice on each call, not the cached code. A code without a row comes back
    // as defaultLanguage.
    return CodeStringToGameLanguage(engine::PlayerPrefs::GetString(currentLanguageKey));
}

GameLanguages LanguageManager::GetNativeDeviceLanguage() const {
    // A plugged-in source takes precedence. Either way the answer is a code and goes through the
    // table, so a language the table lacks ends as defaultLanguage.
    const std::string code = _deviceLanguage ? _deviceLanguage() : GameLanguageToCodeString(GetSystemLanguage());
    Log(logType::debug, "Native Device System Language: " + code);
    return CodeStringToGameLanguage(code);
}

GameLanguages LanguageManager::GetSystemLanguage() {
    const engine::SystemLanguage system = engine::CurrentSystemLanguage();
    Log(logType::debug, "Device System Language: " + std::string(engine::SystemLanguageName(system)));
    using engine::SystemLanguage;
    switch (system) {
        case SystemLanguage::Arabic: return GameLanguages::arabic;
        case SystemLanguage::Chinese: return GameLanguages::chinese;
        case SystemLanguage::Dutch: return GameLanguages::dutch;
        case SystemLanguage::English: return GameLanguages::english;
        case SystemLanguage::French: return GameLanguages::french;
        case SystemLanguage::German: return GameLanguages::german;
        case SystemLanguage::Hindi: return GameLanguages::hindi;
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
        // Static, so it cannot see an instance's defaultLanguage; any other system language counts
        // as English.
        default: return GameLanguages::english;
    }
}

GameLanguages LanguageManager::CodeStringToGameLanguage(std::string_view code) const {
    for (const Language& row : languages) {
        // The whole code must match, case included: "pt" finds Portuguese, while "PT" or "pt-BR"
        // gives defaultLanguage.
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
    // Max has no row of its own and stands for no language, so it gives English, as does a value
    // that matches no row.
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
        // The view points into a string literal, so it stays valid for the whole run.
        if (row.game == language) return row.name;
    }
    return "unknown";
}

// Initialize asks for the device language when no choice is stored, so the source has to be in
// place before that. An empty function brings back the system-language answer.
void LanguageManager::SetDeviceLanguageSource(DeviceLanguageSource source) { _deviceLanguage = std::move(source); }

void LanguageManager::SetResourceFolder(std::filesystem::path folder) { _resourceFolder = std::move(folder); }

// The facade speaks eLanguage, so these overrides only translate through kRows: a stored "de"
// becomes german and then De.
eLanguage LanguageManager::CurrentLanguage() const { return ConvertFromGameLanguages(GetCurrentLanguage()); }

void LanguageManager::SetCurrentLanguage(eLanguage language) { SetCurrentLanguage(ConvertToGameLanguages(language)); }

std::string LanguageManager::Text(std::string_view key) const { return GetValue(key); }
