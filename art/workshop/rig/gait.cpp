/*
 * Turns a standing posture and a set of gait numbers into a repeating walk or run. Walk reduces
 * time to a phase from 0 to 1; Stride places both feet through Step, then moves hips, trunk, head
 * and arms by waves of the same phase, and the skeleton settles the result. Each pose is worked
 * out from the carriage and the time alone, so nothing builds up from one frame to the next.
 */
#include "art/workshop/rig/gait.h"

namespace art::rig {
namespace {

/// A foot lands this share of its stride ahead of the hips, and leaves the rest of it behind them.
constexpr float kLead = 0.42f;
constexpr float kHeelStrike = -14;
constexpr float kToeOff = 38;

/// `phase` runs from one landing of this foot to the next.
Foot Step(Foot foot, const Gait& gait, float phase, float drag) {
  // A dragging foot stays down for up to a fifth less time. The result must lie between 0 and 1,
  // both excluded, because each half of the step divides by it or by what it leaves.
  const float contact = gait.contact * (1 - 0.2f * drag);
  // This is the ground covered while the foot is down, so a planted foot moves back exactly as
  // fast as the body moves on and doesn't skate. A speed of 1.5, a period of 1 and a contact of
  // 0.6 give 0.9: the foot lands 0.378 ahead and leaves 0.522 behind.
  const float stride = gait.speed * gait.period * contact;
  // Full drag turns the landing angle from -14 to 14; half drag lands the foot flat.
  const float landing = kHeelStrike * (1 - 2 * drag);
  foot.splay += 28 * drag;
  if (phase < contact) {
    const float t = phase / contact;
    foot.at.z = stride * (kLead - t);
    foot.pitch =
        landing * (1 - glm::smoothstep(0.f, 0.25f, t)) + kToeOff * glm::smoothstep(0.55f, 1.f, t);
    return foot;
  }
  const float t = (phase - contact) / (1 - contact);
  const float arc = Wave(t / 2);
  // The swing begins where the contact ended, at `kLead - 1`, and ends at `kLead`; the pitch below
  // likewise meets both ends. Without that the foot would jump twice in every step.
  foot.at.z = stride * (kLead - 1 + glm::smoothstep(0.f, 1.f, t) - 0.08f * Wave(t));
  // The last factor falls from 1.3 to 0.7, so the foot is highest early in the swing.
  foot.at.y = gait.lift * (1 - 0.9f * drag) * arc * (1.3f - 0.6f * t);
  foot.at.x += 0.1f * drag * arc;
  foot.pitch = glm::mix(kToeOff, landing, t * t) + 12 * arc;
  return foot;
}

/// The left foot lands at phase 0.
Posture Stride(Posture p, const Gait& gait, float phase) {
  const float rightLanding = 0.5f + 0.08f * gait.limp;
  // fract brings a phase from before the right foot's landing back into range: 0.2 less 0.5
  // becomes 0.7.
  p = p.Feet(Step(p.feet[0], gait, phase, 0),
             Step(p.feet[1], gait, glm::fract(phase - rightLanding), gait.limp));

  // A walker is lowest with the legs apart, a runner with one foot under him.
  const float lowest = gait.contact < 0.45f ? gait.contact / 2 : 0.08f;
  // The dip comes twice in a cycle, once for each foot. Adding 1 to it below means the bob only
  // lowers the hips from the carriage.
  const float sink = Wave(2 * (phase - lowest) + 0.25f);
  const float onRight = -Wave(phase);
  const float leftAhead = Wave(phase + 0.25f);
  const float buckle = gait.limp * (1 - Wave(phase + 0.02f)) / 2;

  // The trunk turns and rocks by 1.7 against the hips' 0.7, so the shoulders swing opposite to
  // them.
  p = p.Shift({gait.sway * onRight, -gait.bob * (sink + 1) - 0.05f * buckle,
               gait.lurch * Wave(2 * phase)})
          .Tip({0, 0.7f * gait.twist * leftAhead + 10 * gait.limp, 0.7f * gait.rock * onRight})
          .Bend({gait.lurch * 150 * Wave(2 * phase - 0.1f) + 10 * buckle,
                 -1.7f * gait.twist * leftAhead - 6 * gait.limp,
                 -1.7f * gait.rock * onRight - 12 * buckle + 5 * gait.limp})
          .Look(gait.loll *
                Vec3(0.7f * Wave(2 * phase - 0.25f), 0.5f * leftAhead, Wave(phase - 0.12f)));
  p.jaw += 5 * Wave(2 * phase - 0.3f);

  for (Side side : kSides) {
    Arm& arm = p.ArmOn(side);
    // The comparison serves as the index: 0 for the left arm and 1 for the right.
    const float swing = gait.swing[side == Side::Right];
    arm.raise += swing * Sign(side) * Wave(phase + 0.2f) + 3 * Wave(2 * phase - 0.3f);
    // The 1 keeps this term from changing sign, so a positive swing bends the elbow further and
    // doesn't straighten it past the carriage.
    arm.elbow += swing * 0.4f * (1 + Sign(side) * Wave(phase + 0.08f));
    arm.spread += 0.8f * gait.rock * Sign(side) * Wave(phase - 0.6f);
    arm.wrist += 10 * Wave(2 * phase - 0.45f);
    arm.curl += 12 * Sign(side) * Wave(phase);
  }
  return p;
}

}  // namespace

Motion Walk(const Skeleton& skeleton, const Posture& carriage, const Gait& gait) {
  // The lambda copies the skeleton, the carriage and the gait, so the motion can outlive the
  // arguments. The period is a divisor and must not be zero.
  return {gait.period, [=](float time) {
            return skeleton.Settled(Stride(carriage, gait, glm::fract(time / gait.period)));
          }};
}

}  // namespace art::rig
