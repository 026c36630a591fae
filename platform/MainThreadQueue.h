#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

/// A first-in first-out queue of actions that any thread may add to and the main thread takes from.
template <class T>
class MainThreadQueue {
public:
    /// Adds `item` (any thread).
    void Push(T item) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }
    /// The oldest item, removed; none when empty.
    std::optional<T> TryTake() {
        std::lock_guard lock(_mutex);
        if (_items.empty()) return std::nullopt;
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _items.clear();
    }
    std::size_t Size() const {
        std::lock_guard lock(_mutex);
        return _items.size();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};
