/*
 * Scrolls a column of rows by one number, actualPosition_, from which LayOut places each row. A
 * press stops the snapping, drags add the finger's movement, and a release either settles the list
 * or leaves a speed in kick_ that Update spends frame by frame. Coasting ends in Settle, whose
 * routine steps to a whole row. Rows forward their touches here, and FocusRow adds its own timing
 * for picks.
 */
#include "menus/kinetic_list.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/creation_helper.h"
#include "menus/menu_controller.h"
#include "mission/input/clicker.h"

namespace game {
namespace {

constexpr float kRowsPerScreen = 5;
/// How far, in rows, the list can be pulled beyond either end.
constexpr float kOverscroll = 0.4f;
constexpr float kLongestFlick = 0.4f;
constexpr float kFaintestFlick = 0.01f;
constexpr float kSlowestCoast = 0.02f;
constexpr float kFriction = 1.f / 20;
constexpr float kSnapTolerance = 0.05f;
constexpr int kGlideSteps = 10;
constexpr float kLongestPick = 0.2f;

float FingerPosition() {
  // One screen height counts as five rows, whatever the spacing. A larger pointer y gives a
  // smaller value, and PlaceOf subtracts the position along kUp, so the rows rise with y.
  return -kRowsPerScreen * engine::input::Pointer().position.y / engine::screen::Size().y;
}

}  // namespace

engine::Ref<engine::GameObject> KineticList::AddRow(const engine::Template& source) {
  return rows_.emplace_back(CreationHelper::SpawnLocal(source, Owner(), PlaceOf(rows_.size())));
}

std::pair<float, float> KineticList::InView() const {
  const auto rows = float(std::max<size_t>(rows_.size(), 1));
  // With ten rows, three shown and a position of -2, this gives 0.2 and 0.5. Counting at least one
  // row avoids a division by zero.
  return {engine::Clamp01(-actualPosition_ / rows),
          engine::Clamp01((float(shape_.shown) - actualPosition_) / rows)};
}

void KineticList::ClearRows() {
  for (const auto& row : rows_) engine::Destroy(row);
  rows_.clear();
}

void KineticList::OnPress() {
  if (!Clicker::touchLock) OnTouchDown1();
}

void KineticList::OnDrag() {
  if (!Clicker::touchLock) OnTouchDrag1();
}

void KineticList::OnRelease() {
  if (!Clicker::touchLock) OnTouchUp1();
}

void KineticList::OnTouchDown1() {
  // Otherwise the snapping would pull against the finger.
  StopRoutine(&KineticList::SetAtNearest);
  time_ = engine::time::Now();
  onTouch_ = true;
  startPosition_ = FingerPosition();
}

void KineticList::OnTouchDrag1() {
  const float dragged = actualPosition_ + FingerPosition() - startPosition_;
  actualPosition_ =
      dragged > kOverscroll ? kOverscroll : std::max(dragged, LowerBound() - kOverscroll);
  // Moving the reference each time makes the next drag add only new movement, and leaves the
  // release with the movement since the last drag.
  startPosition_ = FingerPosition();
  LayOut();
}

void KineticList::OnTouchUp1(const engine::Action& onTap) {
  const double held = engine::time::Now() - time_;
  if (held < kLongestFlick) kick_ = FingerPosition() - startPosition_;
  // Decided before Settle, which clears the kick_ that the rule tests.
  const bool tapped = onTap && held < shape_.tapSeconds && std::abs(kick_) < shape_.tapKick;
  if (std::abs(kick_) < kFaintestFlick || (tapped && shape_.tapStops)) Settle();
  onTouch_ = false;
  if (tapped) onTap();
}

void KineticList::Update() {
  if (std::abs(kick_) > kSlowestCoast) {
    actualPosition_ += kick_;
    if (actualPosition_ > kOverscroll || actualPosition_ < LowerBound() - kOverscroll) Settle();
    // Each frame keeps 95% of the speed: a kick of 0.1 falls below the slowest coast after 32
    // frames.
    kick_ -= kick_ * kFriction;
    LayOut();
  } else if (kick_ != 0 && !onTouch_) {
    Settle();
  }
}

void KineticList::Settle() {
  kick_ = 0;
  RestartRoutine(&KineticList::SetAtNearest);
}

engine::Routine KineticList::SetAtNearest() {
  for (;;) {
    const float gap = RestingPlace() - actualPosition_;
    // A snapStep of up to twice the tolerance cannot jump across this band; a larger one could
    // swing back and forth for good.
    if (std::abs(gap) <= kSnapTolerance) break;
    actualPosition_ += std::copysign(shape_.snapStep, gap);
    co_await engine::NextFrame();
    LayOut();
  }
  actualPosition_ = RestingPlace();
  LayOut();
}

void KineticList::RestAtOnce() {
  kick_ = 0;
  actualPosition_ = RestingPlace();
  LayOut();
}

/// The lower bound wins, so that a list too short to fill its slots has a place to rest.
float KineticList::RestingPlace() const {
  // With ten rows and three shown the bound is -7: -2.6 rests at -3, 0.4 at 0 and -7.3 at -7.
  return std::nearbyint(std::max(LowerBound(), std::min(actualPosition_, 0.f)));
}

engine::Routine KineticList::MoveToFocus(int focus) {
  co_await engine::NextFrame();
  const float from = actualPosition_;
  for (int step = 1; step <= kGlideSteps; ++step) {
    // Focus 4 ends at -3. The target is not held to LowerBound, so even the last row can reach the
    // top slot.
    actualPosition_ = std::lerp(from, float(1 - focus), float(step) / kGlideSteps);
    LayOut();
    co_await engine::NextFrame();
  }
}

void KineticList::LayOut() {
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetLocalPosition(PlaceOf(i));
}

engine::Vec3 KineticList::PlaceOf(size_t row) const {
  return shape_.top - engine::kUp * shape_.spacing * (actualPosition_ + float(row));
}

void KineticRow::OnRelease() {
  if (!Clicker::touchLock) List()->OnTouchUp1([this] { Tapped(); });
}

void FocusRow::OnPress() {
  // FocusRow needs its own time, because in the tutorial the press never reaches the list.
  time_ = engine::time::Now();
  if (!MenuController::IsTutorial) KineticRow::OnPress();
}

void FocusRow::OnDrag() {
  if (!MenuController::IsTutorial) KineticRow::OnDrag();
}

void FocusRow::OnRelease() {
  if (Clicker::touchLock) return;
  // Movement is not tested, so a flick shorter than this picks the row and also scrolls the list.
  if (engine::time::Now() - time_ < kLongestPick) Tapped();
  if (!MenuController::IsTutorial) List()->OnTouchUp1();
}

}  // namespace game
