/*
 * Edits postures by value: each method applies a small change to a copy and returns it, so calls
 * can be chained and the original stays as it was. Turns are added angle by angle, not composed as
 * rotations.
 */
#include "art/workshop/rig/posture.h"

namespace art::rig {
namespace {

template <class Change>
Posture Changed(Posture posture, Change change) {
  change(posture);
  return posture;
}

}  // namespace

Posture Posture::Shift(Vec3 by) const {
  return Changed(*this, [&](Posture& p) { p.hips += by; });
}

Posture Posture::Tip(Vec3 by) const {
  return Changed(*this, [&](Posture& p) { p.pelvis += by; });
}

Posture Posture::Bend(Vec3 by) const {
  return Changed(*this, [&](Posture& p) { p.back += by; });
}

Posture Posture::Look(Vec3 by) const {
  return Changed(*this, [&](Posture& p) { p.head += by; });
}

Posture Posture::Lift(float by) const {
  // Feet do not follow the hips, so Shift alone would bend or stretch the legs. Moving both by the
  // same amount keeps their shape.
  return Changed(Shift({0, by, 0}), [&](Posture& p) {
    for (Foot& foot : p.feet) foot.at.y += by;
  });
}

Posture Posture::Gape(float degrees) const {
  return Changed(*this, [&](Posture& p) { p.jaw = degrees; });
}

Posture Posture::Left(const Arm& arm) const {
  // The whole arm is replaced, so `hold` goes back to 0 unless `arm` sets it.
  return Changed(*this, [&](Posture& p) { p.ArmOn(Side::Left) = arm; });
}

Posture Posture::Right(const Arm& arm) const {
  return Changed(*this, [&](Posture& p) { p.ArmOn(Side::Right) = arm; });
}

Posture Posture::Feet(const Foot& left, const Foot& right) const {
  return Changed(*this, [&](Posture& p) { p.feet = {left, right}; });
}

Posture Posture::Gun(const Carried& carried) const {
  return Changed(*this, [&](Posture& p) { p.gun = carried; });
}

}  // namespace art::rig
