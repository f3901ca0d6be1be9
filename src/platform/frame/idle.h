// Idle time for windows: while a window is registered, the host's idle rounds call its
// IdleAction(count).
#pragma once

class TWindow;

// on != 0 registers the window (registering it again changes nothing), 0 removes it. A window
// deleted while still registered is dropped at the next idle round and never called.
void RegisterIdle(TWindow* window, int on);
