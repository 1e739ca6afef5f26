/*
 * Writes SVG filter primitives as text, which Figure::With wraps in a filter. A primitive without
 * an `in` takes the result before it, so the order in which the helpers are joined is what
 * connects them. Most effects start from the figure's silhouette or from noise, dye or light it,
 * and composite that with SourceGraphic.
 */
#include "art/workshop/svg/effects.h"

#include <fmt/format.h>

namespace art::svg {
namespace {

constexpr Colour kShade = 0x0c0603;
constexpr Colour kLight = 0xfffbea;

std::string Noise(glm::vec2 size, int octaves, int seed = 1) {
  return fmt::format(
      "<feTurbulence type='fractalNoise' baseFrequency='{} {}' numOctaves='{}' seed='{}' "
      "result='noise'/>",
      1 / size.x, 1 / size.y, octaves, seed);
}

std::string SoftSilhouette(float blur, glm::vec2 offset = {}) {
  return fmt::format(
      "<feGaussianBlur in='SourceAlpha' stdDeviation='{}'/><feOffset dx='{}' dy='{}'/>", blur,
      offset.x, offset.y);
}

/// Paints the previous result in `colour`, its alpha times `gain` plus `bias`.
std::string Dye(Colour colour, float gain, float bias = 0) {
  // The first three rows ignore their input and give a constant colour. Only alpha carries the
  // shape on.
  auto channel = [&](int shift) { return ((colour.rgb >> shift) & 0xff) / 255.0f; };
  return fmt::format("<feColorMatrix values='0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 0 0 0 {} {}'/>",
                     channel(16), channel(8), channel(0), gain * colour.alpha, bias * colour.alpha);
}

/// Tints the rim of `onto` that the moved silhouette leaves uncovered.
std::string Rim(Colour colour, float blur, glm::vec2 offset, std::string_view onto) {
  // A gain of -1 and a bias of 1 turn the silhouette inside out, and `atop` keeps the tint within
  // `onto`. The result is named so that a second rim can be laid on the first.
  return SoftSilhouette(blur, offset) + Dye(colour, -1, 1) +
         fmt::format("<feComposite in2='{}' operator='atop' result='rimmed'/>", onto);
}

Effect Behind(const std::string& primitives) {
  return {primitives + "<feComposite in='SourceGraphic' operator='over'/>"};
}

/// Multiplies the figure's colours by the previous result, an opaque grey, times `gain`.
std::string Modulate(float gain) {
  // The product scales alpha too: with a gain of 2 an edge of 0.3 becomes 0.6. The second
  // composite brings back the figure's own alpha.
  return fmt::format(
      "<feComposite in2='SourceGraphic' operator='arithmetic' k1='{}'/>"
      "<feComposite in2='SourceGraphic' operator='atop'/>",
      gain);
}

}  // namespace

Effect Blur(float radius) { return {fmt::format("<feGaussianBlur stdDeviation='{}'/>", radius)}; }

Effect Shadow(float drop, float blur, float opacity) {
  return Behind(SoftSilhouette(blur, {drop * 0.3f, drop}) + Dye(kShade, opacity));
}

Effect Glow(Colour colour, float radius) {
  return Behind(SoftSilhouette(radius) + Dye(colour, 1.6f));
}

Effect Outline(Colour colour, float width) {
  // The steep gain hardens the blur into a line. For an opaque colour it is solid where the
  // blurred alpha is 0.15 or more and gone below about 0.04, which on a straight edge lies roughly
  // `width` outside.
  return Behind(SoftSilhouette(width * 0.7f) + Dye(colour, 9, -0.35f));
}

Effect Raised(float depth, float strength) {
  // Points down and to the right, away from the light. Moving the silhouette against it bares the
  // lower right rim for the shade, and moving it along bares the upper left for the light. Sunk
  // swaps the two.
  const glm::vec2 away = {depth * 0.5f, depth};
  return {Rim(kShade.Faded(0.6f * strength), depth * 0.7f, -away, "SourceGraphic") +
          Rim(kLight.Faded(0.6f * strength), depth * 0.35f, away * 0.7f, "rimmed")};
}

Effect Sunk(float depth, float strength) {
  const glm::vec2 away = {depth * 0.4f, depth};
  return {Rim(kShade.Faded(0.8f * strength), depth * 0.7f, away, "SourceGraphic") +
          Rim(kLight.Faded(0.3f * strength), depth * 0.2f, -away * 0.4f, "rimmed")};
}

// Without an offset the blurred silhouette is thin along every edge, so the colour is strongest
// there and fades inward.
Effect Foxed(Colour colour, float reach) { return {Rim(colour, reach, {}, "SourceGraphic")}; }

Effect Grain(glm::vec2 size, float strength, int octaves) {
  // Each colour row reads the noise's red, giving a grey centred on 0.5 that Modulate doubles to
  // 1. A strength of 0.2 therefore scales colours by 0.8 to 1.2.
  const std::string grey = fmt::format("{} 0 0 0 {} ", strength, 0.5f - strength / 2);
  return {Noise(size, octaves) + fmt::format("<feColorMatrix values='{0}{0}{0}0 0 0 0 1'/>", grey) +
          Modulate(2)};
}

Effect Relief(float size, float height, int octaves) {
  // A flat surface under a light 45 degrees high is lit by 1 / sqrt(2).
  return {Noise({size, size}, octaves) +
          fmt::format("<feDiffuseLighting surfaceScale='{}'>"
                      "<feDistantLight azimuth='240' elevation='45'/></feDiffuseLighting>",
                      height) +
          Modulate(1.414f)};
}

Effect Worn(float size, float share) {
  constexpr float kSharpness = 9;
  // Alpha becomes 9 * (noise - threshold) + 0.5, a narrow ramp around the threshold. A share of
  // 0.4 puts that at 0.4, so noise below about 0.34 removes the figure and above about 0.46 keeps
  // it.
  const float threshold = 0.2f + 0.5f * share;
  return {Noise({size, size}, 4, 7) + Dye(kShade, kSharpness, 0.5f - kSharpness * threshold) +
          "<feComposite in='SourceGraphic' operator='in'/>"};
}

Effect Ragged(glm::vec2 size, float reach) {
  // The map moves a pixel by scale * (channel - 0.5), so twice the reach gives at most `reach`
  // either way.
  return {Noise(size, 3) +
          fmt::format("<feDisplacementMap in='SourceGraphic' in2='noise' scale='{}' "
                      "xChannelSelector='R' yChannelSelector='G'/>",
                      2 * reach)};
}

}  // namespace art::svg
