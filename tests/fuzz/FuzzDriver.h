#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One reader of outside input under test: it must take any bytes without crashing, and may abort
/// (through `Check`) when a property of its own does not hold.
struct Target {
    const char* name;
    std::function<void(std::string_view input)> run;
    std::vector<std::string> dictionary;  ///< pieces the mutator splices in (tokens of the format)
    /// Turns a corpus file into the seed (a plaintext into its encrypted file); none keeps it.
    std::function<std::string(const std::string&)> prepare = {};
};

/// Every reader, in a fixed order.
const std::vector<Target>& Targets();

/// Stops the run with `what` when `ok` is false (the input is kept as a crash file).
void Check(bool ok, const char* what);

}  // namespace fuzz
