// Starts a program and prints the milliseconds from its exec to the first
// top-level window that the X server maps, then ends it:
//   map_timer PROGRAM [ARG...]

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARG...]\n");
        return 2;
    }
    // A null display name makes xcb take the one in DISPLAY. The result is never null, so failure
    // has to be asked for.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: no X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Waits for the server's answer, so the subscription to maps of the root's children is in
    // force before the program starts and no early map is missed.
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events));

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror("map_timer: spawn");
        return 2;
    }
    // Stays negative if the connection breaks before a map arrives, which later gives exit status
    // 1.
    double milliseconds = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit only marks events sent by another client, so it is masked off.
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    // Runs on either outcome, and the wait reaps the child.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (milliseconds < 0) return 1;
    std::printf("%.3f\n", milliseconds);
    return 0;
}
