#pragma once
#include <string>

#include "engine/core/Component.h"

/// Registers the device for push messages and logs what arrives; messages have no other effect.
///
/// The push service is our stand-in: `DeliverToken` and `DeliverMessage` feed it from any thread and
/// the manager handles what arrived on the main thread, in its Update.
class PushMessagingManager : public engine::Component {
public:
    /// Longest sender text written to the logs.
    static constexpr std::size_t kMaxSenderLength = 128;

    /// The first instance; later copies destroy their object.
    static PushMessagingManager* Instance();

    /// Switches token registration on and starts handling tokens and messages.
    void Initialize();
    bool Initialized() const { return _initialized; }

    /// A registration token arrived; the token itself is never logged.
    void OnTokenReceived(const std::string& token);
    /// A message arrived from `from`.
    void OnMessageReceived(const std::string& from);

    /// Stand-in service hooks (any thread).
    static void DeliverToken(std::string token);
    static void DeliverMessage(std::string from);
    /// Drops undelivered tokens and messages (tests).
    static void ResetService();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _initialized = false;
};
