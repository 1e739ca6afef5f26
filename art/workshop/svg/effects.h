#pragma once

#include <glm/vec2.hpp>

#include "art/workshop/svg/figure.h"

/// Filters for Figure::With. Each costs a few passes over the whole drawing, however small the
/// figure is, so large drawings use them sparingly. Light comes from the top left.
namespace art::svg {

Effect Blur(float radius);
Effect Shadow(float drop, float blur, float opacity = 0.55f);
Effect Glow(Colour colour, float radius);
/// A line around the whole silhouette.
Effect Outline(Colour colour, float width);

/// Rounds the edges so that the figure stands out of, or lies sunk into, its ground.
Effect Raised(float depth, float strength = 1);
Effect Sunk(float depth, float strength = 1);
/// Colour creeping in from the edges, as on old paper.
Effect Foxed(Colour colour, float reach);

/// Lighter and darker flecks about `size` across; a long size gives brushed metal or wood.
Effect Grain(glm::vec2 size, float strength, int octaves = 2);
/// Lights the figure as a surface with bumps about `size` across.
Effect Relief(float size, float height, int octaves = 3);
/// Eats away `share` of the figure, from 0 to 1, in specks about `size` across.
Effect Worn(float size, float share);
/// Pushes edges about by up to `reach`, in waves about `size` long.
Effect Ragged(glm::vec2 size, float reach);

}  // namespace art::svg
