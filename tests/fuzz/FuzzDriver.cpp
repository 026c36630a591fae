// A small deterministic mutation fuzzer: GCC has no libFuzzer, and CI wants the same inputs on
// every run. Usage: fuzz_readers <target> <corpus folder> [iterations]
//
// Every file of the corpus folder runs first (seeds and every input that once crashed), then
// `iterations` mutants of them made by a generator with a fixed seed. The input being run is kept
// in memory; a crash or a failed check writes it to "crash-<target>.bin" in the working folder, to
// be added to the corpus once the fault is mended.
#include "tests/fuzz/FuzzDriver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"

namespace fuzz {
namespace {

constexpr std::size_t kMaxInput = 256u << 10;

const char* g_target = "";
std::string g_current;

void WriteCrash() {
    // Signal context: only plain system calls.
    char name[128] = "crash-";
    std::strncat(name, g_target, sizeof name - 16);
    std::strncat(name, ".bin", 5);
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, g_current.data(), g_current.size());
    (void)written;
    ::close(fd);
}

void OnFatalSignal(int signal) {
    WriteCrash();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::vector<std::string> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> inputs;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        inputs.push_back(bytes.str());
    }
    return inputs;
}

// One to four edits: bit flips, format tokens, cut, copied or spliced ranges, repeated openers.
class Mutator {
public:
    Mutator(const Target& target, const std::vector<std::string>& corpus, std::uint32_t seed)
        : _target(target), _corpus(corpus), _random(seed) {}

    std::string Next() {
        std::string input = _corpus.empty() ? std::string() : _corpus[Below(_corpus.size())];
        const int edits = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < edits; ++i) Edit(input);
        if (input.size() > kMaxInput) input.resize(kMaxInput);
        return input;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    std::string Token() {
        static const std::vector<std::string> common = {
            "0", "-1", "1e20", "1e39", "1e400", "-1e400", "2147483647", "2147483648", "-2147483649",
            "9223372036854775808", "18446744073709551616", "0.5", "NaN", "null", "true", "\"\"", "\"\\u0000\"",
            "\"\\ud800\"", "\xff", "\xc3", std::string(1, '\0'), "{", "}", "[", "]", ",", ":", "<", ">", "/", "\\"};
        const auto& dictionary = _target.dictionary;
        if (!dictionary.empty() && Below(2) == 0) return dictionary[Below(dictionary.size())];
        return common[Below(common.size())];
    }

    void Edit(std::string& s) {
        const std::size_t at = Below(s.size() + 1);
        switch (Below(8)) {
            case 0:
                if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:
                if (!s.empty()) s[Below(s.size())] = static_cast<char>(Below(256));
                break;
            case 2: s.insert(at, Token()); break;
            case 3:
                if (!s.empty()) s.erase(Below(s.size()), 1 + Below(std::min<std::size_t>(s.size(), 16)));
                break;
            case 4:
                if (!s.empty()) {
                    const std::size_t from = Below(s.size());
                    s.insert(at, s.substr(from, 1 + Below(std::min<std::size_t>(s.size() - from, 64))));
                }
                break;
            case 5:
                if (!_corpus.empty()) {
                    const std::string& other = _corpus[Below(_corpus.size())];
                    const std::size_t from = Below(other.size() + 1);
                    s.insert(at, other.substr(from, Below(other.size() - from + 1)));
                }
                break;
            case 6: {
                // Deep nesting: the same opener many times over.
                std::string opener = Token();
                std::string run;
                const std::size_t times = 1 + Below(Below(2) == 0 ? 64 : 4096);
                for (std::size_t i = 0; i < times && run.size() < kMaxInput; ++i) run += opener;
                s.insert(at, run);
                break;
            }
            default:
                if (!s.empty()) s.resize(Below(s.size()));
                break;
        }
    }

    const Target& _target;
    const std::vector<std::string>& _corpus;
    std::mt19937 _random;
};

}  // namespace

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz %s: %s\n", g_target, what);
    WriteCrash();
    std::abort();
}

}  // namespace fuzz

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_readers <target> <corpus folder> [iterations]\n");
        return 2;
    }
    const fuzz::Target* target = nullptr;
    for (const auto& t : fuzz::Targets())
        if (std::strcmp(t.name, argv[1]) == 0) target = &t;
    if (!target) {
        std::fprintf(stderr, "fuzz_readers: no target named %s\n", argv[1]);
        return 2;
    }
    const long iterations = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 20000;
    fuzz::g_target = target->name;
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, fuzz::OnFatalSignal);
    // The readers log every refusal; millions of lines would only slow the run.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});

    std::vector<std::string> corpus = fuzz::ReadCorpus(argv[2]);
    if (target->prepare)
        for (auto& input : corpus) input = target->prepare(input);
    for (const auto& input : corpus) {
        fuzz::g_current = input;
        target->run(input);
    }
    // A fixed seed per target: the same mutants on every run and machine.
    std::uint32_t seed = 0x5eed;
    for (const char* c = target->name; *c; ++c) seed = seed * 31 + static_cast<unsigned char>(*c);
    // Mutants grow from the small inputs; the large ones (deep-nesting crashes) are replayed only.
    std::vector<std::string> bases;
    for (const auto& input : corpus)
        if (input.size() <= (16u << 10)) bases.push_back(input);
    fuzz::Mutator mutator(*target, bases, seed);
    for (long i = 0; i < iterations; ++i) {
        fuzz::g_current = mutator.Next();
        target->run(fuzz::g_current);
    }
    std::printf("fuzz %s: %zu corpus inputs and %ld mutants, no fault\n", target->name, corpus.size(), iterations);
    return 0;
}
