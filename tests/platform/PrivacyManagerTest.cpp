/*
 * Plays the consent flow of PrivacyManager with scripted network, SDK and storage, and checks
 * which popup appears, what is stored and whether the start-up is released. Begin creates the
 * popups and the manager, starts the flow and steps frames; its callback collects into answers,
 * and Shown reports the visible popup. Network, SDK settings and PlayerPrefs are static state, so
 * tests set what they need before Begin and the fixture resets it. The table-driven flow tests
 * also clear answers and destroy their objects between rounds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/PrivacyManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;
using Status = PrivacyConsentStatus;
using Answer = ConsentService::Answer;
using Zone = ConsentService::Zone;

namespace {

enum class Popup { None, GDPR, CCPA };

class PrivacyManagerTest : public testsupport::GameWorldFixture {
protected:
    // The member dir exists before this body runs, which gives each test a store of its own in a
    // temporary directory.
    PrivacyManagerTest() {
        PlayerPrefs::Open(dir.Path());
        PrivacyManager::Services() = {};
        PrivacyManager::ConsentSdk().settings = {};
    }
    ~PrivacyManagerTest() override {
        PrivacyManager::Services() = {};
        PrivacyManager::ConsentSdk().settings = {};
        // Closed here because members are destroyed after this body: the store lets go of its
        // directory before dir goes.
        PlayerPrefs::Close();
    }

    /// A manager with its two popups, hidden, and the flow started; frames stepped past the popup delay.
    void Begin(PrivacyManager::Platform platform = PrivacyManager::Platform::Other) {
        gdpr = engine::GameObject::Create("GDPR");
        ccpa = engine::GameObject::Create("CCPA");
        // Shown reads activeSelf, so a popup left active here would count as shown by the flow.
        gdpr->SetActive(false);
        ccpa->SetActive(false);
        manager = engine::GameObject::Create("Privacy")->AddComponent<PrivacyManager>(platform);
        manager->GDPR = gdpr;
        manager->CCPA = ccpa;
        manager->RequestBegin([this](bool ok) { answers.push_back(ok); });
        Step(10);
    }

    Popup Shown() const {
        if (gdpr->activeSelf()) return Popup::GDPR;
        if (ccpa->activeSelf()) return Popup::CCPA;
        return Popup::None;
    }

    testsupport::TempDir dir;
    engine::GameObject* gdpr = nullptr;
    engine::GameObject* ccpa = nullptr;
    PrivacyManager* manager = nullptr;
    std::vector<bool> answers;
};

}  // namespace

TEST_F(PrivacyManagerTest, DecisionTable) {
    struct Case {
        const char* label;
        Status stored;
        bool network;
        bool sdkFails;
        Answer show;
        Zone zone;
        Popup popup;          // popup shown (the start-up then waits for it)
        Status after;         // stored status once the flow has answered or is waiting
    };
    // In the first row a stored GDPR acceptance wins although there is no network, the SDK fails
    // and the zone is European. Offline or with a failing SDK the GDPR popup is the fallback,
    // except that offline a known answer suffices. Where no dialog is needed, Unknown becomes
    // Unnecessary, while an earlier opt-out is kept.
    const Case cases[] = {
        {"accepted before: skipped", Status::GDPR_accepted, false, true, Answer::Yes, Zone::GDPR, Popup::None, Status::GDPR_accepted},
        {"offline, no answer yet", Status::Unknown, false, false, Answer::No, Zone::None, Popup::GDPR, Status::Unknown},
        {"offline, known answer", Status::CCPA_accepted, false, false, Answer::Yes, Zone::CCPA, Popup::None, Status::CCPA_accepted},
        {"SDK fails", Status::Unnecessary, true, true, Answer::No, Zone::None, Popup::GDPR, Status::Unnecessary},
        {"European regime", Status::Unnecessary, true, false, Answer::Yes, Zone::GDPR, Popup::GDPR, Status::Unnecessary},
        {"Californian, opted out before", Status::CCPA_not_accepted, true, false, Answer::Yes, Zone::CCPA, Popup::None, Status::CCPA_not_accepted},
        {"Californian, accepted before", Status::CCPA_accepted, true, false, Answer::Yes, Zone::None, Popup::None, Status::CCPA_accepted},
        {"Californian, not asked before", Status::Unnecessary, true, false, Answer::Yes, Zone::CCPA, Popup::CCPA, Status::Unnecessary},
        {"no dialog needed, first time", Status::Unknown, true, false, Answer::No, Zone::None, Popup::None, Status::Unnecessary},
        {"SDK does not know", Status::Unknown, true, false, Answer::Unknown, Zone::Unknown, Popup::None, Status::Unnecessary},
        {"no dialog needed, opted out before", Status::CCPA_not_accepted, true, false, Answer::No, Zone::None, Popup::None, Status::CCPA_not_accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerPrefs::DeleteAll();
        answers.clear();
        PrivacyManager::ChangePrivacyConsentStatus(c.stored);
        PrivacyManager::Services().hasNetwork = [network = c.network] { return network; };
        PrivacyManager::ConsentSdk().settings = {c.sdkFails, c.show, c.zone};
        Begin();
        EXPECT_EQ(Shown(), c.popup);
        // Either the start-up goes on at once, or a popup is up and it waits.
        EXPECT_EQ(answers, c.popup == Popup::None ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), c.after);
        engine::Object::Destroy(manager->gameObject());
        engine::Object::Destroy(gdpr);
        engine::Object::Destroy(ccpa);
        // Gives the destruction a frame to take effect before the next round creates another
        // manager.
        Step();
    }
}

TEST_F(PrivacyManagerTest, PopupButtonsStoreTheAnswerAndCallBackExactlyOnce) {
    struct Case {
        Zone zone;
        std::function<void(PrivacyManager&)> press;
        Status stored;
        bool canceled;
    };
    const Case cases[] = {
        {Zone::GDPR, [](PrivacyManager& m) { m.OnAcceptGDPRButtonClick(); }, Status::GDPR_accepted, false},
        {Zone::CCPA, [](PrivacyManager& m) { m.OnAcceptCCPAButtonClick(); }, Status::CCPA_accepted, false},
        {Zone::CCPA, [](PrivacyManager& m) { m.OnCancelCCPAButtonClick(); }, Status::CCPA_not_accepted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        PlayerPrefs::DeleteAll();
        answers.clear();
        PrivacyManager::ConsentSdk().settings = {false, Answer::Yes, c.zone};
        engine::Time::SetTimeScale(0.0f);  // the popup's delay counts real time
        Begin();
        // Restored before the ASSERT, whose early return would otherwise leave the time scale at
        // zero.
        engine::Time::SetTimeScale(1.0f);
        ASSERT_NE(Shown(), Popup::None);
        c.press(*manager);
        c.press(*manager);  // a double tap must not start the game twice
        manager->onConsentInfoUpdated();  // nor a late SDK answer
        // Three signals give one answer. It is true for the opt-out as well: the value says that
        // the start-up may go on, not what the player chose.
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(Shown(), Popup::None);
        EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), c.stored);
        EXPECT_EQ(PrivacyManager::IsConsentCanceled(), c.canceled);
        engine::Object::Destroy(manager->gameObject());
        engine::Object::Destroy(gdpr);
        engine::Object::Destroy(ccpa);
        Step();
    }
}

TEST_F(PrivacyManagerTest, AcceptanceFromTheOlderConsentScreenSkipsTheFlow) {
    PlayerPrefs::SetInt("GDPR_value", 1);
    // The SDK asks for the European dialog, so only the older stored value can explain why no
    // popup appears.
    PrivacyManager::ConsentSdk().settings = {false, Answer::Yes, Zone::GDPR};
    Begin();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Shown(), Popup::None);
    EXPECT_TRUE(PrivacyManager::IsGDPRAccepted());
}

TEST_F(PrivacyManagerTest, StatusIsReadFromStoredSettingsWithoutAManager) {
    const std::pair<int, Status> cases[] = {
        {1, Status::GDPR_accepted}, {4, Status::Unnecessary}, {7, Status::Unknown}, {-1, Status::Unknown}, {0, Status::Unknown},
    };
    for (const auto& [value, status] : cases) {
        PrivacyManager::ChangePrivacyConsentStatus(value);
        // The number is normalised on writing: 7 and -1 are stored as Unknown's own number. The
        // fallback -9 stands for a key that was not written.
        EXPECT_EQ(PlayerPrefs::GetInt("Consent_value", -9), static_cast<int>(status)) << value;
        EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), status) << value;
    }
    // A damaged stored value is no answer, never a status outside the enumeration.
    PlayerPrefs::SetInt("Consent_value", 42);
    // 42 was put in past ChangePrivacyConsentStatus, so reading has to check the range as well.
    EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), Status::Unknown);
    EXPECT_EQ(PrivacyManager::Instance(), nullptr);
}

TEST_F(PrivacyManagerTest, RevokingForgetsTheAnswerAndQuits) {
    int quits = 0;
    // Counts the requests to close the application, so that the test can require exactly one. The
    // lambda refers to a local variable, and the fixture's destructor drops it before the next
    // test.
    PrivacyManager::Services().closeApp = [&] { ++quits; };
    PrivacyManager::ChangePrivacyConsentStatus(Status::GDPR_accepted);
    Begin();
    manager->RevokeConsent();
    EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), Status::Unknown);
    EXPECT_EQ(quits, 1);
}

TEST_F(PrivacyManagerTest, SdkKeyFollowsThePlatform) {
    const std::pair<PrivacyManager::Platform, std::string> cases[] = {
        {PrivacyManager::Platform::Android, "a"}, {PrivacyManager::Platform::Apple, "b"}, {PrivacyManager::Platform::Other, ""}};
    for (const auto& [platform, key] : cases) {
        // The keys are settings the scene fills before the component awakes.
        auto* fresh = engine::GameObject::Create("Q");
        fresh->SetActive(false);
        auto* n = fresh->AddComponent<PrivacyManager>(platform);
        n->stackConcentKeyForAndroid = "a";
        n->stackConcentkeyForApple = "b";
        fresh->SetActive(true);  // awakes now, with the keys set
        n->RequestBegin([](bool) {});
        // Read back right after RequestBegin, without a frame in between. On Platform::Other the
        // key is empty even though both key fields are set.
        EXPECT_EQ(PrivacyManager::ConsentSdk().LastAppKey(), key);
        engine::Object::Destroy(fresh);
        Step();
    }
}
