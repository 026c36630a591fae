#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>

/// How the desktop stand-ins answer an advert request.
struct AdvertSimulation {
    enum class Mode {
        DeclineAtOnce,  ///< "false" inside the request, as the editor has always done
        ShowFor,        ///< shows the advert panel for `showSeconds` of real time, then answers "true"
    };
    Mode mode = Mode::DeclineAtOnce;
    float showSeconds = 3.0f;
};

/// What draws the full-screen "advert" while one is showing. The simulator owns only the timing and
/// the answers; the window decides what the panel looks like.
class IAdvertPanel {
public:
    virtual ~IAdvertPanel() = default;
    virtual void Show(std::string_view kind) = 0;
    virtual void Hide() = 0;
};

/// Answers every advert request exactly once, at once or after a "showing" time. Requests that
/// arrive while one is showing wait their turn, so every caller still gets its one answer.
class AdvertSimulator {
public:
    /// Receives the callback method name and the answer text ("true" or "false").
    using Answer = std::function<void(const std::string& method, const std::string& result)>;

    explicit AdvertSimulator(AdvertSimulation settings = {}, Answer answer = {});

    /// Replaces the answer path (the owner of the simulator wires it once it exists).
    void SetAnswer(Answer answer) { _answer = std::move(answer); }
    /// The panel shown while an advert is showing; null draws nothing.
    void SetPanel(IAdvertPanel* panel) { _panel = panel; }
    const AdvertSimulation& Settings() const { return _settings; }
    /// True when requests are shown rather than declined, i.e. adverts count as available.
    bool ShowsAdverts() const { return _settings.mode == AdvertSimulation::Mode::ShowFor; }

    /// One advert request of `kind`, to be answered through `callbackMethod`.
    void Request(std::string callbackMethod, std::string kind);
    /// Advances the showing advert by `realSeconds`; answers and starts the next when it is done.
    void Tick(double realSeconds);

    bool IsShowing() const { return !_queue.empty(); }
    std::size_t Pending() const { return _queue.size(); }

private:
    struct QueuedAdvert {
        std::string method;
        std::string kind;
    };
    void Deliver(const std::string& method, const std::string& result) const;

    AdvertSimulation _settings;
    Answer _answer;
    IAdvertPanel* _panel = nullptr;
    std::deque<QueuedAdvert> _queue;
    double _shownFor = 0.0;
};
