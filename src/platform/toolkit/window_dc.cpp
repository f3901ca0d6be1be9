/*
 * Ties each device context to the lifetime of an object, acquired in the constructor and given
 * back in the destructor. GetHDC comes before ReleaseHandle because ReleaseDC still needs the
 * handle afterwards.
 */
#include "window_dc.h"

TClientDC::TClientDC(HWND hwnd) : Window(hwnd) { SetHandle(::GetDC(hwnd), false); }

TClientDC::~TClientDC() {
  HDC dc = GetHDC();
  ReleaseHandle();
  ::ReleaseDC(Window, dc);
}

TWindowDC::TWindowDC(HWND hwnd) : Window(hwnd) { SetHandle(::GetDC(hwnd), false); }

TWindowDC::~TWindowDC() {
  HDC dc = GetHDC();
  ReleaseHandle();
  ::ReleaseDC(Window, dc);
}

TScreenDC::TScreenDC() { SetHandle(::GetDC(0), false); }

TScreenDC::~TScreenDC() {
  HDC dc = GetHDC();
  ReleaseHandle();
  ::ReleaseDC(0, dc);
}

TPaintDC::TPaintDC(HWND hwnd) : Window(hwnd) { SetHandle(::BeginPaint(hwnd, &Ps), false); }

TPaintDC::~TPaintDC() {
  ReleaseHandle();
  ::EndPaint(Window, &Ps);
}
