#pragma once

/// Level of a game log line.
enum class logType : int { debug = 0, warning = 1, error = 2 };
