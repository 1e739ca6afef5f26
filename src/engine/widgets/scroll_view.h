#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Lets a finger on its object's collider drag `content` up and down, and lets it glide on after a
/// flick. It runs in real time.
class ScrollView : public Component {
 public:
  Ref<GameObject> content;
  using Needs = engine::Needs<&ScrollView::content>;
  /// The range of the content's local y.
  float lowest = 0;
  float highest = 0;

  bool IsDragging() const { return dragging_; }

  void OnPress() final { BeginDrag(); }
  void OnDrag() final;
  void OnRelease() final { EndDrag(); }
  void Update() override;

 protected:
  virtual void BeginDrag();
  virtual void Drag();
  void EndDrag() { dragging_ = false; }

 private:
  float PointerY() const;
  void Scroll(float distance);

  bool dragging_ = false;
  float lastPointerY_ = 0;
  float speed_ = 0;
};

}  // namespace engine
