#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Shader { Lit, Unlit, Dissolve };

/// How one renderer's model is drawn. The setters and getters reach the same fields by name, and
/// throw on a name that is not listed here.
struct Material {
  Shader shader = Shader::Lit;
  /// "_Color": multiplies the vertices that take a tint.
  Color tint = kWhite;
  /// "_Amount": 1 leaves the model as it is, and 3 is the full flash of a hit.
  float flash = 1;
  /// "_DissolvePower": whole at 0.65, gone at 0.2.
  float dissolvePower = 0.65f;
  /// "_DissolveEmissionColor" and "_DissolveEmissionThickness": the burning edge.
  Color dissolveEmissionColor = Rgb(0xff7a1a);
  float dissolveEmissionThickness = 0;
  /// "_DissolveTex": a picture whose dark parts burn away first; empty for the grime's noise.
  std::string dissolveTexture;
  Vec2 dissolveTextureOffset{0};

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, std::string texture);
  void SetTextureOffset(std::string_view name, Vec2 offset);
};

}  // namespace engine
