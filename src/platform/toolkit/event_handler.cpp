/*
 * Matches a message and id against response tables and calls the function stored in the entry
 * found; the base Find ends the chain with false.
 */
#include "event_handler.h"

bool TEventHandler::Find(TEventInfo&) { return false; }

LRESULT TEventHandler::Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam) {
  return info.Entry && info.Entry->Dispatch ? info.Entry->Dispatch(*this, wParam, lParam) : 0;
}

bool TEventHandler::SearchEntries(const TResponseEntry* entries, TEventInfo& info) {
  for (const TResponseEntry* e = entries; e && e->Dispatch; ++e) {
    // Both values must match, and the first matching entry wins.
    if (e->Msg == info.Msg && e->Id == info.Id) {
      info.Entry = e;
      return true;
    }
  }
  return false;
}
