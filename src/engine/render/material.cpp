/*
 * Looks up a property's name as a pointer to a member, which setter and getter then apply to their
 * own material, so both reach the same field.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Being noreturn, it lets the lookups below end without returning a value.
[[noreturn]] void ThrowUnknown(std::string_view name) {
  throw std::invalid_argument(fmt::format("a material has no property \"{}\" of that kind", name));
}

// Finds only properties that are floats: "_Amount" leads to `flash`, while "_Color" throws here
// although ColorNamed knows it.
float Material::*FloatNamed(std::string_view name) {
  if (name == "_Amount") return &Material::flash;
  if (name == "_DissolvePower") return &Material::dissolvePower;
  if (name == "_DissolveEmissionThickness") return &Material::dissolveEmissionThickness;
  ThrowUnknown(name);
}

Color Material::*ColorNamed(std::string_view name) {
  if (name == "_Color") return &Material::tint;
  if (name == "_DissolveEmissionColor") return &Material::dissolveEmissionColor;
  ThrowUnknown(name);
}

void RequireTexture(std::string_view name) {
  if (name != "_DissolveTex") ThrowUnknown(name);
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }

float Material::GetFloat(std::string_view name) const { return this->*FloatNamed(name); }

void Material::SetColor(std::string_view name, Color value) { this->*ColorNamed(name) = value; }

Color Material::GetColor(std::string_view name) const { return this->*ColorNamed(name); }

void Material::SetTexture(std::string_view name, std::string texture) {
  // Checked before anything is assigned, so a wrong name leaves the material as it was.
  RequireTexture(name);
  dissolveTexture = std::move(texture);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  RequireTexture(name);
  dissolveTextureOffset = offset;
}

}  // namespace engine
