/*
 * Sways an object around the position and rotation it had at the start. Two channels, one for
 * each, run the same steps on separate timers and counters: when a cycle's time is up, they draw a
 * new length and direction and count it. The count then decides whether the cycle is a big one.
 */
#include "mission/camera/hand_shake_v2.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {
namespace {

using engine::Dice;

constexpr int kSmallCyclesPerRound = 20;

int SmallCyclesBetweenBigOnes(int bigCycles) {
  // Whole division: 3 big cycles give one every 6 small ones, and more than 20 give 0, which means
  // none.
  return bigCycles == 0 ? 0 : kSmallCyclesPerRound / bigCycles;
}

/// Each axis is drawn from `lowest` to 1.
engine::Vec3 DrawDirection(float lowest) {
  engine::Vec3 direction;
  for (int axis = 0; axis < 3; ++axis) direction[axis] = Dice().Range(lowest, 1.f);
  return direction;
}

// A count of 0 would divide evenly too, so it is ruled out; the check on `every` keeps the
// remainder from dividing by 0.
bool IsBigCycle(int count, int every) { return count > 0 && every != 0 && count % every == 0; }

}  // namespace

void HandShakev2::Start() {
  temppos = Owner()->Position();
  temprot = Owner()->Euler();
  CykleDoDuzegoPos = SmallCyclesBetweenBigOnes(IloscCykliDuzychPos);
  CykleDoDuzegoRot = SmallCyclesBetweenBigOnes(IloscCykliDuzychRot);
  czascyklupos = Dice().Range(mincykltime, maxcykltime);
  czascyklurot = Dice().Range(mincykltime, maxcykltime);
}

void HandShakev2::Update() {
  Position();
  Rotation();
}

void HandShakev2::Position() {
  timepos += engine::time::Delta();
  if (timepos >= czascyklupos) {
    timepos = 0;
    czascyklupos = Dice().Range(mincykltime, maxcykltime);
    mnozniksinusapos = engine::kPi / czascyklupos;
    ++licznikcyklimalychpos;
    przesunieciepos = DrawDirection(-1);
  }
  wychyleniepos = std::sin(timepos * engine::kPi * mnozniksinusapos) * MnoznikPos;
  const bool big = IsBigCycle(licznikcyklimalychpos, CykleDoDuzegoPos);
  // Added to the recorded position, not the present one, so the sway cannot drift.
  Owner()->SetPosition(temppos +
                       wychyleniepos * przesunieciepos * (big ? MnoznikDuzegoCykluPos : 1));
}

void HandShakev2::Rotation() {
  timerot += engine::time::Delta();
  if (timerot >= czascyklurot) {
    timerot = 0;
    czascyklurot = Dice().Range(mincykltime, maxcykltime);
    mnozniksinusarot = engine::kPi / czascyklurot;
    ++licznikcyklimalychrot;
    // Drawn from 0, unlike the position's, so at one moment all three axes turn with the same
    // sign.
    przesuniecierot = DrawDirection(0);
  }
  wychylenierot = std::sin(timerot * engine::kPi * mnozniksinusarot) * MnoznikRot;
  const bool big = IsBigCycle(licznikcyklimalychrot, CykleDoDuzegoRot);
  Owner()->SetEuler(temprot + wychylenierot * przesuniecierot * (big ? MnoznikDuzegoCykluRot : 1));
}

}  // namespace game
