/*
 * Compiles and links a vertex and a fragment shader, both opened with the same version line,
 * defines and scene block. The constructor ties each sampler to its unit once, so a caller only
 * has to Bind a texture to that unit before drawing. Uniform locations are looked up at first use
 * and then kept.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl/scene_block.h"

namespace engine::gl {
namespace {

/// In the order of Unit.
constexpr std::array kSamplers = {"picture", "noise", "shadowMap", "pattern"};

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}\n{}",
                                         defines, SceneBlock::kSource, body);
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 512> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

void Bind(Unit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + GLenum(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(glCreateProgram()) {
  std::string log = Attach(name_, GL_VERTEX_SHADER, defines, vertex);
  log += Attach(name_, GL_FRAGMENT_SHADER, defines, fragment);
  // Compiling is not checked by itself: a shader that failed makes the link fail, and by then both
  // logs are in hand.
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    // No destructor runs for a constructor that throws, so the name is freed here.
    glDeleteProgram(name_);
    throw std::runtime_error("the graphics driver refused a shader: " + log);
  }

  Use();
  // A sampler the shaders lack has location -1, which glUniform1i ignores.
  for (size_t unit = 0; unit < kSamplers.size(); ++unit)
    glUniform1i(glGetUniformLocation(name_, kSamplers[unit]), GLint(unit));
}

Program::~Program() { glDeleteProgram(name_); }

GLint Program::Location(const char* uniform) {
  // Keyed by the address of the name, not its text: a reused buffer would find an earlier name's
  // location.
  const auto [entry, isNew] = locations_.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(name_, uniform);
  return entry->second;
}

}  // namespace engine::gl
