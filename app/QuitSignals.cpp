#include "QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t requested = 0;

void OnQuitSignal(int) { requested = 1; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Back to the default after the first one: a quit that hangs can still be stopped.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Requested() { return requested != 0; }

}  // namespace app
