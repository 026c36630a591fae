#pragma once
#include <memory>

namespace engine {

/// Lets an object that is not an engine object say whether it is still alive: embed one as a member,
/// expose it as `const LifetimeToken& lifetime() const`, and the dispatcher (and anything else that
/// keeps callbacks) stops calling the object once it is gone.
///
/// A copy is a new token: a copied object has a lifetime of its own.
class LifetimeToken {
public:
    LifetimeToken() : _alive(std::make_shared<char>(0)) {}
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }

    /// Expires when the token (its owner) is destroyed.
    std::weak_ptr<const void> Watch() const { return _alive; }

private:
    std::shared_ptr<char> _alive;
};

}  // namespace engine
