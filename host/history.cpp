/*
 * Keeps the visits in one vector with At as the index of the current one; the pointers handed out
 * point into it, so they last only until Add or Restore changes it.
 */
#include "history.h"

void History::Add(Visit visit) {
  if (const Visit* now = Current();
      now && now->Entry == visit.Entry && now->Command == visit.Command) {
    return;
  }
  // With five visits and At 1, two are kept and the new one gets index 2.
  Visits.resize(static_cast<std::size_t>(At + 1));
  Visits.push_back(std::move(visit));
  ++At;
}

const Visit* History::Back() {
  if (!CanGoBack()) return nullptr;
  return &Visits[static_cast<std::size_t>(--At)];
}

const Visit* History::Forward() {
  if (!CanGoForward()) return nullptr;
  return &Visits[static_cast<std::size_t>(++At)];
}

const Visit* History::Current() const {
  return At < 0 ? nullptr : &Visits[static_cast<std::size_t>(At)];
}

void History::Restore(std::vector<Visit> visits, int current) {
  Visits = std::move(visits);
  const int last = static_cast<int>(Visits.size()) - 1;
  At = current < 0 || current > last ? last : current;
}
