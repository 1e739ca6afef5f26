#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace game {

/// What tells one kinetic list from another.
struct ListShape {
  /// The local position of the top slot, and the distance from row to row.
  engine::Vec3 top;
  float spacing;
  /// How many rows must stay in view at the end of the list.
  int shown;
  /// In rows a frame.
  float snapStep;
  /// A release this soon after the press, at less than this speed, is a tap on the row.
  float tapSeconds = 0;
  float tapKick = 0;
  /// Whether such a tap also brings the list to rest.
  bool tapStops = false;
};

/// A column of rows that a finger drags, that coasts after a flick, and that comes to rest on a
/// whole row. A collider on the list's own object takes the touches between the rows.
class KineticList : public engine::Component {
 public:
  explicit KineticList(const ListShape& shape) : shape_(shape) {}

  /// In rows: 0 has the first row in the top slot, -1 the second.
  float actualPosition() const { return actualPosition_; }
  const ListShape& Shape() const { return shape_; }
  /// Where the stretch that is in view begins and ends, as shares of the whole list.
  std::pair<float, float> InView() const;

  void OnTouchDown1();
  void OnTouchDrag1();
  /// Runs `onTap` if the touch was a tap by the shape's rule.
  void OnTouchUp1(const engine::Action& onTap = {});

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnDisable() override { onTouch_ = false; }
  void Update() override;

 protected:
  /// Makes a row from `source` and puts it at the end of the list.
  engine::Ref<engine::GameObject> AddRow(const engine::Template& source);
  void ClearRows();
  /// Jumps to the nearest place at which the list may rest, for one whose rows have changed.
  void RestAtOnce();
  /// Glides until the row numbered `focus`, from 1, is in the top slot.
  engine::Routine MoveToFocus(int focus);

 private:
  engine::Routine SetAtNearest();
  void Settle();
  float RestingPlace() const;
  void LayOut();
  engine::Vec3 PlaceOf(size_t row) const;
  float LowerBound() const { return float(shape_.shown - std::ssize(rows_)); }

  ListShape shape_;
  std::vector<engine::Ref<engine::GameObject>> rows_;
  float actualPosition_ = 0;
  /// The coasting speed, in rows a frame.
  float kick_ = 0;
  /// Where the finger last was, in rows.
  float startPosition_ = 0;
  /// When it came down.
  double time_ = 0;
  bool onTouch_ = false;
};

/// A row, which passes the touches on its collider to its list.
class KineticRow : public engine::Component {
 public:
  void OnPress() override { List()->OnPress(); }
  void OnDrag() override { List()->OnDrag(); }
  void OnRelease() override;

 protected:
  /// The touch was a tap by the list's rule.
  virtual void Tapped() {}

  /// The list that the row hangs from, unless it keeps one of its own.
  virtual engine::Ref<KineticList> List() const { return Owner()->GetInParents<KineticList>(); }
};

/// A row that any short touch picks. In the tutorial it takes only that, and does not scroll.
class FocusRow : public KineticRow {
 public:
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

 private:
  double time_ = 0;
};

}  // namespace game
