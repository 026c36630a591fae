#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsUtils.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

namespace platformtest {

/// A world with an analytics manager recording in memory, stored settings in a temporary folder and
/// fresh process state. `Restart` keeps the stored settings and forgets the process state.
class AnalyticsFixture : public testsupport::GameWorldFixture {
protected:
    AnalyticsFixture() {
        engine::PlayerPrefs::Open(dir.Path());
        AnalyticsUtils::ResetState();
        AnalyticsUtils::Services() = {};
        service->SetCollectionEnabled(true);
        manager = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>(service);
    }
    ~AnalyticsFixture() override {
        AnalyticsUtils::Services() = {};
        engine::PlayerPrefs::Close();
    }

    /// A new process over the same stored settings.
    void Restart() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir.Path());
        AnalyticsUtils::ResetState();
    }

    /// Each record as one text: events as name(param=value,...), properties as name=value.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& r : service->Records()) out.push_back(Describe(r));
        return out;
    }
    std::vector<std::string> TakeSent() {
        auto out = Sent();
        service->ClearRecords();
        return out;
    }

    static std::string Describe(const LocalAnalyticsService::Record& r) {
        if (r.kind == LocalAnalyticsService::Record::Kind::UserProperty) return r.name + "=" + r.value;
        std::string text = r.name + "(";
        for (std::size_t i = 0; i < r.parameters.size(); ++i) {
            if (i) text += ",";
            text += r.parameters[i].name + "=";
            std::visit(
                [&](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) text += "'" + v + "'";
                    else text += std::to_string(v);
                },
                r.parameters[i].value);
        }
        return text + ")";
    }

    testsupport::TempDir dir;
    std::shared_ptr<LocalAnalyticsService> service = std::make_shared<LocalAnalyticsService>();
    AnalyticsManager* manager = nullptr;
};

}  // namespace platformtest
