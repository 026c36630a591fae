#pragma once
#include <string>

namespace engine {

/// A field naming another template by its path under assets/ ("templates/cars/golf.json").
/// Instantiate it with `Template::Instantiate(ref)`; an empty path names nothing.
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace engine
