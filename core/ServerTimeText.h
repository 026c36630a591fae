#pragma once
#include <optional>
#include <string_view>

#include "core/DeviceClock.h"

/// Reads the server's time text. The native side gives either an ISO 8601 text
/// ("2026-12-26T07:08:32Z", "2026-12-26 07:08:32.250+01:00") or the en-US general text
/// ("12/26/2026 7:08:32 AM"); a text without a zone designator is UTC. Anything else is unknown:
/// an unreadable answer must never pass for a time.
class ServerTimeText {
public:
    static std::optional<DeviceClock::UtcTime> Parse(std::string_view text);
};
