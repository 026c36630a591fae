#pragma once

/// A process-wide S made with its default constructor on first access.
template <class S>
class AbstractSingleton {
public:
    static S& Instance() {
        static S instance;
        return instance;
    }
};
