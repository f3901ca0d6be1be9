// Device contexts of windows: the client area (TClientDC), the client area being painted
// (TPaintDC, between BeginPaint and EndPaint), the whole window (TWindowDC; windows have no
// frame here, so it is the client area too) and the whole screen (TScreenDC).
#pragma once

#include "../gdi/dc.h"
#include "../win/winapi.h"

class TClientDC : public TDC {
 public:
  explicit TClientDC(HWND hwnd);
  ~TClientDC() override;

 private:
  HWND Window;
};

class TWindowDC : public TDC {
 public:
  explicit TWindowDC(HWND hwnd);
  ~TWindowDC() override;

 private:
  HWND Window;
};

class TScreenDC : public TDC {
 public:
  TScreenDC();
  ~TScreenDC() override;
};

class TPaintDC : public TDC {
 public:
  // Begins painting: the clip is the update area, erased first when that was asked for.
  explicit TPaintDC(HWND hwnd);
  ~TPaintDC() override;

  PAINTSTRUCT Ps;

 private:
  HWND Window;
};
