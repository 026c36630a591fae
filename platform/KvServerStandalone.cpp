/*
 * Requests a text of properties from a web service, splits it at the # marks and writes the
 * entries it recognises into PlayerPrefs, where the static getters look them up. Initialize starts
 * the request, Update polls the client, and the request's callback hands the body to Parse.
 * Instances share m_isFetching, which admits one request at a time, while _fetching records that
 * this instance is the one holding it. The getters need no instance and fall back to the caller's
 * default when nothing usable is stored.
 */
#include "platform/KvServerStandalone.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/core/TypeBuilder.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/PlayerPrefs.h"

#ifndef CITYDRIVE_PROPERTIES_HOST
#define CITYDRIVE_PROPERTIES_HOST ""
#endif
#ifndef CITYDRIVE_PROPERTIES_PACKAGE
#define CITYDRIVE_PROPERTIES_PACKAGE ""
#endif

using engine::PlayerPrefs;

std::atomic<bool> KvServerStandalone::m_isFetching{false};
std::atomic<bool> KvServerStandalone::m_requestFinished{false};

namespace {

constexpr long kTimeoutMs = 45000;

// The package id as a query value: unreserved characters as they are, the rest percent-encoded.
std::string QueryValue(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        // The loop variable is unsigned so that bytes above 127 come out as two hex digits: 0xC3
        // becomes %C3, and a space becomes %20.
        out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return out;
}

// Empty fields are kept so that names and values stay in their positions: a##b gives a, an empty
// field and b. A text without a mark comes back as a single field.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t mark = text.find('#', start);
        fields.push_back(text.substr(start, mark == std::string::npos ? std::string::npos : mark - start));
        if (mark == std::string::npos) return fields;
        start = mark + 1;
    }
}

}  // namespace

KvServerStandalone::KvServerStandalone() : _host(CITYDRIVE_PROPERTIES_HOST), _package(CITYDRIVE_PROPERTIES_PACKAGE) {}

KvServerStandalone::~KvServerStandalone() {
    _client.reset();  // cancels and joins the request
    // If _fetching is still set, the callback has not run, so the shared flag is given back here;
    // otherwise no later Initialize in the process could start a request. An instance that did not
    // take the flag leaves it alone.
    if (_fetching) m_isFetching.store(false);
}

void KvServerStandalone::Reflect(engine::TypeBuilder<KvServerStandalone>& type) {
    type.Field("_host", &KvServerStandalone::_host).Field("_package", &KvServerStandalone::_package);
}

std::string KvServerStandalone::PropertyKey(const std::string& kind, const std::string& name) {
    return fmt::format(fmt::runtime(playerPrefFormat), kind, name);
}

std::string KvServerStandalone::Url() const {
    if (_host.empty()) return {};
    std::string base = _host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/web_services/RequestInfo.aspx?package=" + QueryValue(_package);
}

void KvServerStandalone::Initialize() {
    Logger::LogMessage("KvServerStandalone", "KvServerStandalone.Initialize()", logType::debug);
    const std::string url = Url();
    if (url.empty()) {
        Logger::LogMessage("KvServerStandalone", "no properties host is set; nothing is fetched", logType::warning);
        return;
    }
    bool idle = false;
    // Testing and taking the flag is one atomic step, so two instances cannot both pass. The
    // address is checked earlier because that early return would otherwise have to release the
    // flag.
    if (!m_isFetching.compare_exchange_strong(idle, true)) return;
    _fetching = true;
    if (!_client) _client = std::make_unique<engine::HttpClient>();
    engine::HttpClient::Request request;
    request.url = url;
    request.timeoutMs = kTimeoutMs;
    _client->Get(std::move(request), [this](const engine::HttpClient::Response& response) {
        if (!response.ok)
            Logger::LogMessage("KvServerStandalone", "the properties could not be read: " + response.error, logType::warning);
        _fetching = false;
        m_isFetching.store(false);
        // A failed request passes an empty text: nothing is stored, yet m_requestFinished is still
        // set, so that flag means finished rather than succeeded.
        Parse(response.ok ? response.body : std::string());
    });
}

void KvServerStandalone::Update() {
    if (_client) _client->Poll();
}

// Walks the fields with an index that jumps over each entry it consumes. For
// setprop#level#5#should_consent_gdpr#1 it stores 5 under rmcfg_setprop_level, moves from 0 to 3,
// stores 1 for consent and stops at 5. A value is consumed with its key, so a title that reads
// setprop is not taken for a new entry.
void KvServerStandalone::Parse(const std::string& response) {
    const std::vector<std::string> fields = response.empty() ? std::vector<std::string>{} : Fields(response);
    for (std::size_t i = 0; i < fields.size();) {
        const std::string& field = fields[i];
        if (field == shouldConsentKey) {
            if (i + 1 >= fields.size()) break;  // cut short: nothing past the end is read
            PlayerPrefs::SetString(shouldConsentStoredKey, fields[i + 1]);
            i += 2;
        } else if (field == intProp || field == stringProp) {
            if (i + 2 >= fields.size()) break;
            PlayerPrefs::SetString(PropertyKey(field, fields[i + 1]), fields[i + 2]);
            i += 3;
        } else {
            ++i;
        }
    }
    m_requestFinished.store(true);
}

int KvServerStandalone::GetIntProperty(const std::string& key, int defaultValue) {
    const std::string text = PlayerPrefs::GetString(PropertyKey(intProp, key), std::to_string(defaultValue));
    std::string_view digits(text);
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number that fits an int: " +42 " gives 42 after the trimming above,
    // while 12abc, 3000000000 and an empty text give the default. The plus sign is removed by hand
    // because from_chars does not accept one.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return defaultValue;
    return value;
}

std::string KvServerStandalone::GetStringProperty(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(PropertyKey(stringProp, key), defaultValue);
}
