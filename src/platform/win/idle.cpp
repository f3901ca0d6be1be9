// Idle rounds: every registered handler gets the idle count. Handlers may add and remove
// handlers, themselves included, during a round: one added runs from the next round on, one
// removed before its turn does not run.
#include <algorithm>

#include "window_system.h"

namespace win {

void AddIdleHandler(const void* key, std::function<bool(long idleCount)> handler) {
  auto& idle = detail::Sys().Idle;
  const long serial = ++detail::Sys().IdleSerial;
  const auto it = std::find_if(idle.begin(), idle.end(),
                               [key](const detail::IdleEntry& e) { return e.Key == key; });
  if (it != idle.end()) {
    it->Serial = serial;
    it->Handler = std::move(handler);
    return;
  }
  idle.push_back({key, serial, std::move(handler)});
}

void RemoveIdleHandler(const void* key) {
  auto& idle = detail::Sys().Idle;
  idle.erase(std::remove_if(idle.begin(), idle.end(),
                            [key](const detail::IdleEntry& e) { return e.Key == key; }),
             idle.end());
}

bool RunIdle(long idleCount) {
  std::vector<std::pair<const void*, long>> round;
  for (const detail::IdleEntry& e : detail::Sys().Idle) round.emplace_back(e.Key, e.Serial);
  bool wantsMore = false;
  for (const auto& entry : round) {
    const void* key = entry.first;
    const long serial = entry.second;
    const auto& idle = detail::Sys().Idle;
    const auto it = std::find_if(idle.begin(), idle.end(), [&](const detail::IdleEntry& e) {
      return e.Key == key && e.Serial == serial;
    });
    if (it == idle.end() || !it->Handler) continue;
    // A copy: the handler may remove itself while it runs.
    const std::function<bool(long)> handler = it->Handler;
    if (handler(idleCount)) wantsMore = true;
  }
  return wantsMore;
}

}  // namespace win
