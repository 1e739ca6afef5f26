/*
 * Paints particles by working out from each one's birth state and age where it is now, how large
 * and how strong. Nothing is written back, so painting twice at the same clock gives the same
 * picture. A particle passes through flight, sway, the emitter's pose, size and fading before it
 * becomes a quad on the canvas. Streams are painted in their stored order.
 */
#include <cmath>

#include "engine/assets/atlas.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

/// Less than one step of the screen's colours.
constexpr float kFaintest = 0.004f;

struct Flight {
  Vec3 position, velocity;
};

// Solves the motion exactly for any age instead of stepping it. With drag, the velocity tends to
// pull / drag and the excess over that decays: a pull of -10 and a drag of 2 settle at -5, and
// after half a second e^-1, or 37%, of the excess is left.
Flight FlightAt(const Emitter& emitter, Flight start, float age) {
  const Vec3 pull = emitter.acceleration;
  // Without drag the formula below would divide by zero.
  if (emitter.drag <= 0)
    return {start.position + (start.velocity + pull * age / 2.f) * age,
            start.velocity + pull * age};
  const Vec3 terminal = pull / emitter.drag;
  const Vec3 excess = start.velocity - terminal;
  const float left = std::exp(-emitter.drag * age);
  return {start.position + terminal * age + excess * (1 - left) / emitter.drag,
          terminal + excess * left};
}

// Starts at zero and reaches its full swing after a second, so particles don't jump aside at
// birth. The phase keeps them from swaying in step.
Vec3 Wander(float age, float phase) {
  return Vec3(std::sin(age * 1.9f + phase), 0.4f * std::sin(age * 2.7f + 3 * phase),
              std::sin(age * 1.3f + 2 * phase)) *
         std::min(age, 1.f);
}

// Both fades are shares of the life. With a fadeIn of 0.2 and a fadeOut of 0.5, the strength is
// 0.5 at progress 0.1 and again at 0.75. A fade of 0 is skipped, which also avoids dividing by it.
float Presence(const Emitter& emitter, float progress) {
  const float appeared = emitter.fadeIn > 0 ? Clamp01(progress / emitter.fadeIn) : 1;
  const float left = emitter.fadeOut > 0 ? Clamp01((1 - progress) / emitter.fadeOut) : 1;
  return appeared * glm::smoothstep(0.f, 1.f, left);
}

/// The directions of a particle's width and height.
std::pair<Vec3, Vec3> Axes(Emitter::Facing facing, const Canvas::Viewer& viewer,
                           const Flight& flight, float angle) {
  // Upright particles ignore their angle, and so their spin.
  if (facing == Emitter::Facing::Upright) return {viewer.right, viewer.up};
  if (facing == Emitter::Facing::Flight) {
    const Vec3 sight = viewer.Toward(flight.position);
    const Vec3 across = Normalized(glm::cross(flight.velocity, sight));
    return {across, glm::cross(sight, across)};
  }
  const bool level = facing == Emitter::Facing::Ground;
  const Vec3 x = level ? kRight : viewer.right, y = level ? kForward : viewer.up;
  const float cos = std::cos(angle), sin = std::sin(angle);
  return {x * cos + y * sin, y * cos - x * sin};
}

}  // namespace

void ParticleSystem::Paint(Canvas& canvas) const {
  for (const Stream& stream : streams_) {
    // A stream without sprites is passed over, as its particles would have no picture to index.
    if (!stream.particles.empty() && !stream.emitter.sprites.empty()) Paint(stream, canvas);
  }
}

void ParticleSystem::Paint(const Stream& stream, Canvas& canvas) const {
  const Emitter& emitter = stream.emitter;
  std::vector<const Picture*> pictures;
  for (const Sprite& sprite : emitter.sprites) pictures.push_back(&FindPicture(sprite));
  const Canvas::Viewer& viewer = canvas.GetViewer();
  // Particles of an emitter that follows are stored relative to the object and placed here; the
  // others were placed in the world at birth and get a pose that changes nothing.
  const Pose pose = emitter.follows ? Owner()->WorldPose() : Pose();
  const Vec4 light =
      Ink(ShownColor()) * Vec4(Lerp(canvas.Daylight(), Vec3(1), 2 * emitter.glow), 1);

  for (const Particle& particle : stream.particles) {
    // Subtracted as doubles and only then narrowed, so ages stay precise however long the clock
    // has run.
    const auto age = float(clock_ - particle.birth);
    const float progress = age / particle.life;
    Flight flight = FlightAt(emitter, {particle.position, particle.velocity}, age);
    if (emitter.sway > 0) flight.position += Wander(age, particle.angle) * emitter.sway;
    flight = {pose.Apply(flight.position), pose.rotation * flight.velocity};

    const float rest = 1 - progress;
    // The pose's scale counts once: here for emitters that follow, in NewParticle for the rest.
    // Growth is fast at first: with a growth of 3, half way through life the size is already 2.75
    // times that at birth.
    const float radius =
        particle.size * pose.scale.x * Lerp(emitter.growth, 1.f, rest * rest * rest) / 2;
    // One that would fill the view fades away: it would blind the player and be slow to draw.
    const float depth = glm::dot(flight.position - viewer.position, viewer.forward);
    // With a radius of 2 it is gone at a depth of 3 and whole from 5 on. An orthographic view has
    // no such nearness.
    const float farEnough = viewer.orthographic ? 1 : Clamp01(depth / radius - 1.5f);
    const float strength =
        Presence(emitter, progress) * farEnough * canvas.Clarity(flight.position);
    if (strength < kFaintest) continue;

    const auto [across, up] =
        Axes(emitter.facing, viewer, flight, particle.angle + particle.spin * age);
    const Quad quad = Quad::Around(flight.position, across * radius, up * radius * emitter.stretch);
    const Vec4 ink = Ink(Lerp(emitter.color, emitter.endColor, progress), emitter.glow);
    canvas.AddPicture(*pictures[particle.sprite], viewer.Nearer(quad, radius),
                      ink * light * strength);
  }
}

}  // namespace engine
