/*
 * Turns what platform code does to a native bridge and to advert listeners into text and small
 * records, so tests can compare whole sequences. RecordingBridge funnels static and instance calls
 * into Record, which formats the arguments through Show, logs the call and looks up a prepared
 * answer. RecordingListener writes into a journal owned by the test, which several listeners can
 * share to expose their relative order. RemoteFixture builds a world in which a configuration
 * fetch has already ended.
 */
#pragma once
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/IKVListener.h"
#include "platform/INativeBridge.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/RemoteConfigManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

namespace platformtest {

/// One boxed value as text: i: int, l: long, "text", null, [longs], obj.
inline std::string Show(const NativeValue& v) {
    // std::visit requires a matching overload for each alternative of the variant. The number 5
    // shows as i:5 or l:5 depending on its width, so an argument passed with the wrong integer
    // type fails a comparison.
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return fmt::format("i:{}", i); }
        std::string operator()(std::int64_t l) const { return fmt::format("l:{}", l); }
        std::string operator()(float f) const { return fmt::format("f:{}", f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::int64_t>& a) const { return fmt::format("[{}]", fmt::join(a, ",")); }
        std::string operator()(const NativeObjectPtr& o) const { return o ? "obj" : "null"; }
    };
    return std::visit(Visitor{}, v);
}

/// A native bridge that records every call as "Class.method(args)" and answers from a table.
class RecordingBridge : public INativeBridge {
public:
    // Keeps a reference to its bridge, so the bridge must outlive the objects it hands out.
    // Instance calls are logged with '#' and static ones with '.', as in Name#method() and
    // Name.method().
    class Object : public INativeObject {
    public:
        Object(RecordingBridge& bridge, std::string name) : _bridge(bridge), _name(std::move(name)) {}
        const std::string& ClassName() const override { return _name; }
        NativeValue CallStatic(std::string_view method, const NativeArgs& args) override {
            return _bridge.CallStatic(_name, method, args);
        }
        NativeValue Call(std::string_view method, const NativeArgs& args) override {
            return _bridge.Record(_name + "#", method, args);
        }

    private:
        RecordingBridge& _bridge;
        std::string _name;
    };

    NativeObjectPtr CreateInstance(std::string_view className) override {
        // Logged before the check, so a refused creation of a class listed in missing is recorded
        // too.
        created.emplace_back(className);
        if (missing.count(std::string(className))) return nullptr;
        return std::make_shared<Object>(*this, std::string(className));
    }
    NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArgs& args) override {
        return Record(std::string(className) + ".", method, args);
    }
    NativeValue GetStaticField(std::string_view className, std::string_view field) override {
        fields.push_back(fmt::format("{}.{}", className, field));
        // Class and field are only logged; activity is returned whatever their names, or the empty
        // value when it is unset.
        return activity ? NativeValue{activity} : NativeValue{};
    }
    void SetMessageHandler(MessageHandler h) override { handler = std::move(h); }

    NativeValue Record(const std::string& prefix, std::string_view method, const NativeArgs& args) {
        std::vector<std::string> shown;
        for (const auto& a : args) shown.push_back(Show(a));
        // Short class names keep the expectations readable.
        std::string cls = prefix;
        // A match at position 0 is a prefix test, and 15 is the length of that prefix, so the
        // separator survives: a static call starts with "ads." and an instance call with "ads#".
        // The 51 below is the length of the longer name in the same way; a changed name needs its
        // number changed too.
        if (cls.rfind("com.kelvo.KvAds", 0) == 0) cls = "ads" + cls.substr(15);
        if (cls.rfind("com.kelvo.notifications.NotificationsServiceWrapper", 0) == 0) cls = "notes" + cls.substr(51);
        calls.push_back(fmt::format("{}{}({})", cls, method, fmt::join(shown, ",")));
        // Answers are keyed by the method name alone, so two classes with the same method get the
        // same answer. An unlisted method yields the empty value.
        const auto it = answers.find(std::string(method));
        return it != answers.end() ? it->second : NativeValue{};
    }

    std::vector<std::string> created;
    std::vector<std::string> fields;
    std::vector<std::string> calls;
    std::map<std::string, NativeValue> answers;
    std::set<std::string> missing;
    NativeObjectPtr activity;
    MessageHandler handler;
};

/// One recorded result of an advert listener.
struct Heard {
    std::string who, what;
    bool value;
    bool operator==(const Heard&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.who << ":" << h.what << "(" << (h.value ? "true" : "false") << ")";
}

/// A listener writing what it hears into a shared journal, with an optional reaction.
class RecordingListener : public IKVListener {
public:
    RecordingListener(std::string name, std::vector<Heard>& journal) : _name(std::move(name)), _journal(journal) {}
    std::function<void(RecordingListener&)> react;

    void onAdLoadClosed(bool v) override { Hear("load", v); }
    void onAdWinClosed(bool v) override { Hear("win", v); }
    void onAdLoseClosed(bool v) override { Hear("lose", v); }
    void onAdExitClosed(bool v) override { Hear("exit", v); }
    void onAdRewardedClosed(bool v) override { Hear("rewarded", v); }
    void onAdsServerRequestCompleted() override { Hear("server", true); }
    void onAdRewardInterstitialClosed(bool v) override { Hear("rewardinterstitial", v); }

private:
    void Hear(const char* what, bool v) {
        // Written before the reaction runs, so events that the reaction triggers land after this
        // one in the journal.
        _journal.push_back({_name, what, v});
        if (react) react(*this);
    }
    std::string _name;
    std::vector<Heard>& _journal;
};

/// A world with a finished remote-configuration fetch over the given JSON values.
class RemoteFixture : public testsupport::GameWorldFixture {
protected:
    void UseRemote(const std::string& json) {
        LocalRemoteConfigService::Options options;
        options.file = dir.Path() / "remote_config.json";
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the service can read it.
        std::ofstream(options.file) << json;
        // An earlier call's manager has to go first, since a second one does not replace the
        // current instance.
        if (_services) engine::Object::DestroyImmediate(_services);
        auto* object = _services = engine::GameObject::Create("Services");
        auto* manager =
            object->AddComponent<RemoteConfigManager>(std::make_unique<LocalRemoteConfigService>(options));
        manager->Initialize();
        // The fetch ends on a worker thread: this bounds a wait, it measures no speed.
        for (int i = 0; i < 5000 && !manager->IsInitialized(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // fatal failures.
        ASSERT_TRUE(manager->IsInitialized());
    }

    testsupport::TempDir dir;

private:
    engine::GameObject* _services = nullptr;
};

}  // namespace platformtest
