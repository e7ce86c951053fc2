#pragma once

// A search away from the window's thread, one at a time, that can be told to give up. The window
// keeps painting and its clock keeps ticking while the search runs; closing the window raises the
// flag, and destroying it also waits for the thread to end.

#include <atomic>
#include <functional>
#include <thread>

namespace nudgeboard {

class BackgroundSearch {
public:
    BackgroundSearch() = default;
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;
    ~BackgroundSearch() {
        cancel();
        wait();
    }

    // Runs `work` on a thread of its own, once the previous one has ended, with a flag that turns
    // true when the search is to give up. `work` hands its result on by itself.
    void start(std::function<void(const std::atomic<bool>& cancel)> work) {
        wait();
        cancel_ = false;
        active_ = true;
        thread_ = std::thread([this, work = std::move(work)] {
            work(cancel_);
            active_ = false;
        });
    }

    void cancel() { cancel_ = true; }
    // Blocks until the thread has ended.
    void wait() {
        if (thread_.joinable())
            thread_.join();
    }
    // Started and not yet at its end.
    bool running() const { return active_.load(); }

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> active_{false};
};

} // namespace nudgeboard
