// Clicks into a window as a player would and times how long the window takes
// to show a change: bench_clickwatch <window name prefix> <x> <y> [watch rect]
// prints "click-ms N", the milliseconds from the button's press to the
// first changed pixel in the watched rectangle (x y w h, in window pixels;
// default: the game's board area). Needs an X display and libXtst.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned, Bool, unsigned long);

Window findWindow(Display* dpy, Window from, const std::string& prefix) {
  char* name = nullptr;
  if (XFetchName(dpy, from, &name) && name) {
    const bool match = std::string(name).rfind(prefix, 0) == 0;
    XFree(name);
    if (match) return from;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(dpy, from, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = findWindow(dpy, children[i], prefix);
  if (children) XFree(children);
  return found;
}

std::vector<char> grab(Display* dpy, Window w, const int r[4]) {
  XImage* image = XGetImage(dpy, w, r[0], r[1], static_cast<unsigned>(r[2]),
                            static_cast<unsigned>(r[3]), AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<char> pixels(image->data,
                           image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * r[3]);
  XDestroyImage(image);
  return pixels;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 && argc != 8) {
    std::fprintf(stderr, "usage: %s <window name prefix> <x> <y> [x y w h]\n", argv[0]);
    return 2;
  }
  int rect[4] = {0, 33, 500, 333};
  if (argc == 8)
    for (int i = 0; i < 4; ++i) rect[i] = std::atoi(argv[4 + i]);
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  Display* dpy = XOpenDisplay(nullptr);
  if (!xtst || !dpy) {
    std::fprintf(stderr, "clickwatch: no libXtst or no display\n");
    return 2;
  }
  const auto motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
  const auto button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
  const Window w = findWindow(dpy, DefaultRootWindow(dpy), argv[1]);
  if (!w || !motion || !button) {
    std::fprintf(stderr, "clickwatch: no window %s\n", argv[1]);
    return 2;
  }
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), std::atoi(argv[2]), std::atoi(argv[3]),
                        &rootX, &rootY, &child);
  motion(dpy, -1, rootX, rootY, 0);
  XSync(dpy, False);
  const std::vector<char> before = grab(dpy, w, rect);
  const auto clicked = std::chrono::steady_clock::now();
  button(dpy, 1, True, 0);
  button(dpy, 1, False, 0);
  XSync(dpy, False);
  const auto deadline = clicked + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < deadline) {
    if (grab(dpy, w, rect) != before) {
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - clicked;
      std::printf("click-ms %.1f\n", took.count());
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fprintf(stderr, "clickwatch: nothing changed within 3 s\n");
  return 1;
}
