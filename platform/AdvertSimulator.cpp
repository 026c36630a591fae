/*
 * Queues advert requests and answers them by time: the front of the queue is the advert on show,
 * and _shownFor counts only for it.
 */
#include "platform/AdvertSimulator.h"

#include "engine/core/Log.h"

AdvertSimulator::AdvertSimulator(AdvertSimulation settings, Answer answer)
    : _settings(settings), _answer(std::move(answer)) {}

void AdvertSimulator::Deliver(const std::string& method, const std::string& result) const {
    if (_answer)
        _answer(method, result);
    else
        engine::Log::Warning("AdvertSimulator: no answer path for " + method);
}

void AdvertSimulator::Request(std::string callbackMethod, std::string kind) {
    if (!ShowsAdverts()) {
        Deliver(callbackMethod, "false");
        return;
    }
    _queue.push_back({std::move(callbackMethod), std::move(kind)});
    // Only a request that finds the queue empty starts showing; a later one is shown by Tick when
    // its turn comes.
    if (_queue.size() == 1) {
        _shownFor = 0.0;
        if (_panel) _panel->Show(_queue.front().kind);
    }
}

void AdvertSimulator::Tick(double realSeconds) {
    if (_queue.empty() || realSeconds <= 0.0) return;
    _shownFor += realSeconds;
    if (_shownFor < _settings.showSeconds) return;
    // Pop before answering: the listener may well ask for the next advert from inside its answer.
    QueuedAdvert done = std::move(_queue.front());
    _queue.pop_front();
    // Time left over is dropped: with showSeconds 3, two ticks of 2 end the advert at 4 and the
    // next starts from 0.
    _shownFor = 0.0;
    if (_panel) {
        _panel->Hide();
        if (!_queue.empty()) _panel->Show(_queue.front().kind);
    }
    Deliver(done.method, "true");
}
