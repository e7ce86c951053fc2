#include "terminate.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace common {

namespace {

// The end the signal handler writes to; the event loop watches the other.
int signal_pipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno left as it was.
extern "C" void on_terminate(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
    errno = saved;
}

void close_all() {
    char drained[64];
    while (::read(signal_pipe[1], drained, sizeof drained) > 0) {
    }
    QApplication::closeAllWindows();
    // A window that stays open, or a dialog's loop, must not keep a program that was told to end.
    QCoreApplication::quit();
}

} // namespace

void close_windows_on_terminate() {
    if (signal_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0)
        return;
    // A full pipe drops a signal, which is one more of the same; the reader never blocks.
    for (const int fd : signal_pipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &close_all);

    struct sigaction action {};
    action.sa_handler = on_terminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace common
