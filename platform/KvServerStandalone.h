#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class HttpClient;
template <class T> class TypeBuilder;
}  // namespace engine

/// Fetches the maker's remote properties over the web, without the ads plugin, and keeps them in
/// the stored settings ("rmcfg_setprop_level", "rmcfg_setstringprop_title", "ShouldConsentGDPR").
///
/// The answer is one text of fields separated by "#": "setprop", name, value; "setstringprop",
/// name, value; "should_consent_gdpr", value; any other field is skipped. Nothing in the game calls
/// it; a scene that holds it calls `Initialize`. The address is `_host` (a setting with no default:
/// nothing connects until one is set) + "/web_services/RequestInfo.aspx?package=" + `_package`.
class KvServerStandalone : public engine::Component {
public:
    static constexpr const char* playerPrefFormat = "rmcfg_{0}_{1}";
    static constexpr const char* intProp = "setprop";
    static constexpr const char* stringProp = "setstringprop";
    static constexpr const char* shouldConsentKey = "should_consent_gdpr";
    /// Where the consent entry is stored.
    static constexpr const char* shouldConsentStoredKey = "ShouldConsentGDPR";
    /// One fetch at a time for the whole process.
    static std::atomic<bool> m_isFetching;
    /// A response has been parsed.
    static std::atomic<bool> m_requestFinished;

    KvServerStandalone();
    ~KvServerStandalone() override;
    static void Reflect(engine::TypeBuilder<KvServerStandalone>& type);

    /// The service's base address ("https://host[:port]"); the build setting
    /// CITYDRIVE_PROPERTIES_HOST, empty by default.
    std::string _host;
    /// The app package id asked for; the build setting CITYDRIVE_PROPERTIES_PACKAGE.
    std::string _package;

    /// Starts the fetch unless one is running (or no host is set).
    void Initialize();
    /// The integer property `key`; `defaultValue` when absent or not a 32-bit integer.
    static int GetIntProperty(const std::string& key, int defaultValue);
    /// The text property `key`; `defaultValue` when absent.
    static std::string GetStringProperty(const std::string& key, const std::string& defaultValue);
    /// Stores the properties of a response text.
    static void Parse(const std::string& response);
    /// The stored-setting key of a property of `kind`.
    static std::string PropertyKey(const std::string& kind, const std::string& name);
    /// The address fetched; empty without a host.
    std::string Url() const;

protected:
    void Update() override;

private:
    std::unique_ptr<engine::HttpClient> _client;
    bool _fetching = false;  // this component's fetch holds m_isFetching
};
