#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// A listener of the local-network match: it may send a text, hears every received message split
/// into its fields, hears the outcome of connecting, and names itself by a number.
class IMultiplayerSync {
public:
    virtual ~IMultiplayerSync() = default;
    virtual void SendMessage(const std::string& message) = 0;
    virtual void OnMessageReceived(const std::vector<std::string>& message) = 0;
    virtual void OnConnect(bool success) = 0;
    virtual std::int64_t GetID() = 0;
};
