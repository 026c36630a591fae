/*
 * Turns the text of an input script into a list of timed events, and gives up on the whole text at
 * the first bad line. Load checks the file and its size and hands the bytes to Parse, which cuts
 * them into lines and feeds them to one LineReader. The reader splits a line into words, reads the
 * time, finds the action in a table and lets Pointer or KeyLine read the rest. It remembers the
 * last time and what is held down, so the lines must pass through the same reader in file order.
 */
#include "engine/input/InputScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/input/KeyNames.h"

namespace engine {
namespace {

using Kind = InputScriptEvent::Kind;

// The words of a line up to a comment.
std::vector<std::string_view> Words(std::string_view line) {
    // A '#' cuts the line even inside a word: '3#4' leaves the word '3'.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // The words are views into the line, so they last only as long as the text they were cut from.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Reads the whole of the text as a finite number. from_chars stops at the first character it
// cannot use, so the end is compared too: '3x' is refused, although out then already holds 3. It
// also accepts 'inf' and 'nan', which isfinite turns away. Refusing a plus sign here means Time
// can strip one and '++1' still fails.
bool Number(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// '2.5' stops at the point and is refused; a number too large for int comes back as an error in
// ec.
bool WholeNumber(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Action {
    std::string_view name;
    Kind kind;
};
constexpr std::array<Action, 7> kActions = {{{"press", Kind::Press},
                                             {"move", Kind::Move},
                                             {"release", Kind::Release},
                                             {"keydown", Kind::KeyDown},
                                             {"keyup", Kind::KeyUp},
                                             {"wait-scene", Kind::WaitScene},
                                             {"quit", Kind::Quit}}};

// Reads one line into `event`; an empty result is success, anything else says what is wrong.
class LineReader {
public:
    // The event is filled step by step and _last moves on before the arguments are read, so after
    // an error neither the event nor the reader is fit for further use. A line that is empty or
    // only a comment succeeds with blank set and the event untouched.
    std::string Read(std::string_view line, InputScriptEvent& event, bool& blank) {
        const std::vector<std::string_view> w = Words(line);
        blank = w.empty();
        if (blank) return {};
        if (w.size() < 2) return fmt::format("'{}' has a time but no action", w[0]);
        if (std::string error = Time(w[0], event.time); !error.empty()) return error;
        const Action* action = nullptr;
        for (const Action& a : kActions) {
            // The match is exact: 'Press' with a capital is an unknown action.
            if (a.name == w[1]) action = &a;
        }
        if (action == nullptr)
            return fmt::format("unknown action '{}' (press, move, release, keydown, keyup, wait-scene or quit)", w[1]);
        event.kind = action->kind;
        std::vector<std::string_view> args(w.begin() + 2, w.end());
        switch (event.kind) {
            case Kind::Press:
            case Kind::Move:
            case Kind::Release: return Pointer(action->name, args, event);
            case Kind::KeyDown:
            case Kind::KeyUp: return KeyLine(action->name, args, event);
            case Kind::WaitScene:
                if (args.size() != 1) return "wait-scene needs one scene name";
                // Copied into a string because the words are views into the script's text, which
                // the event can outlive.
                event.scene = std::string(args[0]);
                return {};
            case Kind::Quit:
                if (!args.empty()) return fmt::format("quit takes nothing after it, not '{}'", args[0]);
                return {};
        }
        return {};
    }

private:
    // "12.5" is absolute, "+0.25" comes after the previous line.
    std::string Time(std::string_view text, double& time) {
        // Words keeps no empty word, so there is a first character to look at.
        const bool relative = text.front() == '+';
        double value = 0.0;
        if (!Number(relative ? text.substr(1) : text, value) || value < 0.0)
            return fmt::format("'{}' is not a time (seconds such as 2.5, or +0.5 after the previous line)", text);
        time = relative ? _last + value : value;
        // Equal times pass, only a step back is refused. With _last at 2, '+0.5' gives 2.5, and
        // '2.4' on the next line is an error. Events therefore end up sorted by time.
        if (time < _last) return fmt::format("time {} comes before the previous line's {}", text, _last);
        _last = time;
        return {};
    }

    // press X Y [finger N], move X Y [finger N], release [X Y] [finger N]
    std::string Pointer(std::string_view action, std::vector<std::string_view> args, InputScriptEvent& event) {
        event.finger = 0;
        // Looked for from the end, so the suffix works with or without a position: 'press 10 20
        // finger 2' leaves '10 20', and 'release finger 2' leaves nothing.
        if (args.size() >= 2 && args[args.size() - 2] == "finger") {
            const std::string_view n = args.back();
            // 0 is refused because the mouse is chosen by leaving the suffix out. The range also
            // keeps the finger a valid index into _down and _where.
            if (!WholeNumber(n, event.finger) || event.finger < 1 || event.finger > InputScript::kMaxFinger)
                return fmt::format("finger '{}' is not a finger number from 1 to {}", n, InputScript::kMaxFinger);
            args.resize(args.size() - 2);
        }
        const bool down = _down[static_cast<std::size_t>(event.finger)];
        const std::string who = event.finger == 0 ? "the mouse" : fmt::format("finger {}", event.finger);
        if (args.empty() && event.kind == Kind::Release) {
            // A bare release happens where this pointer was last pressed or moved to.
            event.position = _where[static_cast<std::size_t>(event.finger)];
        } else if (args.size() == 2) {
            double x = 0.0, y = 0.0;
            if (!Number(args[0], x) || !Number(args[1], y) || x < 0.0 || y < 0.0)
                return fmt::format("{} needs a window position X Y in pixels (0 or more), not '{} {}'", action, args[0], args[1]);
            event.position = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            return fmt::format("{} needs X Y{} and then optionally 'finger N'", action, event.kind == Kind::Release ? " (or nothing)" : "");
        }
        if (event.kind == Kind::Press && down) return fmt::format("{} is pressed again without a release", who);
        if (event.kind == Kind::Release && !down) return fmt::format("{} is released but was not pressed", who);
        // The mouse may move with its button up; a finger has to be down first.
        if (event.kind == Kind::Move && event.finger != 0 && !down) return fmt::format("{} moves but is not pressed", who);
        // A move leaves the pressed state as it was.
        if (event.kind != Kind::Move) _down[static_cast<std::size_t>(event.finger)] = event.kind == Kind::Press;
        _where[static_cast<std::size_t>(event.finger)] = event.position;
        return {};
    }

    std::string KeyLine(std::string_view action, const std::vector<std::string_view>& args, InputScriptEvent& event) {
        if (args.size() != 1) return fmt::format("{} needs one key name, such as W, LeftArrow, Space or LeftShift", action);
        event.key = KeyNames::FromName(args[0]);
        if (event.key == Key::None) return fmt::format("'{}' is not a key name (W, LeftArrow, Space, LeftShift, ...)", args[0]);
        // FromName gives only values below Key::Count, so this stays inside _keys.
        const std::size_t k = static_cast<std::size_t>(event.key);
        const bool down = event.kind == Kind::KeyDown;
        // The key is already in the state asked for. Names ignore case, so 'keydown W' followed by
        // 'keydown w' is caught as the same key.
        if (_keys[k] == down) return fmt::format("key {} is {} twice without a {}", args[0], down ? "pressed" : "released", down ? "release" : "press");
        _keys[k] = down;
        return {};
    }

    // Time of the previous event line; starting at 0, it makes a first '+0.5' mean 0.5.
    double _last = 0.0;
    // Indexed by finger number with the mouse at 0, hence one more entry than kMaxFinger.
    std::array<bool, InputScript::kMaxFinger + 1> _down{};
    std::array<glm::vec2, InputScript::kMaxFinger + 1> _where{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> _keys{};
};

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = fmt::format("{}: {}", path.string(), why);
        return std::nullopt;
    };
    std::error_code ec;
    // With an error code passed in, the file system calls report failure instead of throwing.
    // Directories are turned away here too.
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return fail(ec.message());
    // Checked before reading, so an oversized file is not pulled into memory.
    if (size > kMaxBytes) return fail(fmt::format("{} bytes is too long for an input script (at most {})", size, kMaxBytes));
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, and still gives an empty string, which
    // Parse turns into a script with no events.
    text << in.rdbuf();
    if (in.bad()) return fail("cannot be read");
    return Parse(text.str(), path.string(), error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source, std::string* error) {
    InputScript script;
    LineReader reader;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline is still read; a newline at the very end adds no extra
        // line.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number matches what a text editor shows.
        ++number;
        // Lines ending in CR LF read the same as those ending in LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string why;
        if (line.find('\0') != std::string_view::npos) why = "holds a NUL byte: this is not a text file";
        InputScriptEvent event;
        bool blank = false;
        if (why.empty()) why = reader.Read(line, event, blank);
        if (!why.empty()) {
            if (error) *error = fmt::format("{}:{}: {}", source, number, why);
            // The events read so far are dropped with the script.
            return std::nullopt;
        }
        if (blank) continue;
        event.line = number;
        script._events.push_back(std::move(event));
    }
    return script;
}

}  // namespace engine
