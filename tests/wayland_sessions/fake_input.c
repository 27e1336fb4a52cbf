// Input for a KWin Wayland session that has no input devices: reads requests from standard input, one a
// line, and sends each through KWin's org_kde_kwin_fake_input protocol, as a hand on a mouse and keyboard
// would. Each line is answered with "done" once KWin has processed it (a round trip), or with an error.
//   move X Y         the pointer to the screen's pixel X, Y
//   press BUTTON     release BUTTON   a mouse button by its evdev code (272: left)
//   key CODE         a key by its evdev code, pressed and released
// Usage: WAYLAND_DISPLAY=... fake_input
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake_input;

static void announced(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
    fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void withdrawn(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener listener = {announced, withdrawn};

static int carry(const char* line) {
  double x, y;
  unsigned code;
  if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
    org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                    wl_fixed_from_double(y));
  } else if (sscanf(line, "press %u", &code) == 1) {
    org_kde_kwin_fake_input_button(fake_input, code, WL_POINTER_BUTTON_STATE_PRESSED);
  } else if (sscanf(line, "release %u", &code) == 1) {
    org_kde_kwin_fake_input_button(fake_input, code, WL_POINTER_BUTTON_STATE_RELEASED);
  } else if (sscanf(line, "key %u", &code) == 1) {
    org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(fake_input, code, WL_KEYBOARD_KEY_STATE_RELEASED);
  } else {
    return 0;
  }
  return 1;
}

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "fake_input: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, NULL);
  wl_display_roundtrip(display);
  if (!fake_input) {
    fprintf(stderr, "fake_input: the compositor offers no org_kde_kwin_fake_input of version 4\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(fake_input, "desktop tests", "input for a test of the programs");
  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    const int known = carry(line);
    if (wl_display_roundtrip(display) < 0) {
      fprintf(stderr, "fake_input: the connection to the compositor broke\n");
      return 1;
    }
    printf("%s\n", known ? "done" : "unknown request");
    fflush(stdout);
  }
  wl_display_disconnect(display);
  return 0;
}
