// Checks a game's window the way the window system sees it: waits for exactly one mapped
// top-level window with the given title, verifies its client size, then asks it to close
// with WM_DELETE_WINDOW, as a window manager's close button does.
//   window_check TITLE WIDTH HEIGHT [TIMEOUT_SECONDS]
// Exit status 0 when all holds, 1 with a message on standard error otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string window_title(Display* display, Window window) {
    const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so 1024 reads at most 4096 bytes. A window without the
    // property also gives Success, but with null data.
    if (XGetWindowProperty(display, window, net_name, 0, 1024, False, utf8, &type, &format, &count, &rest,
                           &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (!title.empty())
            return title;
    }
    // Without a UTF-8 title the older WM_NAME is used; with neither, the result is empty.
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// Looks only at direct children of the root window, where a client stays as long as no window
// manager puts it inside a frame.
std::vector<Window> windows_titled(Display* display, const std::string& title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    // A failed query looks like no match, so the polling in main simply tries again.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Windows that are created but not shown are left out, so a hidden one with the same title
        // does not spoil the count.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            window_title(display, children[i]) == title)
            found.push_back(children[i]);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "window_check: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return fail("usage: window_check TITLE WIDTH HEIGHT [TIMEOUT_SECONDS]");
    const std::string title = argv[1];
    // Text that does not begin with a number becomes 0, and as an X window is at least one pixel
    // each way, it ends in a size mismatch.
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int timeout = argc > 4 ? std::atoi(argv[4]) : 20;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return fail("cannot open the X display");

    std::vector<Window> found;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
    // The search comes before the deadline test, so even a timeout of 0 looks once.
    while ((found = windows_titled(display, title)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Give a second window, if the program wrongly opens one, the chance to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Searching afresh catches a second window as well as a first one that has vanished; both fail
    // the test for exactly one.
    found = windows_titled(display, title);
    if (found.size() != 1)
        return fail("expected one window titled \"" + title + "\", found " + std::to_string(found.size()));

    // Read after the wait, so this is the size the window has settled on by then; it excludes the
    // X border.
    XWindowAttributes attributes;
    XGetWindowAttributes(display, found[0], &attributes);
    if (attributes.width != width || attributes.height != height)
        return fail("window \"" + title + "\" is " + std::to_string(attributes.width) + "x" +
                    std::to_string(attributes.height) + ", expected " + std::to_string(width) + "x" +
                    std::to_string(height));

    // Format 32 makes the data an array of longs: the first names the protocol asked for, the
    // second is the time stamp.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = found[0];
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, found[0], False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    // Success means the request was sent; whether the program then quits is not observed here.
    std::printf("%s: one window, %dx%d, asked to close\n", title.c_str(), width, height);
    return 0;
}
