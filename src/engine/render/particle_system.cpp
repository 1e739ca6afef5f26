/*
 * Decides when particles are born and when they go, while their flight is left to painting. Begin
 * resets the streams' counts and the time of play; Animate then advances the clock, lets each
 * stream emit what is due and drops what has outlived its life. Emission is computed from the time
 * since play, not added up frame by frame, so the number emitted doesn't depend on the frame rate.
 * Stop ends only the emission, but disabling also clears the particles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Vec3 WithinCone(Random& random, Vec3 axis, float degrees) {
  // Picks the cosine evenly, not the angle, which spreads directions evenly over the cap instead
  // of crowding them at the axis. For 60 degrees it lies between 0.5 and 1.
  const float along = Lerp(1.f, std::cos(glm::radians(degrees)), random.Value());
  const float aside = std::sqrt(std::max(0.f, 1 - along * along));
  const float around = random.Range(0.f, 2 * kPi);
  return LookRotation(axis) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

}  // namespace

ParticleSystem::ParticleSystem(std::vector<Emitter> emitters) {
  for (Emitter& emitter : emitters) streams_.push_back({std::move(emitter)});
}

void ParticleSystem::Play() {
  for (const auto& system : Owner()->GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : Owner()->GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

bool ParticleSystem::IsPlaying() const { return emitting_ || ParticleCount() > 0; }

int ParticleSystem::ParticleCount() const {
  size_t count = 0;
  for (const Stream& stream : streams_) count += stream.particles.size();
  return int(count);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting_ = false;
  for (Stream& stream : streams_) stream.particles.clear();
}

void ParticleSystem::Animate() {
  clock_ += time::Delta();
  bool hasMore = false;
  for (Stream& stream : streams_) {
    // Emission comes before the removal below, so a particle caught up so late that its life is
    // already over never gets painted.
    if (emitting_) hasMore |= Emit(stream);
    std::erase_if(stream.particles, [&](const Particle& particle) {
      return clock_ - particle.birth >= particle.life;
    });
  }
  emitting_ = hasMore;
  // Without `hasPlayed_`, a system that waits for its first Play would destroy its object at once.
  if (removesObject && hasPlayed_ && !IsPlaying()) Destroy(Owner());
}

std::vector<Sprite> ParticleSystem::Sprites() const {
  std::vector<Sprite> sprites;
  for (const Stream& stream : streams_)
    sprites.insert(sprites.end(), stream.emitter.sprites.begin(), stream.emitter.sprites.end());
  return sprites;
}

void ParticleSystem::Begin() {
  // Seeded only once, so a replay goes on with the sequence and looks different from the first
  // play.
  if (!hasPlayed_) random_ = Random(Serial());
  hasPlayed_ = emitting_ = true;
  float longestLife = 0;
  for (Stream& stream : streams_) {
    stream.emitted = 0;
    longestLife = std::max(longestLife, stream.emitter.life.high);
  }
  // Starting full puts the play in the past: at clock 10 with a longest life of 4 it began at 6,
  // and the next Emit makes up for those four seconds.
  playedAt_ = clock_ - (startsFull ? longestLife : 0);
}

bool ParticleSystem::Emit(Stream& stream) {
  const Emitter& emitter = stream.emitter;
  const double start = playedAt_ + emitter.delay;
  // A stream still in its delay has more to come, which keeps the system emitting.
  if (clock_ < start) return true;

  const bool isOver = emitter.duration > 0 && clock_ - start >= emitter.duration;
  const double running = isOver ? emitter.duration : clock_ - start;
  // A burst of 5 and a rate of 10 make 5 + 2 = 7 due after 0.25 seconds.
  const int64_t due = emitter.burst + int64_t(running * emitter.rate);
  for (; stream.emitted < due; ++stream.emitted) {
    const int64_t afterBurst = stream.emitted + 1 - emitter.burst;
    // Those after the burst are born at their exact times, a tenth of a second apart at a rate of
    // 10, even if one long frame emits several. The rate can't be 0 here, as then nothing beyond
    // the burst is due.
    const double birth = afterBurst > 0 ? start + double(afterBurst) / emitter.rate : clock_;
    stream.particles.push_back(NewParticle(emitter, birth));
  }
  // A stream with a burst alone is done as soon as that is out; one with a rate and a duration of
  // 0 goes on until stopped.
  return emitter.rate > 0 && !isOver;
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Emitter& emitter, double birth) {
  auto between = [&](Emitter::Between range) { return random_.Range(range.low, range.high); };
  const Pose pose = emitter.follows ? Pose() : Owner()->WorldPose();
  // Braces evaluate from left to right, here and in the result below, so reordering the draws
  // changes what a given seed looks like.
  const Vec3 inBox = Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f;
  const Vec3 heading = pose.rotation * WithinCone(random_, emitter.direction, emitter.spread);
  return {.birth = birth,
          .life = between(emitter.life),
          .position = pose.Apply(emitter.offset + inBox * emitter.box),
          .velocity = heading * between(emitter.speed) * pose.scale.x,
          .size = between(emitter.size) * pose.scale.x,
          .angle = random_.Range(0.f, 2 * kPi),
          .spin = glm::radians(random_.Range(-emitter.spin, emitter.spin)),
          .sprite = random_.Range(0, int(emitter.sprites.size()))};
}

}  // namespace engine
