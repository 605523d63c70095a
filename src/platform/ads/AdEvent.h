// An ad event: any number of handlers, raised with the event's arguments on the main thread.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tr {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Unsubscribe.
    int Subscribe(Handler h) {
        m_handlers.push_back({++m_nextToken, std::move(h)});
        return m_nextToken;
    }
    void Unsubscribe(int token) {
        std::erase_if(m_handlers, [&](const auto& e) { return e.first == token; });
    }
    void Clear() { m_handlers.clear(); }
    size_t SubscriberCount() const { return m_handlers.size(); }

    // Handlers added or removed by a handler take effect from the next raise.
    void Raise(Args... args) const {
        auto copy = m_handlers;
        for (auto& [token, h] : copy) h(args...);
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextToken = 0;
};

}  // namespace tr
