#include "platform/driver/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace tr {

namespace {

// This type can be written whole inside a signal handler; a later signal replaces an earlier one.
volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int signal) {
    g_received = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t quit;
    sigemptyset(&quit);
    for (int s : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(s, &action, nullptr);
        sigaddset(&quit, s);
    }
    // A launcher may hand them on blocked: then a quit would wait for ever. One already waiting is
    // taken now, by the handler.
    sigprocmask(SIG_UNBLOCK, &quit, nullptr);
}

int QuitSignals::Received() {
    return g_received;
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        case SIGINT:
            return "SIGINT";
        default:
            return "a signal";
    }
}

void QuitSignals::Clear() {
    g_received = 0;
}

}  // namespace tr
