#pragma once

#include "engine/widgets/scroll_view.h"

namespace game {

/// A scroll view whose present drag can be ended by whoever rearranges its content.
class StoppableScroll : public engine::ScrollView {
 public:
  void StopDrag() { dragStop_ = true; }

 private:
  void BeginDrag() override {
    dragStop_ = false;
    ScrollView::BeginDrag();
  }

  void Drag() override { dragStop_ ? EndDrag() : ScrollView::Drag(); }

  bool dragStop_ = false;
};

}  // namespace game
