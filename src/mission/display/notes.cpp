/*
 * Animates notes: two tasks hand a pulse back and forth, and a swing is worked out anew each frame
 * from the gyro input and the present angle.
 */
#include "mission/display/notes.h"

#include "engine/core/random.h"
#include "mission/display/pulse.h"
#include "mission/input/gyro_control.h"

namespace game {
namespace {

constexpr float kBeatTime = 0.7f;
constexpr float kQuarterTurn = 90;
constexpr float kLargestSwing = 0.1f;
constexpr float kDamping = 0.5f;
constexpr float kPinVariety = 0.3f;

}  // namespace

void PulseNote::PulseIn() { PulseTo(*this, 1.5f, kBeatTime, &PulseNote::PulseOut); }

void PulseNote::PulseOut() { PulseTo(*this, 1.1f, kBeatTime, &PulseNote::PulseIn); }

void NoteController::Start() {
  // Only for show, so it leaves the game's own dice alone.
  static engine::Random variety;
  pinforce_ = variety.Range(-kPinVariety, kPinVariety);
}

void NoteController::CastMove() {
  const float current = engine::DeltaAngle(0, Owner()->Euler().z);
  const float pull = GyroControl::Instance()->currentInput - current / kQuarterTurn;
  // The clamp comes before the factors, so with pinforce_ at 0 one frame turns the note by at most
  // 0.1 * 0.5 * 90 = 4.5 degrees.
  target_ = std::clamp(target_ + pull, -kLargestSwing, kLargestSwing) * (1 + pinforce_) * kDamping;
  Owner()->SetEuler({0, 0, current + target_ * kQuarterTurn});
}

}  // namespace game
