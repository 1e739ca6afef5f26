/*
 * Records the animation states of the dead under fixed names. AnimateZombie and AnimateBoss pick
 * postures, gaits and motions and pass them to a Coach, whose Loop, Once, Stride and Deaths all
 * end in Add. Add makes a winged figure hover, then gives the manner's habit and the skeleton the
 * last word on a posture, so a change there reaches every state.
 */
#include "art/cast/manner.h"

namespace art::cast {

using namespace rig;

namespace {

constexpr float kSprintSpeed = 4.5f;
constexpr float kShuffleSpeed = 0.6f;
constexpr float kHoverHeight = 0.5f;
constexpr float kWingBeatsASecond = 2.2f;

// Frames a second.
constexpr float kSlow = 10;
constexpr float kBrisk = 24;
constexpr float kQuick = 36;

Gait Sprint(Gait gait, float size) {
  gait.speed = kSprintSpeed;
  // Grows with the square root of size, as a pendulum's swing does: at size 1.44 the period is
  // 0.62 * 1.2 = 0.744.
  gait.period = 0.62f * std::sqrt(size);
  gait.contact = 0.3f;
  gait.lift = 0.28f;
  gait.limp *= 0.3f;
  gait.bob = 0.035f;
  gait.swing += 15;
  return gait;
}

Gait Shuffle(Gait gait) {
  gait.speed = kShuffleSpeed;
  gait.period = 1.7f;
  gait.contact = 0.64f;
  gait.lift = 0.06f;
  gait.limp = std::max(gait.limp, 0.4f);
  gait.bob = 0.012f;
  gait.swing *= 0.4f;
  return gait;
}

/// Off the ground with trailing legs, or dropping to it when `dying`.
Motion Hovering(const Motion& motion, bool dying) {
  // A whole number of beats, and at least one, so that a loop ends where its wings began: 2 s
  // gives round(4.4) = 4.
  const float beats = std::max(std::round(motion.duration * kWingBeatsASecond), 1.f);
  return motion.With([=, duration = motion.duration](Posture p, float time) {
    // A death glides down between 0.1 and 0.7 s. At 0.4 s `aloft` is 0.5, so feet, wings and
    // height are halfway to the grounded pose.
    const float aloft = dying ? 1 - glm::smoothstep(0.1f, 0.7f, time) : 1;
    const float beat = time / duration * beats;
    for (Side side : kSides) {
      Foot& foot = p.FootOn(side);
      const Vec3 trailing =
          p.hips + Vec3(0, 0.2f + 0.06f * Sign(side), -0.25f + 0.06f * Wave(beat - 0.4f));
      foot.at = glm::mix(foot.at, trailing, aloft);
      foot.pitch = glm::mix(foot.pitch, 75.f, aloft);
    }
    p.flap = aloft * (36 * Wave(beat) - 4) - (1 - aloft) * 12;
    p.flapTip = aloft * 30 * Wave(beat - 0.18f);
    return p.Lift(aloft * (kHoverHeight - 0.06f * Wave(beat - 0.1f)));
  });
}

/// Records states with a figure's habits.
struct Coach {
  Figure& figure;
  const Manner& manner;

  void Loop(std::string name, const Motion& motion, float rate) const {
    Add({.name = std::move(name), .loops = true, .fadeIn = 0.25f}, motion, rate);
  }

  void Once(std::string name, const Motion& motion) const {
    Add({.name = std::move(name), .next = "Idle"}, motion, kBrisk);
  }

  void Stride(std::string name, const Posture& carriage, Gait gait) const {
    const float rate = kQuick / std::max(gait.period, 1.f);
    // Manner gives the speed at the model's full size, so it is scaled back for the skeleton: 4.5
    // at size 1.25 becomes 3.6.
    gait.speed /= figure.physique.size;
    Loop(std::move(name), Walk(figure.skeleton, carriage, gait), rate);
  }

  void Deaths(float pace) const {
    const float depth = 0.06f + 0.07f * std::max(figure.physique.chest, figure.physique.belly);
    auto add = [&](std::string name, const Motion& fall) {
      // Stretches the fall: at pace 0.65 a fall of 1.3 s lasts 2 s, and time 2 reads its pose at
      // 1.3. The lambda borrows `fall` and `pace`, so it holds good within this call.
      Add({.name = std::move(name), .fadeIn = 0.08f},
          {fall.duration / pace, [&](float time) { return fall.at(time * pace); }}, kBrisk);
    };
    add("CriticalDying", FallBack(manner.stance, depth));
    add("HeadShotDead", FallHeadless(manner.stance, depth));
  }

  void Add(engine::Clip clip, Motion motion, float rate) const {
    if (figure.physique.bones.winged) {
      // No loop and no next state marks a death. A new state of that kind would bring a winged
      // figure down too.
      motion = Hovering(motion, !clip.loops && clip.next.empty());
      rate = std::max(rate, kBrisk);
    }
    auto habitual = [&](Posture p, float) { return figure.skeleton.Settled(manner.habit(p)); };
    figure.AddState(std::move(clip), motion.With(habitual), rate);
  }
};

}  // namespace

void AnimateZombie(Figure& figure, const Manner& manner) {
  const Coach coach{figure, manner};
  const Posture& stance = manner.stance;
  coach.Loop("Idle", Seethe(stance), kSlow);
  coach.Loop("Calm_idle", Droop(stance), kSlow);
  coach.Stride("Run", stance.Tip({5, 0, 0}), manner.gait);
  coach.Stride("Run22", stance.Tip({14, 0, 0}).Gape(14), Sprint(manner.gait, figure.physique.size));
  coach.Stride("SlowWalk", stance, Shuffle(manner.gait));
  coach.Once("Attack", Pouncing(manner.blow(stance), manner.pounce));
  coach.Once("Throw", Hurl(stance));
  coach.Once("Jump", Leap(stance, 1.1f, 1.88f));
  coach.Once("Stun", Reel(stance));
  coach.Deaths(1);
}

void AnimateBoss(Figure& figure, const Manner& manner) {
  const Coach coach{figure, manner};
  coach.Loop("Idle", Glower(manner.stance), kBrisk);
  coach.Once("Attack2", manner.blow(manner.stance));
  coach.Once("Throw", Hurl(manner.stance));
  coach.Once("Jump", Leap(manner.stance, 1.25f, 1.78f));
  coach.Deaths(0.65f);
}

}  // namespace art::cast
