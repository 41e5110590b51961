"""Fast screen reads and key presses on a private X server, through libX11 and
libXtest directly (ctypes): one client connection, no process per screenshot
or per key, so a region can be polled every few milliseconds and a key press
leaves at a known instant.
"""

import ctypes
import ctypes.util
import time

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1 & 0xFFFFFFFFFFFFFFFF)


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, which are all that is read here.
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


def _load(name, soname):
    path = ctypes.util.find_library(name) or soname
    return ctypes.CDLL(path)


class Screen:
    """A connection to `display` (":N")."""

    def __init__(self, display):
        self._x = _load("X11", "libX11.so.6")
        self._xtst = _load("Xtst", "libXtst.so.6")
        x = self._x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self._dpy = x.XOpenDisplay(display.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = x.XDefaultRootWindow(self._dpy)

    def close(self):
        if self._dpy:
            self._x.XCloseDisplay(self._dpy)
            self._dpy = None

    def grab(self, x, y, width, height):
        """The pixels of a region of the screen, as bytes (32 bits a pixel)."""
        image = self._x.XGetImage(self._dpy, self.root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            fields = image.contents
            return ctypes.string_at(fields.data, fields.bytes_per_line * fields.height)
        finally:
            self._x.XDestroyImage(image)

    def keycode(self, name):
        """The key code of an X key-symbol name ("f", "space", "BackSpace")."""
        code = self._x.XKeysymToKeycode(self._dpy, self._x.XStringToKeysym(name.encode()))
        if code == 0:
            raise RuntimeError(f"no key code for {name!r}")
        return code

    def press(self, code):
        """Presses and releases a key; returns the monotonic time it was sent."""
        sent = time.monotonic()
        self._xtst.XTestFakeKeyEvent(self._dpy, code, 1, 0)
        self._xtst.XTestFakeKeyEvent(self._dpy, code, 0, 0)
        self._x.XFlush(self._dpy)
        return sent

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def is_blank(pixels):
    """True when every pixel has the first one's colour (the X server leaves
    the fourth byte of each 32-bit pixel the same throughout)."""
    return pixels == pixels[:4] * (len(pixels) // 4)
