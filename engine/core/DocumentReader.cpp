/*
 * Builds the location text for error messages and queues object references until they can be
 * resolved.
 */
#include "engine/core/DocumentReader.h"

#include <fmt/format.h>

namespace engine {

std::string DocumentReader::Where(std::string_view field) const {
    std::string where = _file;
    if (!_object.empty()) where += fmt::format(": object '{}'", _object);
    if (!_component.empty()) where += fmt::format(", component '{}'", _component);
    if (!field.empty()) where += fmt::format(", field '{}'", field);
    return where;
}

void DocumentReader::DeferReference(std::string reference, Assign assign) {
    // The location is taken now, because the current object and component will have moved on by
    // the time the reference is resolved.
    _pending.push_back({std::move(reference), Where(), std::move(assign)});
}

}  // namespace engine
