/*
 * Turns the measurements of a gun into its idle, shot and reload motions. Handling builds them in
 * one go; Shot and Reload choose their tracks by the gun's mechanism, and Reload passes its Motion
 * to one of three helpers to fill. Tracks are stored by bone and hold offsets from rest, made from
 * the gun's travel, swing, pull and left hold. A hand and the part it carries are separate tracks
 * that stay together only because their keys share times and moves, so change both at once.
 */
#include "art/arsenal/handling.h"

#include "art/workshop/shapes/assembly.h"

namespace art::arsenal {
namespace {

using namespace shapes;
using engine::Ease;
using glm::vec3;

constexpr const char* kRoot = Assembly::kRoot;
constexpr vec3 kStill{0};
/// From a gun to the pouch at the belt, below the screen.
constexpr vec3 kToPouch{-12, -34, -14};
/// As good as hidden.
constexpr float kSpeck = 0.01f;
/// Fully upgraded, even the shotgun and the launcher fire again this soon.
constexpr float kQuickestRepeat = 0.25f;

// The high frame rate is for the action, which can open in 0.033 s, or two frames at 60 a second.
// Idle sways slowly enough for 6.
Motion OneShot(std::string name, float duration, float fadeIn) {
  return {.name = std::move(name),
          .duration = duration,
          .next = "Idle",
          .fadeIn = fadeIn,
          .framesPerSecond = 60};
}

Motion Idle() {
  constexpr float kBreath = 3.2f;
  const Track breathing = Swaying({0, 0.22f, 0.1f}, {-0.35f, 0, 0}, kBreath);
  const Track drifting = Swaying({0.2f, 0, 0}, {0, 0.3f, 0.6f}, 2 * kBreath);
  // The loop lasts 6.4 s, which is two breaths and one drift, so both sways are back at their
  // start when it repeats.
  return {.name = "Idle",
          .duration = 2 * kBreath,
          .loops = true,
          .fadeIn = 0.06f,
          .framesPerSecond = 6,
          .tracks = {{kRoot, Both(drifting, breathing)}}};
}

/// `side` is 1 or -1: successive shots throw the gun to either side.
Track Recoil(const Gun& gun, float side, float settled) {
  const float flip = gun.mechanism == Mechanism::Slide ? 8 : 1.7f;
  const vec3 move = gun.kick * vec3(0.25f * side, 0.3f, -2.6f);
  // `side` flips only the sideways push, the yaw and the roll; the climb is the same for each
  // shot. A slide gun with kick 1 pitches by -8 degrees at 0.035 s, passes rest by 0.96 at 62% of
  // `settled`, and then comes to rest.
  const vec3 turn = gun.kick * vec3(-flip, 0.45f * side, 1.3f * side);
  return Keyed({{0.035f, move, turn, Ease::OutQuad},
                {settled * 0.62f, move * -0.1f, turn * -0.12f},
                {settled}});
}

/// A spent case tumbles up and away to the right, then is back unseen where it lay.
Track Ejection(float start, float side) {
  // Captures by value, since the track is called after Ejection has returned.
  return [=](float time) {
    constexpr float kFlight = 0.21f, kGravity = 520;
    const float t = time - start;
    if (t <= 0) return engine::Pose{};
    const float flown = std::min(t, kFlight);
    // At the end of its flight, 0.21 s, the case is 31.5 to the right and, for side 1, 15.2 up.
    const vec3 move = vec3(150, 105 + 22 * side, -45) * flown - kY * kGravity * flown * flown / 2.f;
    // The case shrinks to a speck at 0.21 s but goes home only at 0.23 s. That gap is longer than
    // a frame at 60 a second, so at least one frame has it tiny and still far out, and it is not
    // seen flying back.
    return engine::Pose{t < kFlight + 0.02f ? move : kStill,
                        engine::Euler(vec3(900, 1500, 0) * flown), vec3(t < kFlight ? 1 : kSpeck)};
  };
}

/// The action goes back at `start`, is open at `open` and shut again at `shut`.
Track Stroke(const Action& action, float start, float open, float shut) {
  // The bare key at `start` holds the action at rest until then; without it the action would begin
  // to creep back from the start of the motion.
  return Keyed({{start},
                {open, action.travel, action.swing, Ease::OutQuad},
                {shut, kStill, kStill, Ease::InQuad}});
}

Motion Shot(const Gun& gun, std::string name, float side) {
  // A harder kick takes longer to settle: kick 1 gives 0.27 s and a motion of 0.3 s, kick 3 gives
  // 0.41 s and 0.44 s.
  const float settled = 0.2f + 0.07f * gun.kick;
  Motion shot = OneShot(std::move(name), settled + 0.03f, 0.015f);
  auto& tracks = shot.tracks;
  tracks[kRoot] = Recoil(gun, side, settled);
  tracks[kCase] = Ejection(0, side);
  switch (gun.mechanism) {
    case Mechanism::Slide:
    case Mechanism::Bolt:
      tracks[kAction] = Stroke(gun.action, 0, 0.033f, 0.1f);
      break;
    case Mechanism::Rotor:
      // No key turns the cluster back. With a swing of 60 degrees it ends 180 degrees round, where
      // six even barrels look as they did at rest.
      tracks[kAction] = Keyed({{settled, kStill, gun.action.swing * 3.f, Ease::OutQuad}});
      tracks[kFeed] = Swaying({0.15f, 0.25f, 0}, kStill, settled / 3);
      break;
    case Mechanism::Pump:

      // Hand and pump share one track, so the hand cannot slip off. Both are home by
      // kQuickestRepeat, so a shot that follows that soon starts from a shut action.
      tracks[kAction] = tracks[kLeftHand] = Stroke(gun.action, 0.08f, 0.16f, kQuickestRepeat);
      // Replaces the ejection set above, since the case can leave only while the pump is opening,
      // between 0.08 and 0.16 s.
      tracks[kCase] = Ejection(0.13f, side);
      // Adds the jerk of pumping to the recoil that is already there. The keys must rise in time,
      // and the last is `settled`, so a pump gun needs a kick above about 0.72 to put it after
      // 0.25.
      tracks[kRoot] = Both(tracks[kRoot], Keyed({{0.06f},
                                                 {0.16f, {0, 0.6f, -1.5f}, {-2, 0, -7}},
                                                 {kQuickestRepeat, {0, 0, 1}},
                                                 {settled}}));
      break;
    // From time 0 the feed is a speck 14 cm back, as the rocket has just left. It waits there
    // until 0.14 s, then grows as it slides forward.
    case Mechanism::Rocket:
      // The next rocket is run out of the tube.

      tracks[kFeed] = Keyed({{0, kZ * -14.f, kStill, Ease::Linear, kSpeck},
                             {0.14f, kZ * -14.f, kStill, Ease::Linear, kSpeck},
                             {kQuickestRepeat, kStill, kStill, Ease::OutCubic}});
      break;
  }
  return shot;
}

/// The move that takes the left hand from its hold to `place`.
vec3 Reach(const Gun& gun, vec3 place) { return place - gun.left.at; }

/// The gun is canted to show its underside, and jolted at each of `knocks`.
Track Presented(const Gun& gun, std::initializer_list<float> knocks) {
  // A feed that is pulled down by more than 2 shows the gun's underside; any other pull rolls the
  // gun the opposite way.
  const bool fromBelow = gun.feed.pull.y < -2;
  const vec3 move = fromBelow ? vec3(1, 5, 7) : vec3(0, 0.5f, 5);
  const vec3 turn = fromBelow ? vec3(-7, -13, -22) : vec3(-3, -15, 12);
  Track track = Keyed({{0.16f, move, turn},
                       {0.62f, move * 1.08f, turn * 1.1f},
                       {0.8f, move * 0.5f, turn * vec3(0.5f, 0.7f, -0.2f)},
                       {1}});
  for (const float time : knocks) {
    // Each knock is laid over the track so far, peaks 0.015 s after its time and is gone after 0.1
    // s. A knock later than 0.9 would not die away within the one-second reload.
    track = Both(track, Keyed({{time - 0.02f},
                               {time + 0.015f, {0, 1, 0.5f}, {-2.2f, 0, 1.5f}, Ease::OutQuad},
                               {time + 0.1f}}));
  }
  return track;
}

/// The way of a feed that is pulled, dropped, replaced and slapped home, seen from `origin`.
std::vector<Key> Exchange(const Feed& feed, vec3 origin) {
  // Called for the hand and again for the feed with the same times, so the two travel as one from
  // 0.14 to 0.62. The old feed becomes the new one at the pouch, out of sight, between 0.35 and
  // 0.4.
  const vec3 free = origin + feed.pull;
  return {{0.14f, origin},
          {0.23f, free, kStill, Ease::InQuad},
          {0.35f, free + kToPouch, kStill, Ease::Linear},
          {0.4f, free + kToPouch},
          {0.55f, free, kStill, Ease::OutQuad},
          {0.62f, origin, kStill, Ease::InCubic},
          {0.66f, origin}};
}

void ChangeMagazine(const Gun& gun, Motion& reload) {
  const Action& action = gun.action;
  const vec3 onAction = Reach(gun, action.at + vec3(-1.5f, -1.5f, 1));
  std::vector<Key> hand = Exchange(gun.feed, Reach(gun, gun.feed.at));
  // The hand goes on to work the bolt, in step with Stroke until 0.83; then the bolt shuts by
  // itself by 0.87 while the hand returns to its hold.
  if (gun.mechanism == Mechanism::Bolt) {
    hand.insert(
        hand.end(),
        {{0.75f, onAction}, {0.83f, onAction + action.travel, kStill, Ease::OutQuad}, {0.98f}});
    reload.tracks[kAction] = Stroke(action, 0.75f, 0.83f, 0.87f);
  } else if (gun.mechanism == Mechanism::Slide) {
    // The slide stays locked back from 0.06 until the fresh magazine is in, and shuts without the
    // hand.
    hand.push_back({0.82f});
    reload.tracks[kAction] = Keyed(
        {{0.06f, action.travel, action.swing}, {0.83f, action.travel, action.swing}, {0.86f}});
  } else {
    // Only Rotor gets here, as Reload sends Pump and Rocket elsewhere.
    hand.push_back({0.85f});
    reload.tracks[kAction] = Keyed({{0.66f}, {1, kStill, action.swing * 6.f}});
  }
  reload.tracks[kLeftHand] = Keyed(hand);
  reload.tracks[kFeed] = Keyed(Exchange(gun.feed, kStill));
  // The knocks match the feed going home in Exchange at 0.62 and the action shutting at about
  // 0.86.
  reload.tracks[kRoot] = Presented(gun, {0.62f, 0.86f});
}

void ThumbInShells(const Gun& gun, Motion& reload) {
  const vec3 atPort = Reach(gun, gun.feed.at - kY * 2.f), below = gun.feed.pull;
  std::vector<Key> hand, shell;
  for (const float in : {0.28f, 0.48f, 0.68f}) {
    const std::vector<Key> way = {
        {in - 0.13f, below * 2.6f}, {in - 0.05f, below * 0.6f}, {in, kStill, kStill, Ease::InQuad}};
    // One bone plays all three shells. It shrinks in the port after each, then is back at full
    // size 0.01 s later at the start of the next way: for the shell at 0.48, a speck at 0.34 and
    // whole at 0.35.
    shell.push_back({in - 0.14f, kStill, kStill, Ease::Linear, kSpeck});
    for (Key key : way) {
      // The shell takes the key before atPort is added, because its moves count from the feed's
      // own rest and the hand's from its hold.
      shell.push_back(key);
      key.move += atPort;
      hand.push_back(key);
    }
  }
  // The hand is back on its hold at 0.78, just as the stroke of the action begins, and keeps the
  // times of that stroke to 0.93.
  hand.insert(hand.end(), {{0.78f},
                           {0.86f, gun.action.travel, kStill, Ease::OutQuad},
                           {0.93f, kStill, kStill, Ease::InQuad}});
  reload.tracks = {{kLeftHand, Keyed(hand)},
                   {kFeed, Keyed(shell)},
                   {kAction, Stroke(gun.action, 0.78f, 0.86f, 0.93f)},
                   {kRoot, Presented(gun, {0.28f, 0.48f, 0.68f, 0.89f})}};
}

void LoadRocket(const Gun& gun, Motion& reload) {
  const vec3 atMouth = Reach(gun, gun.feed.at), free = gun.feed.pull;
  std::vector<Key> hand = {{0.25f, atMouth + free + kToPouch * 1.4f},
                           {0.55f, atMouth + free},
                           {0.72f, atMouth, kStill, Ease::InCubic},
                           {0.78f, atMouth},
                           {0.95f}};
  // The rocket starts far below, so the tube is empty from the first frame. From 0.25 to 0.72 its
  // keys are those of the hand less atMouth, so it rides in the hand; the gun is jolted back just
  // after, at 0.75.
  reload.tracks = {{kLeftHand, Keyed(hand)},
                   {kFeed, Keyed({{0, free + kToPouch * 1.8f},
                                  {0.25f, free + kToPouch * 1.4f},
                                  {0.55f, free},
                                  {0.72f, kStill, kStill, Ease::InCubic}})},
                   {kRoot, Keyed({{0.22f, {1, -2, -8}, {-6, -20, 8}},
                                  {0.7f, {1, -1, -9}, {-8, -22, 10}},
                                  {0.75f, {1, -2, -12}, {-6, -22, 8}, Ease::OutQuad},
                                  {1}})}};
}

Motion Reload(const Gun& gun) {
  Motion reload = OneShot("Reload", 1, 0.06f);
  switch (gun.mechanism) {
    case Mechanism::Pump:
      ThumbInShells(gun, reload);
      break;
    case Mechanism::Rocket:
      LoadRocket(gun, reload);
      break;
    default:
      ChangeMagazine(gun, reload);
  }
  return reload;
}

}  // namespace

std::vector<Motion> Handling(const Gun& gun) {
  return {Idle(), Shot(gun, "Shot", 1), Shot(gun, "Shot1", -1), Reload(gun)};
}

}  // namespace art::arsenal
