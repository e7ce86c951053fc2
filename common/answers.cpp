#include "common/answers.h"

#include <utility>

namespace common {

Answers::Answers(QObject* window) : QObject(window) {}

void Answers::post(std::function<void()> answer) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(answer));
    }
    // By name, so that Qt makes the event itself: one wake-up for each answer, and one that finds
    // the answer already taken does nothing.
    QMetaObject::invokeMethod(this, "take_all", Qt::QueuedConnection);
}

void Answers::take_all() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(waiting_);
    }
    for (auto& answer : ready)
        answer();
}

} // namespace common
