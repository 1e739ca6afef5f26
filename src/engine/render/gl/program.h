#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// Each sampler of the shaders always reads the same texture unit.
enum class Unit { Picture, Noise, Shadow, Pattern };

void Bind(Unit unit, GLuint texture);

/// A vertex and a fragment shader. Both see the block `Scene` and the function `SkyColour`.
class Program {
 public:
  /// Throws with the compiler's message.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(name_); }

  /// `uniform` has to be a literal. The program has to be in use.
  GLint Location(const char* uniform);
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }

 private:
  GLuint name_;
  std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine::gl
