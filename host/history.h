// The reader's way through the work: every article-media window the host showed (an article
// opened from the list, a related article, a bookmark, a window a scenario called), in order,
// with the place the reader stands at. Back and forward move that place; a new visit after
// going back drops the visits ahead of it, as a browser does.
#pragma once

#include <string>
#include <vector>

struct Visit {
  std::string Entry;    // the entry point that shows it ("article", "picture", ...)
  std::string Command;  // its command string
  std::string Title;    // what the reader knows it by
};

class History {
 public:
  // A visit after the current one; the same visit as the current one adds nothing.
  void Add(Visit visit);
  bool CanGoBack() const { return At > 0; }
  bool CanGoForward() const { return At + 1 < static_cast<int>(Visits.size()); }
  // Moves back or forward one visit and returns it; null when there is none that way.
  const Visit* Back();
  const Visit* Forward();
  const Visit* Current() const;

  // Every visit in order, and the index of the current one (-1: none), to keep them between
  // runs; Restore takes them back (an index out of range makes the last one current).
  const std::vector<Visit>& All() const { return Visits; }
  int CurrentIndex() const { return At; }
  void Restore(std::vector<Visit> visits, int current);

 private:
  std::vector<Visit> Visits;
  int At = -1;
};
