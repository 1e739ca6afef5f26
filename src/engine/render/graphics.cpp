/*
 * Draws frames through a single painter, either straight into the window or through a multisampled
 * target that is then copied there. Which way is taken depends on whether the driver draws in
 * software, found out once when the state is made. Only a software driver can have a governor,
 * which is fed by Record after a frame and sets the scale of the next one through WorldScale.
 */
#include "engine/render/graphics.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/time.h"
#include "engine/render/frame_governor.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/target.h"

namespace engine {

struct Graphics::State {
  gl::Painter painter;
  /// Multisampling would double the time of a frame in software.
  bool inSoftware = gl::DrawsInSoftware();
  // Has to stay below `inSoftware`, since members are initialised in the order of their
  // declaration.
  bool smoothsWindow = !inSoftware;
  /// A graphics card draws every frame at full size easily.
  std::optional<FrameGovernor> governor;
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

bool Graphics::TwoSendersWanted() {
  const char* senders = std::getenv("CORBASK_SENDERS");
  // The null check comes first, because a string_view can't be made from a null pointer.
  return senders && std::string_view(senders) == "2";
}

Graphics::Graphics(bool governed, bool twoSenders) : state_(std::make_unique<State>()) {
  if (governed && state_->inSoftware) state_->governor.emplace();
  SendSceneryApart(twoSenders);
}

void Graphics::SendSceneryApart(bool apart) { state_->painter.SendSceneryApart(apart); }

bool Graphics::SendsSceneryApart() const { return state_->painter.SendsSceneryApart(); }

Graphics::~Graphics() = default;

Graphics::Stats Graphics::Draw(int windowWidth, int windowHeight) {
  // At least one pixel each way, so a window of 0 by 0 is drawn as 1 by 1.
  const glm::ivec2 size = glm::max(glm::ivec2(windowWidth, windowHeight), 1);
  if (!state_->smoothsWindow) return state_->painter.Paint(0, size, WorldScale());

  std::optional<gl::Target>& target = state_->windowTarget;
  if (!target || target->Size() != size) target.emplace(size);
  // The scale is 1 here because a smoothed window means a graphics card, which has no governor.
  const Stats stats = state_->painter.Paint(target->Name(), size, 1, true);
  target->CopyToWindow();
  return stats;
}

void Graphics::Finish() { glFinish(); }

void Graphics::Record(double frameMilliseconds) {
  if (!state_->governor || !state_->painter.ShowedWorld()) return;
  // Set before each record, as the game may change its target: 50 frames a second allow 20 ms.
  state_->governor->SetFrameTime(1000.0 / time::TargetFrameRate());
  state_->governor->Record(frameMilliseconds);
}

float Graphics::WorldScale() const { return state_->governor ? state_->governor->Scale() : 1; }

Image Graphics::Capture(int width, int height, std::optional<float> worldScale) {
  // Without a scale this smooths and paints at 1; with 0.5 it takes no extra samples and paints
  // the world at half size.
  const gl::Target target({width, height}, worldScale ? 0 : gl::Target::kSmoothing);
  state_->painter.Paint(target.Name(), target.Size(), worldScale.value_or(1), !worldScale);
  return target.Read();
}

}  // namespace engine
