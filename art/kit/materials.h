#pragma once

#include <string>

#include "art/workshop/svg/drawing.h"
#include "art/workshop/svg/effects.h"
#include "art/workshop/svg/figure.h"

/// The field desk: everything that the menus and the HUD are drawn with.
namespace art::svg::desk {

constexpr Colour kPaper = 0xe6d9b8;
constexpr Colour kInk = 0x2e271f;
constexpr Colour kLeather = 0x4a2a1a;
constexpr Colour kOlive = 0x5d6b2f;
constexpr Colour kRed = 0x8f1d12;
constexpr Colour kGold = 0xd9a521;

constexpr Colour kBrightGold = 0xf2b824;
constexpr Colour kWhite = 0xffffff;
constexpr Colour kSoot = 0x17110c;
constexpr Colour kCream = 0xf6ecd0;
constexpr Colour kBone = 0xe4dabd;
constexpr Colour kScarlet = 0xc4301c;
constexpr Colour kAmber = 0xf08a1c;
constexpr Colour kNavy = 0x2f4d66;
constexpr Colour kKhaki = 0x94804f;
constexpr Colour kWood = 0x8d5427;
constexpr Colour kSilver = 0xb9c1c7;
constexpr Colour kSteel = 0x7b858b;
constexpr Colour kGunmetal = 0x3f464b;
constexpr Colour kBrass = 0xc79a3e;
constexpr Colour kCopper = 0xb5673a;

/// Polished metal, with the bands of a reflection across it.
Paint Sheen(Colour metal);

/// An unpainted shape as an inked, shaded part of a thing: a slab, an upright cylinder, a ball, or
/// a piece of polished metal.
Figure Slab(const Figure& shape, Colour colour);
Figure Cylinder(const Figure& shape, Colour colour);
Figure Ball(const Figure& shape, Colour colour);
Figure Polished(const Figure& shape, Colour metal);

/// Lines as bent rod.
Figure Wire(const Figure& lines, Colour metal, float thickness);
/// Lines as thread sewn into leather or cloth.
Figure Stitched(const Figure& lines);
/// A shape sprayed on through a stencil, long ago.
Figure Sprayed(const Figure& shape, Colour colour);

Figure Rivet(float radius, Colour metal = kSteel);
/// `figure` at the four corners (±x, ±y).
Figure AtCorners(const Figure& figure, float x, float y);
Figure Sparkle(float radius);

/// Wear, an ink line and a shadow: what every finished object gets.
Figure Finished(const Figure& object);

/// A finished `motif`, which is drawn within 50 of the origin, as a square sprite of `size`.
Drawing Icon(std::string name, const Figure& motif, float size = 96);

/// A surface of `size` with room for its shadow. It stretches inside `rim`, measured from its edge.
Drawing Stretchy(std::string name, glm::vec2 size, const Figure& figure, glm::vec2 rim);

/// Chipped paint on steel, its edge worn bright.
Figure Enamelled(const Figure& shape, Colour paint);

}  // namespace art::svg::desk
