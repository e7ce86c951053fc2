#pragma once

#include <QObject>

#include <functional>
#include <mutex>
#include <vector>

namespace common {

// Hands answers from searches on threads of their own to the window's thread, in the order they
// were posted. An answer waits behind a mutex, and the call that wakes the window's thread carries
// nothing that the searching thread made: the handover is then one that ThreadSanitizer sees,
// where Qt's own event queue synchronises out of its sight.
class Answers : public QObject {
    Q_OBJECT
public:
    // Lives on `window`'s thread and goes with it; answers still waiting then never run.
    explicit Answers(QObject* window);

    // From any thread: `answer` runs on the window's thread, once the event loop gets to it.
    void post(std::function<void()> answer);
    // On the window's thread: runs every answer posted so far, now (for waits that need an answer
    // before they go on).
    Q_INVOKABLE void take_all();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

} // namespace common
