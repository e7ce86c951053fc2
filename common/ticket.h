#pragma once

// Answers that arrive later than they were asked for (a reply timer, a background search, the chess
// engine's move) carry a ticket taken when they were asked for. Undo, a new game or a closing window
// invalidate every ticket out, and an answer whose ticket is no longer current finds nothing to do.
// Nothing is ever cancelled: a timer still fires, a search still ends, and each asks its ticket.
//
//     const common::Ticket ticket = replies_.take();
//     QTimer::singleShot(500, this, [this, ticket] { if (replies_.current(ticket)) reply(); });
//     ...
//     replies_.invalidate_all(); // on undo

#include <cstdint>
#include <deque>
#include <optional>

namespace common {

using Ticket = std::uint64_t;

class TicketOffice {
public:
    // A new ticket, current until the next invalidate_all().
    Ticket take() { return ++last_; }

    // Every ticket taken so far stops being current; tickets taken afterwards are current again.
    void invalidate_all() { first_current_ = last_ + 1; }

    bool current(Ticket ticket) const { return ticket >= first_current_ && ticket <= last_; }

    // Whether `ticket` is the last one taken and still current: the answer to the latest question.
    bool latest(Ticket ticket) const { return ticket == last_ && current(ticket); }

    // The last ticket taken (0 before the first), for answers that must know whether they are the
    // newest.
    Ticket last() const { return last_; }

private:
    Ticket last_ = 0;
    Ticket first_current_ = 1;
};

// The tickets of answers that come back in the order they were asked for, as single-shot timers of
// one delay do. The window takes a ticket with each timer it starts, and whatever fires takes back
// the oldest one out: so the timers carry nothing, and a test that will not wait for a timer
// lets the next answer come exactly as the timer would.
//
//     replies_.take();
//     QTimer::singleShot(500, this, &Window::reply_comes);
//     ...
//     void Window::reply_comes() {
//         const auto ticket = replies_.next();
//         if (ticket && replies_.current(*ticket)) reply();
//     }
class TicketQueue {
public:
    Ticket take() {
        out_.push_back(office_.take());
        return out_.back();
    }

    // The oldest ticket still out, now back in; none when every ticket is back.
    std::optional<Ticket> next() {
        if (out_.empty())
            return std::nullopt;
        const Ticket ticket = out_.front();
        out_.pop_front();
        return ticket;
    }

    void invalidate_all() { office_.invalidate_all(); }
    bool current(Ticket ticket) const { return office_.current(ticket); }
    bool latest(Ticket ticket) const { return office_.latest(ticket); }

private:
    TicketOffice office_;
    std::deque<Ticket> out_;
};

} // namespace common
