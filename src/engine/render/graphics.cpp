#include "engine/render/graphics.h"

#include <optional>

#include "engine/render/gl/painter.h"
#include "engine/render/gl/target.h"

namespace engine {

struct Graphics::State {
  gl::Painter painter;
  /// Multisampling would double the time of a frame in software.
  bool smoothsWindow = !gl::DrawsInSoftware();
  std::optional<gl::Target> windowTarget;
};

namespace {

ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;

}  // namespace

void Graphics::SetBackgroundLoadingPriority(ThreadPriority priority) {
  backgroundLoadingPriority = priority;
}

ThreadPriority Graphics::BackgroundLoadingPriority() { return backgroundLoadingPriority; }

void Graphics::WarmUpShaders() { gl::Painter::RequestWarmUp(); }

Graphics::Graphics() : state_(std::make_unique<State>()) {}

Graphics::~Graphics() = default;

Graphics::Stats Graphics::Draw(int windowWidth, int windowHeight) {
  const glm::ivec2 size = glm::max(glm::ivec2(windowWidth, windowHeight), 1);
  if (!state_->smoothsWindow) return state_->painter.Paint(0, size);

  std::optional<gl::Target>& target = state_->windowTarget;
  if (!target || target->Size() != size) target.emplace(size);
  const Stats stats = state_->painter.Paint(target->Name(), size);
  target->CopyToWindow();
  return stats;
}

void Graphics::Finish() { glFinish(); }

Image Graphics::Capture(int width, int height) {
  const gl::Target target({width, height});
  state_->painter.Paint(target.Name(), target.Size());
  return target.Read();
}

}  // namespace engine
