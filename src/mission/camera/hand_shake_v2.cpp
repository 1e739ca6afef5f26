#include "mission/camera/hand_shake_v2.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {
namespace {

using engine::Dice;

constexpr int kWavesPerRound = 20;

}  // namespace

void HandShakev2::Start() {
  temppos_ = Owner()->Position();
  temprot_ = Owner()->Euler();
  position_.length = Dice().Range(mincykltime, maxcykltime);
  rotation_.length = Dice().Range(mincykltime, maxcykltime);
}

void HandShakev2::Update() {
  Position();
  Rotation();
}

void HandShakev2::Position() {
  const engine::Vec3 sway = Advance(position_, IloscCykliDuzychPos, MnoznikDuzegoCykluPos);
  Owner()->SetPosition(temppos_ + sway * MnoznikPos);
}

void HandShakev2::Rotation() {
  const engine::Vec3 sway = Advance(rotation_, IloscCykliDuzychRot, MnoznikDuzegoCykluRot);
  Owner()->SetEuler(temprot_ + sway * MnoznikRot);
}

engine::Vec3 HandShakev2::Advance(Wave& wave, int strongWaves, float strongFactor) const {
  wave.time += engine::time::Delta();
  if (wave.time >= wave.length) {
    wave.time = 0;
    wave.length = Dice().Range(mincykltime, maxcykltime);
    wave.frequency = engine::kPi / wave.length;
    ++wave.count;
    for (int axis = 0; axis < 3; ++axis)
      wave.direction[axis] = Dice().Range(wave.lowestDirection, 1.f);
  }
  const int strongEvery = strongWaves == 0 ? 0 : kWavesPerRound / strongWaves;
  const bool isStrong = strongEvery != 0 && wave.count % strongEvery == 0;
  const float height = std::sin(wave.time * engine::kPi * wave.frequency);
  return wave.direction * height * (isStrong ? strongFactor : 1);
}

}  // namespace game
