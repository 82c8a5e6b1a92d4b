// SPDX-License-Identifier: GPL-3.0-or-later
// The self-pipe pattern: the signal handler only writes a byte to a pipe, which is all it may
// safely do; the event loop watches the pipe's read end and runs the callback as an ordinary
// event, where closing windows and writing files is allowed.
#include "platform/termination.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace jubelio::platform {

namespace {

int g_writeEnd = -1;

extern "C" void OnTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

struct Watcher {
    int readEnd = -1;
    QSocketNotifier* notifier = nullptr;
    std::function<void()> callback;
    bool running = false;
};

Watcher& TheWatcher() {
    static Watcher watcher;
    return watcher;
}

void DrainPipe(int fd) {
    std::array<char, 64> bytes{};
    while (read(fd, bytes.data(), bytes.size()) > 0) {
    }
}

void OnPipeReadable() {
    Watcher& watcher = TheWatcher();
    DrainPipe(watcher.readEnd);
    if (watcher.running || !watcher.callback) {
        return;
    }
    watcher.running = true;
    // A copy, so that a callback which installs another one does not destroy itself.
    const std::function<void()> callback = watcher.callback;
    callback();
    DrainPipe(watcher.readEnd);
    watcher.running = false;
}

} // namespace

void InstallTerminationHandler(std::function<void()> onSignal) {
    Watcher& watcher = TheWatcher();
    watcher.callback = std::move(onSignal);
    if (watcher.notifier != nullptr) {
        return;
    }
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    watcher.readEnd = ends[0];
    g_writeEnd = ends[1];
    watcher.notifier = new QSocketNotifier(watcher.readEnd, QSocketNotifier::Read);
    QObject::connect(watcher.notifier, &QSocketNotifier::activated, [] { OnPipeReadable(); });

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace jubelio::platform
