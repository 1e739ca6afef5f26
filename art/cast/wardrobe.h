#pragma once

#include <optional>

#include "art/cast/figure.h"

namespace art::cast {

struct Jacket {
  sculpt::Paint cloth;
  /// The height that it hangs down to: no lower than the knee.
  float hem = 0.86f;
  /// Left and right, as for Skeleton::OnArm.
  engine::Vec2 sleeves{1.88f};
  /// How deeply its edges are torn.
  float tatters = 0;
  /// The arms that short sleeves leave bare.
  std::optional<sculpt::Paint> skin;
  float ease = 0.016f;
  int triangles = 560;
};
sculpt::Clay& Wear(Figure& figure, const Jacket& jacket);

struct Trousers {
  sculpt::Paint cloth;
  /// The height that they end at.
  float cuff = 0.3f;
  /// The height that they start at: lower than the hips when a coat hides the rest.
  float waist = 1.1f;
  float tatters = 0;
  float ease = 0.016f;
};
sculpt::Clay& Wear(Figure& figure, const Trousers& trousers);

struct Boots {
  sculpt::Paint leather;
  float height = 0.36f;
};
/// The trousers end at the top of the boots. Returns the trousers.
sculpt::Clay& Wear(Figure& figure, Trousers trousers, const Boots& boots);

struct Skirt {
  sculpt::Paint cloth;
  float hem = 0.3f;
  float flare = 0.2f;
  float tatters = 0;
};
sculpt::Clay& Wear(Figure& figure, const Skirt& skirt);

/// A belt with a buckle, round `garment` at `height`.
void Belt(Figure& figure, sculpt::Clay& garment, sculpt::Paint leather, float height = 1.05f);
/// A restraint, buckled round the chest at `height`.
void Strap(Figure& figure, sculpt::Clay& garment, float height);
/// A strap from one shoulder to the other hip.
void Sash(sculpt::Clay& garment, Side shoulder, sculpt::Paint leather, float width = 0.045f);
void Braces(sculpt::Clay& garment, sculpt::Paint leather, float apart = 0.09f);
/// An open neck, down to `depth`, showing `under`.
void Neckline(sculpt::Clay& garment, sculpt::Paint under, float depth);
/// Turned-down lapels, and the parting of a coat's skirts below the belt.
void Lapels(sculpt::Clay& coat, sculpt::Paint facing);
/// A band round the end of each sleeve, and a strap on each shoulder.
void Facings(Figure& figure, sculpt::Clay& jacket, sculpt::Paint cuffs, uint32_t straps);
/// A row of buttons down the front.
void Buttons(Figure& figure, const sculpt::Clay& garment, float x, int count);
/// A pouch with a flap on the front of `garment`, on either side.
void Pouches(Figure& figure, const sculpt::Clay& garment, engine::Vec2 at, Vec3 size,
             uint32_t colour);
/// A knapsack under a rolled blanket.
void Knapsack(Figure& figure, uint32_t canvas, uint32_t blanket);
/// A chain of `links` that hangs from `from` to `to`.
shapes::Shape Chain(Vec3 from, Vec3 to, int links);

}  // namespace art::cast
