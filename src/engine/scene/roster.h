#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A base for the engine's components that a system has to walk: it keeps a list of the live
/// ones of class T, in no particular order.
template <class T>
class Rostered : public Component {
 public:
  static std::span<T* const> Roster() { return roster_; }

  void OnEnable() override {
    place_ = roster_.size();
    roster_.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    T* last = roster_.back();
    roster_[place_] = last;
    static_cast<Rostered*>(last)->place_ = place_;
    roster_.pop_back();
  }

 private:
  static inline std::vector<T*> roster_;
  size_t place_ = 0;
};

}  // namespace engine
