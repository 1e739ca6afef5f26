/*
 * Adds decay, dirt and injuries to clay that has already been sculpted. Wounds are built up in
 * order, with broad stains first and sharper or darker marks over them, so reordering the calls
 * changes what shows. Ribs and stitches are separate shapes, placed on the figure where Touch
 * finds the clay's surface.
 */
#include "art/cast/wounds.h"

#include "art/cast/palette.h"
#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace sculpt;

Clay& Rot(Clay& flesh, float size) {
  // The bruises use a finer pattern, 0.77 of the size, so they don't simply repeat the patches of
  // mould.
  return flesh.Stain(Blotches(Vec3(size), 0.3f), kMould, size / 2, 0.65f)
      .Stain(Blotches(Vec3(size * 0.77f), 0.15f), kBruise, size / 3, 0.6f);
}

Clay& Soil(Clay& cloth) {
  return cloth.Stain(Blotches({0.11f, 0.2f, 0.11f}, 0.17f), kOldBlood, 0.04f, 0.75f)
      .Stain(Below(0.4f).Ragged(0.15f, 0.1f), kMud, 0.5f, 0.75f);
}

void Bleed(Clay& clay, Vec3 from, float width, float length) {
  Form runs =
      Egg(from, {width * 0.75f, width * 0.5f, width * 2}).Ragged(width * 0.3f, width * 0.5f);
  for (const auto& [x, share] : {std::pair{-0.55f, 0.6f}, {0.05f, 1.f}, {0.6f, 0.4f}}) {
    // Each run reaches from 0.1 of its length above `from` to its full length below. For a length
    // of 0.3 the three end 0.18, 0.3 and 0.12 down. The depth grows with the length, so that a
    // long run still meets a body that curves away.
    runs = runs | Egg(from + Vec3(x * width, -length * share * 0.45f, 0),
                      {width * 0.16f, length * share * 0.55f, width + length / 3});
  }
  clay.Stain(runs, kOldBlood, width * 2, 0.9f).Print(runs, kBlood);
}

void Gash(Clay& clay, Vec3 at, Vec3 radii) {
  // The ragged edge is scaled to the narrower side, so that it can't swallow a long, thin gash.
  const float size = std::min(radii.x, radii.y);
  clay.Cut(Egg(at, radii).Ragged(size * 0.2f, size * 0.6f), size * 0.1f)
      .Stain(Egg(at, radii * 1.4f), kOldBlood, size, 0.8f)
      .Print(Egg(at, radii + size * 0.2f).Ragged(size * 0.2f, size * 0.6f), kGore)
      .Stain(Egg(at, {radii.x * 0.6f, radii.y * 0.7f, radii.z * 2}), kGullet, size * 0.7f, 0.85f);
}

void Tear(Clay& cloth, Vec3 at, Vec3 radii, Paint skin) {
  // One form serves both the dark halo and the patch of skin, which keeps their ragged edges
  // together. The hole is only painted: the cloth isn't cut.
  const Form hole = Egg(at, radii).Ragged(0.016f, 0.025f);
  cloth.Stain(hole, kSoot, 0.05f, 0.6f)
      .Print(hole, skin.Shaded(0.85f))
      .Stain(Egg(at, radii * 0.4f), kBlood, 0.04f);
}

void OpenRibs(Figure& figure, Clay& clay, engine::Vec2 at, engine::Vec2 radii) {
  shapes::Shape ribs;
  for (float row : {-0.5f, 0.f, 0.5f}) {
    // Outer ribs are shorter, to follow the oval of the wound: 0.875 of its half width against
    // 1.05 for the middle one. Both lengths end just past the rim.
    const float y = at.y + row * radii.y, half = radii.x * (1.05f - row * row * 0.7f);
    auto on = [&](float x, float drop, float depth) {
      return clay.Touch({at.x + x, y - drop, 0}) - Vec3(0, 0, depth);
    };
    ribs += shapes::Tube({on(-half, 0, 0.016f), on(0, 0.012f, 0.004f), on(half, 0, 0.016f)},
                         0.0085f, {.sides = 4});
  }
  figure.Fit(ribs.In(kIvory), "Chest");
  // The ribs are placed before this cut, while Touch still finds whole skin. Afterwards it could
  // find the floor of the pit.
  Gash(clay, clay.Touch({at, 0}), {radii, 0.045f});
}

void Suture(Figure& figure, Clay& flesh, engine::Vec2 from, engine::Vec2 to, int count) {
  const float step = glm::distance(from, to) / static_cast<float>(count);
  const float slant = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
  // The first band gives the line its width, the limb keeps it near the touched surface, and the
  // last band stops it soon after the end stitches.
  const Form cut = Band({from, 0}, {from.y - to.y, to.x - from.x, 0}, step * 0.3f) &
                   Limb({{flesh.Touch({from, 0}), step * 2}, {flesh.Touch({to, 0}), step * 2}}) &
                   Band({(from + to) / 2.f, 0}, {to - from, 0}, glm::distance(from, to) + step);
  flesh.Stain(cut, kBruise, step * 1.5f, 0.9f).Print(cut, kBlood);
  for (int i = 0; i < count; ++i) {
    // Stitches sit at the middle of equal shares of the cut, so none falls on its very end: four
    // lie at 0.125, 0.375, 0.625 and 0.875.
    const engine::Vec2 at =
        glm::mix(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const auto stitch = shapes::Decal(shapes::Oblong(step * 0.17f, step * 1.1f));
    // An upright stitch turned by the slope of the cut crosses it squarely, give or take the
    // jitter. The small lift keeps the flat decal from lying level with the skin.
    figure.Pin(
        stitch.Turned(0, 0, slant + 18 * shapes::Jitter(i)).At(0, 0, step * 0.08f).In(kThread),
        flesh, flesh.Touch({at, 0}));
  }
}

}  // namespace art::cast
