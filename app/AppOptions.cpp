/*
 * Turns the command line into an AppOptions in one left-to-right pass, and holds the usage text.
 * Options that take a value fetch it through one shared lambda, which moves the loop index past
 * it. A problem adds a line to the error list and reading goes on, so one run reports them
 * together; the field concerned keeps what it held before. A repeated option overwrites its
 * earlier value, whereas a second scene name is an error.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions o;
    // Starts at 1 because argv[0] is by convention the program's own name.
    for (int i = 1; i < argc; ++i) {
        // A string_view cannot be built from a null pointer, so a null entry is read as an empty
        // argument.
        std::string_view arg = argv[i] ? argv[i] : "";
        // Captures `i` by reference: on success the index ends on the value, and the loop's own
        // increment then steps past it. On failure `i` stays put. The next argument is taken
        // whatever it looks like, so "--frames --headless" consumes "--headless" and reports it as
        // a bad number.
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
                // Reaching the end of the text matters as much as the error code: "12x" parses as
                // 12 without an error but stops at the 'x'. A number too large for an int comes
                // back as an error code. Negative input is refused, so -1 (no limit) is only had
                // by leaving the option out.
                if (ec != std::errc() || end != text.data() + text.size() || n < 0)
                    o.errors.push_back(fmt::format("--frames needs a whole number of frames (0 or more), not '{}'", text));
                else
                    o.frames = n;
            }
        } else if (arg == "--until-scene") {
            if (const char* v = value("--until-scene")) o.untilScene = v;
        } else if (arg == "--consent") {
            if (const char* v = value("--consent")) {
                // Copied into a string so that == compares the characters; two char pointers would
                // compare addresses.
                const std::string answer = v;
                if (answer == "none" || answer == "gdpr" || answer == "ccpa" || answer == "fail" || answer == "silent")
                    o.consent = answer;
                else
                    o.errors.push_back(fmt::format("--consent needs none, gdpr, ccpa, fail or silent, not '{}'", answer));
            }
        } else if (arg == "--adverts-watched") {
            if (const char* v = value("--adverts-watched")) {
                std::string_view text(v);
                float seconds = 0;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
                // The range is written as a negated "inside" test because from_chars accepts
                // "nan", for which every comparison is false; testing for "outside" would let it
                // through. 0 is valid and differs from the default of -1, which leaves adverts
                // unavailable.
                if (ec != std::errc() || end != text.data() + text.size() || !(seconds >= 0 && seconds <= 600))
                    o.errors.push_back(fmt::format("--adverts-watched needs seconds from 0 to 600, not '{}'", text));
                else
                    o.advertsWatched = seconds;
            }
        } else if (arg == "--saved-games-dir") {
            if (const char* v = value("--saved-games-dir")) o.savedGamesDir = v;
        } else if (arg == "--data-dir") {
            if (const char* v = value("--data-dir")) o.dataDir = v;
        } else if (arg == "--screenshot") {
            if (const char* v = value("--screenshot")) o.screenshot = v;
        } else if (arg == "--input-script") {
            if (const char* v = value("--input-script")) o.inputScript = v;
        } else if (arg == "--window-size") {
            if (const char* v = value("--window-size")) {
                std::string_view text(v);
                const std::size_t x = text.find('x');
                int w = 0, h = 0;
                // Without an 'x' the position is npos, and the pointer sums below would leave the
                // text, so parsing is skipped.
                bool ok = x != std::string_view::npos;
                if (ok) {
                    auto [we, wc] = std::from_chars(text.data(), text.data() + x, w);
                    auto [he, hc] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
                    // Both halves must be numbers used up to their last character. For "1280x720"
                    // the 'x' is at 4, giving 1280 and 720; "1280x720x2" fails because the height
                    // stops at the second 'x'.
                    ok = wc == std::errc() && we == text.data() + x && hc == std::errc() && he == text.data() + text.size();
                }
                if (!ok || w < 64 || h < 64 || w > 16384 || h > 16384)
                    o.errors.push_back(fmt::format("--window-size needs WIDTHxHEIGHT such as 1280x720, not '{}'", text));
                else {
                    // Width and height are stored together, so a bad half never leaves a mixed
                    // size.
                    o.windowWidth = w;
                    o.windowHeight = h;
                }
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            // Reached only after the known options have failed to match. A lone "-" is too short
            // for this branch and counts as a scene name.
            o.errors.push_back(fmt::format("unknown option '{}'", arg));
        } else if (!o.scene.empty()) {
            // The first scene is kept.
            o.errors.push_back(fmt::format("only one scene can be started ('{}' and '{}')", o.scene, arg));
        } else {
            o.scene = std::string(arg);
        }
    }
    // Returned even when errors were found, so the caller has to look at `errors` before using the
    // rest.
    return o;
}

// The defaults quoted here are plain text: 1280x720 repeats the field initialisers of AppOptions,
// and the 3 frames for a screenshot repeat Backends::Install. Change them together.
std::string AppOptions::Usage() {
    return "usage: citydrive [--headless] [--frames N] [--until-scene NAME] [--data-dir DIR] [--screenshot FILE]\n"
           "                 [--window-size WxH] [--input-script FILE] [--consent ANSWER]\n"
           "                 [--saved-games-dir DIR] [--adverts-watched SECONDS] [SCENE]\n"
           "  --headless      no window or sound; frames run as fast as the machine allows\n"
           "  --frames N      stop after N frames\n"
           "  --until-scene NAME  stop once the scene NAME is active; exit status 3 if the frames run out first\n"
           "  --data-dir DIR  keep settings and saves in DIR instead of the per-user data folder\n"
           "  --screenshot FILE  write a PNG of the window after the last frame (--frames N, 3 if not given)\n"
           "  --window-size WxH  the window's size in pixels (1280x720)\n"
           "  --input-script FILE  replay the timed pointer and key events in FILE (see docs/input.md); the\n"
           "                  frames then run on the fixed 1/60 s clock, in a window too\n"
           "  --consent ANSWER  what the desktop's consent service answers: none (no dialog, the default),\n"
           "                  gdpr or ccpa (the game's consent popup), fail, silent (never answers)\n"
           "  --saved-games-dir DIR  keep the game services' saved games in DIR (two data folders sharing one\n"
           "                  DIR are two devices of one player); by default in the data folder\n"
           "  --adverts-watched SECONDS  desktop adverts are available and show for SECONDS, then answer\n"
           "                  watched; by default none is available and every request is declined at once\n"
           "  SCENE           the scene to start (a document in assets/scenes/), by default the launcher\n";
}
