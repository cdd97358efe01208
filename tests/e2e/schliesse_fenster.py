"""Asks an X window to close, as a click on its close button does: the
WM_DELETE_WINDOW message of the window-manager protocol. Needs only libX11."""
import ctypes
import ctypes.util
import sys


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Ereignis(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def main() -> int:
    fenster = int(sys.argv[1], 0)
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Ereignis)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        print("keine X-Anzeige", file=sys.stderr)
        return 1
    ereignis = Ereignis()
    ereignis.client.type = 33  # ClientMessage
    ereignis.client.window = fenster
    ereignis.client.message_type = x11.XInternAtom(anzeige, b"WM_PROTOCOLS", 0)
    ereignis.client.format = 32
    ereignis.client.data[0] = x11.XInternAtom(anzeige, b"WM_DELETE_WINDOW", 0)
    ereignis.client.data[1] = 0  # CurrentTime
    x11.XSendEvent(anzeige, fenster, 0, 0, ctypes.byref(ereignis))
    x11.XFlush(anzeige)
    x11.XCloseDisplay(anzeige)
    return 0


if __name__ == "__main__":
    sys.exit(main())
