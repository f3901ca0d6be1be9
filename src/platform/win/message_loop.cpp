// Sending, posting and the message loop: one queue for the process, PreProcessMsg offered up
// the chain of parents (and owners) before dispatch, deferred work after each message.
#include <utility>
#include <vector>

#include "window_system.h"

namespace win::detail {

// The target is read out of the record before the call, since the handler may destroy the window
// and w is not used afterwards. A dying window still gets its messages, but those other than the
// three named here are counted as late. DeliveringSent is put back on return: when a posted
// message's handler sends another, InSendMessage is true inside the inner handler and false again
// in the outer one.
LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool sent) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return 0;
  if (w->Dying && msg != WM_DESTROY && msg != WM_NCDESTROY && msg != WM_KILLFOCUS) {
    ++Sys().LateDeliveries;
  }
  MessageTarget* target = w->Target;
  const DeliveryScope scope;
  const bool outer = std::exchange(Sys().DeliveringSent, sent);
  const LRESULT result =
      target ? target->WindowProc(msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
  Sys().DeliveringSent = outer;
  return result;
}

void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  // The pointer's position is taken at posting, so a handler that runs later still sees where it
  // was then.
  m.pt = Sys().Pointer.Position;
  Sys().Queue.push_back(m);
}

void RunDeferred() {
  auto& deferred = Sys().Deferred;
  while (Sys().DeliveryDepth == 0 && !deferred.empty()) {
    // The item leaves the queue before it runs, so work that defers more or pumps messages itself
    // cannot start it twice. What it adds runs in this same loop.
    const std::function<void()> work = std::move(deferred.front());
    deferred.pop_front();
    work();
  }
}

}  // namespace win::detail

using win::detail::Find;
using win::detail::Sys;

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return win::detail::Deliver(hwnd, msg, wParam, lParam, true);
}

bool InSendMessage() { return Sys().DeliveryDepth > 0 && Sys().DeliveringSent; }

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!Find(hwnd)) return false;
  win::detail::Post(hwnd, msg, wParam, lParam);
  return true;
}

void DispatchMessage(const MSG& msg) {
  // The chain is taken before any handler runs; each link is looked up again when its turn
  // comes, since PreProcessMsg may destroy windows.
  std::vector<HWND> chain;
  for (const auto* w = Find(msg.hwnd); w; w = Find(win::detail::ParentOrOwner(*w))) {
    chain.push_back(w->Handle);
  }
  // A message whose window went while it was queued is dropped here.
  if (chain.empty()) return;
  MSG current = msg;
  for (const HWND link : chain) {
    const auto* w = Find(link);
    if (!w || !w->Target) continue;
    win::MessageTarget* target = w->Target;
    const win::detail::DeliveryScope scope;
    // The window itself is asked first, then its parents and owners; the first to return true ends
    // the dispatch, and the window's own handler never sees the message.
    if (target->PreProcessMsg(current)) return;
  }
  win::detail::Deliver(current.hwnd, current.message, current.wParam, current.lParam, false);
}

namespace win {

bool PumpOne() {
  auto& queue = Sys().Queue;
  if (queue.empty()) return false;
  const MSG msg = queue.front();
  queue.pop_front();
  DispatchMessage(msg);
  detail::RunDeferred();
  return true;
}

void PumpMessages() {
  for (;;) {
    while (PumpOne()) {
    }
    detail::RunDeferred();
    // Painting waits for an empty queue. A round that painted something may have posted messages,
    // so the loop ends only when nothing was painted and nothing is queued.
    if (!detail::PaintWindows(detail::PaintOrder(), true) && Sys().Queue.empty()) break;
  }
}

bool QueueEmpty() { return Sys().Queue.empty(); }

long LateDeliveries() { return Sys().LateDeliveries; }

void Defer(std::function<void()> work) {
  // An empty function is ignored, since calling it in RunDeferred would throw.
  if (work) Sys().Deferred.push_back(std::move(work));
}

}  // namespace win
