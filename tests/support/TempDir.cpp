/*
 * Creates a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-test-XXXXXX").string();
    // mkdtemp overwrites the X's inside the buffer, so the path is stored only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error_code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(_path, ec);
}

}  // namespace testsupport
