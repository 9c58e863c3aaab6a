#pragma once

#include <map>

#include "classlib/platform.h"

namespace classlib::web {

// The page's elements by id, with what their input runs: a button's click, a window's
// close. An element without an event (or gone) gets an id all the same.
class TEventTable {
 public:
  int Add(TNativeEvent event) {
    const int id = ++FLastId;
    if (event) FEvents.emplace(id, event);
    return id;
  }
  void Remove(int id) { FEvents.erase(id); }
  TNativeEvent Find(int id) const {
    const auto it = FEvents.find(id);
    return it != FEvents.end() ? it->second : TNativeEvent{};
  }

 private:
  std::map<int, TNativeEvent> FEvents;
  int FLastId = 0;
};

}  // namespace classlib::web
