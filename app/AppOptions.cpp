#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        auto value = [&](const char* option) -> const char* {
            if (i + 1 >= argc || !argv[i + 1] || std::string_view(argv[i + 1]).empty()) {
                o.errors.push_back(fmt::format("{} needs a value", option));
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            if (const char* v = value("--frames")) {
                std::string_view text(v);
                int n = 0;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
                if (ec != std::errc() || end != text.data() + text.size() || n < 0)
                    o.errors.push_back(fmt::format("--frames needs a whole number of frames (0 or more), not '{}'", text));
                else
                    o.frames = n;
            }
        } else if (arg == "--data-dir") {
            if (const char* v = value("--data-dir")) o.dataDir = v;
        } else if (arg.size() > 1 && arg.front() == '-') {
            o.errors.push_back(fmt::format("unknown option '{}'", arg));
        } else if (!o.scene.empty()) {
            o.errors.push_back(fmt::format("only one scene can be started ('{}' and '{}')", o.scene, arg));
        } else {
            o.scene = std::string(arg);
        }
    }
    return o;
}

std::string AppOptions::Usage() {
    return "usage: citydrive [--headless] [--frames N] [--data-dir DIR] [SCENE]\n"
           "  --headless      no window or sound; frames run as fast as the machine allows\n"
           "  --frames N      stop after N frames\n"
           "  --data-dir DIR  keep settings and saves in DIR instead of the per-user data folder\n"
           "  SCENE           the scene to start (a document in assets/scenes/), by default the launcher\n";
}
