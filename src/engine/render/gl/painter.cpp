#include "engine/render/gl/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/atlas.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "platform/memory.h"

namespace engine::gl {
namespace {

constexpr Vec2 kWholeDepth{0, 1};
/// About a second, in which a new scene's models are read and its programs compiled.
constexpr int kOpeningFrames = 60;

Rect Letterbox(Vec2 window) {
  const Vec2 size = glm::max(glm::round(screen::Size() * std::min(window.x / screen::Size().x,
                                                                  window.y / screen::Size().y)),
                             1.f);
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner, corner + size};
}

void ClearTo(Color color) {
  const Vec4 ink = Ink(color);
  glClearColor(ink.r, ink.g, ink.b, ink.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

/// The renderers on a camera's layers.
struct Subjects {
  /// The solid models: those that stand still, and those that may move.
  std::vector<const ModelRenderer*> scenery, moving;
  /// From far to near.
  std::vector<const Renderer*> ordered;
  bool hasModels = false;
};

Subjects SubjectsOf(const Camera& camera, const View& view) {
  // Depths that differ only by rounding count as the same.
  constexpr float kDepthStep = 1e-3f;
  Subjects subjects;
  std::vector<std::tuple<float, uint64_t, const Renderer*>> turns;
  for (const Renderer* renderer : Renderer::Roster()) {
    const GameObject& object = *renderer->Owner();
    if (!(camera.layers & MaskOf(object.GetLayer())) || renderer->ShownColor().a <= 0) continue;
    if (const auto* model = dynamic_cast<const ModelRenderer*>(renderer)) {
      if (!model->model) continue;
      subjects.hasModels = true;
      if (!ModelPass::IsSeeThrough(*model)) {
        (model->isStill ? subjects.scenery : subjects.moving).push_back(model);
        continue;
      }
    }
    const bool liesOnGround = dynamic_cast<const BlobShadow*>(renderer);
    const float depth = liesOnGround ? std::numeric_limits<float>::max()
                                     : std::round(view.Depth(object.Position()) / kDepthStep);
    if (!std::isnan(depth)) turns.emplace_back(-depth, renderer->Serial(), renderer);
  }
  std::ranges::sort(turns);
  for (const auto& turn : turns) subjects.ordered.push_back(std::get<const Renderer*>(turn));
  return subjects;
}

/// Whether it paints the whole of a picture in three dimensions, which the cameras after it may
/// add to.
bool StartsWorldView(const Camera& camera) {
  return !camera.orthographic && camera.clear != Camera::Clear::DepthOnly;
}

/// Whether `front` only adds to the picture of `back`, from nearer than all of it.
bool LiesOver(const Camera& front, const Camera& back) {
  return front.clear == Camera::Clear::DepthOnly && !front.orthographic &&
         back.clear == Camera::Clear::Sky && !back.orthographic;
}

}  // namespace

struct Painter::Shot {
  View view;
  Subjects subjects;
  bool hasSky, hasDepth, hasShadows;
};

template <class Step>
void Painter::Attempt(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    if (reported_.insert(error.what()).second) ReportFailure(typeid(Graphics), error);
  }
}

Graphics::Stats Painter::Paint(GLuint framebuffer, glm::ivec2 size, float worldScale,
                               bool isMultisampled) {
  tally_.stats = {};
  isMultisampled_ = isMultisampled;
  Anticipate();

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetViewport({Vec2(0), size});
  ClearTo(kBlack);
  const std::vector<Camera*> cameras = Camera::InOrder();
  showedWorld_ = std::ranges::any_of(cameras, [](Camera* c) { return StartsWorldView(*c); });
  if (!showedWorld_ && solids_) solids_->shadows.LetGo();
  const Rect viewport = Letterbox(size);
  const auto isSmaller = [&](const Camera* camera) {
    return worldScale < 1 && StartsWorldView(*camera);
  };
  if (!std::ranges::any_of(cameras, isSmaller)) smaller_.reset();
  // In runs: a world's view with the cameras that add to it, and whatever lies between.
  for (auto from = cameras.begin(); from != cameras.end();) {
    const bool smaller = isSmaller(*from);
    const auto to = std::find_if(from + 1, cameras.end(), [&](const Camera* camera) {
      return isSmaller(camera) || (smaller && camera->orthographic);
    });
    const std::span<Camera* const> run(from, to);
    smaller ? PaintSmaller(run, framebuffer, viewport, worldScale)
            : PaintCameras(run, framebuffer, viewport);
    from = to;
  }
  Attempt([&] { pages_.Advance(); });
  tally_.stats.pagesHeld = pages_.Held();
  hasPainted_ = true;
  return tally_.stats;
}

void Painter::PaintCameras(std::span<Camera* const> cameras, GLuint framebuffer,
                           const Rect& viewport) {
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (i + 1 < cameras.size() && LiesOver(*cameras[i + 1], *cameras[i])) {
      PaintLayered(*cameras[i], *cameras[i + 1], framebuffer, viewport);
      ++i;
    } else {
      PaintCamera(*cameras[i], framebuffer, viewport);
    }
    tally_.HandOver();
  }
}

void Painter::PaintSmaller(std::span<Camera* const> cameras, GLuint framebuffer,
                           const Rect& viewport, float scale) {
  const glm::ivec2 size = glm::max(glm::round(viewport.Size() * scale), 1.f);
  if (!smaller_ || smaller_->Size() != size) smaller_.emplace(size, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, smaller_->Name());
  SetViewport({Vec2(0), size});
  ClearTo(kBlack);
  PaintCameras(cameras, smaller_->Name(), {Vec2(0), size});
  smaller_->StretchTo(framebuffer, viewport);
}

void Painter::Anticipate() {
  models_.ForgetUnused();
  const bool isNewScene = std::exchange(scene_, SceneName()) != SceneName();
  const uint64_t firstUnseen = isNewScene ? 0 : firstUnseenSerial_;
  std::set<PageCache::Page> pages, hiddenPages;
  std::vector<const ModelRenderer*> models;
  for (const Component* component : AllComponents()) {
    if (component->Serial() < firstUnseen) continue;
    firstUnseenSerial_ = std::max(firstUnseenSerial_, component->Serial() + 1);
    if (const auto* model = dynamic_cast<const ModelRenderer*>(component)) {
      if (model->model) models.push_back(model);
    } else if (const auto* renderer = dynamic_cast<const Renderer*>(component)) {
      auto& into = renderer->Owner()->IsActiveInScene() ? pages : hiddenPages;
      for (const Sprite& sprite : renderer->Sprites()) {
        if (!sprite.empty()) Attempt([&] { into.insert(FindPicture(sprite).page); });
      }
    }
  }
  // The last scene's pictures and models go before the new one's come, or both would be held at
  // once. What the new scene hides is decoded again once its opening frames are over, which are
  // its heaviest, as its models are read and its programs compiled.
  if (isNewScene) {
    toReadAhead_.clear();
    hiddenPages_.clear();
    framesInScene_ = 0;
    pages_.KeepOnly(pages);
    std::set<const Model*> shown;
    for (const ModelRenderer* model : models) shown.insert(model->model.get());
    models_.KeepOnly(shown);
    ForgetUnheldModels();
    platform::ReturnFreeMemory();
  }
  for (const ModelRenderer* model : models) toReadAhead_.push_back(model->model);
  ReadModelsAhead();
  for (const PageCache::Page page : pages) pages_.Expect(page);
  std::erase_if(hiddenPages, [&](PageCache::Page page) { return pages.contains(page); });
  hiddenPages_.merge(hiddenPages);
  framesInScene_ = std::min(framesInScene_ + 1, kOpeningFrames);
  // Where a world is sent, a page waits to be shown: each upload has the driver look through the
  // batches that its pixel threads hold, which is where it races when the scenery is sent apart.
  if (framesInScene_ == kOpeningFrames && !showedWorld_) {
    for (const PageCache::Page page : hiddenPages_) pages_.Expect(page);
    hiddenPages_.clear();
  }
}

void Painter::ReadModelsAhead() {
  constexpr int kUnlimited = std::numeric_limits<int>::max();
  static constexpr std::array kModelsPerFrame = {1, 2, 4, kUnlimited};
  const int allowed = kModelsPerFrame[size_t(Graphics::BackgroundLoadingPriority())];
  while (!toReadAhead_.empty() && tally_.stats.modelsReadAhead < allowed) {
    const std::shared_ptr<const Model> model = toReadAhead_.front().lock();
    toReadAhead_.pop_front();
    if (!model || models_.IsReady(*model)) continue;
    Attempt([&] { models_.Prepare(model); });
    ++tally_.stats.modelsReadAhead;
  }
}

void Painter::SetUpSolids(const View& view, GLuint framebuffer) {
  solids_.emplace(models_, tally_);
  WarmUp(view, framebuffer);
}

void Painter::WarmUp(const View& view, GLuint framebuffer) {
  warmUpsDone_ = warmUpsRequested_;
  const Graphics::Stats stats = tally_.stats;
  // The second thread compiles its own programs while this one compiles these. Its programs are
  // drawn with in one way only, so a later warm-up leaves it as it is: a second context in its
  // place would find the layouts of the first in the geometry.
  if (sendsSceneryApart_ && tally_.InSoftware() && !sceneSender_)
    sceneSender_ = SecondSender::Start();
  const GpuMesh speck({.vertices = {Vertex()}, .indices = {0, 0, 0}}, false, 1);
  block_.Set(view, ShadowMap::NoShadows());
  solids_->shadows.WarmUp(speck.geometry);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  SetScissor({});
  solids_->models.WarmUp(speck.geometry);
  solids_->sky.WarmUp();
  for (const bool amongModels : {false, true}) {
    flats_.Begin(view, amongModels);
    flats_.WarmUp();
  }
  // What stretches a smaller world's view over the window is compiled at its first use too.
  const Target speckPicture({1, 1}, 0), stretched({2, 2}, 0);
  speckPicture.StretchTo(stretched.Name(), {Vec2(0), Vec2(2)});
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (sceneSender_ && !sceneSender_->AwaitStart()) sceneSender_.reset();
  tally_.stats = stats;
}

void Painter::PaintCamera(const Camera& camera, GLuint framebuffer, const Rect& viewport) {
  const Shot shot = Aim(camera, framebuffer, viewport);
  Begin(shot, framebuffer, kWholeDepth);
  if (camera.clear == Camera::Clear::Color) ClearTo(camera.background);
  if (shot.hasDepth) ClearDepth();
  PaintSolids(shot);
  PaintRest(shot);
}

void Painter::PaintLayered(const Camera& back, const Camera& front, GLuint framebuffer,
                           const Rect& viewport) {
  // The front has far less to show, and little need of precision.
  constexpr Vec2 kFrontDepth{0, 1.f / 64}, kBackDepth{kFrontDepth.y, 1};
  const Shot frontShot = Aim(front, framebuffer, viewport);
  const Shot backShot = Aim(back, framebuffer, viewport);
  Begin(frontShot, framebuffer, kFrontDepth);
  ClearDepth();
  PaintSolids(frontShot);
  tally_.HandOver();
  Begin(backShot, framebuffer, kBackDepth);
  PaintSolids(backShot);
  PaintRest(backShot);
  Begin(frontShot, framebuffer, kFrontDepth);
  PaintRest(frontShot);
}

Painter::Shot Painter::Aim(const Camera& camera, GLuint framebuffer, const Rect& viewport) {
  Shot shot{View(camera, viewport)};
  shot.subjects = SubjectsOf(camera, shot.view);
  shot.hasSky = camera.clear == Camera::Clear::Sky;
  shot.hasDepth = shot.subjects.hasModels || shot.hasSky;
  if (!solids_ && (shot.hasDepth || hasPainted_)) {
    SetUpSolids(shot.view, framebuffer);
  } else if (solids_ && warmUpsDone_ < warmUpsRequested_) {
    WarmUp(shot.view, framebuffer);
  }
  shot.hasShadows = shot.hasDepth && !camera.orthographic && !Lighting::Roster().empty();
  return shot;
}

void Painter::Begin(const Shot& shot, GLuint framebuffer, Vec2 depthRange) {
  if (shot.hasShadows) shadowsChanged_ |= solids_->shadows.Refresh(shot.view, models_, block_);
  depthRange_ = depthRange;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  SetViewport(shot.view.viewport);
  glDepthRangef(depthRange.x, depthRange.y);
  block_.Set(shot.view, shot.hasShadows ? solids_->shadows.Matrix() : ShadowMap::NoShadows());
  flats_.Begin(shot.view, shot.hasDepth);
}

void Painter::PaintSolids(const Shot& shot) {
  // The scenery goes before the sky, and what may move after it. The driver's pixel threads then
  // start on the scenery while the rest is still being sent, and shade no sky behind it. What
  // moves is shaded over the scenery instead, and it covers far less.
  if (sceneSender_ && !isMultisampled_ && shot.hasSky && !shot.subjects.scenery.empty()) {
    PaintSolidsApart(shot);
    return;
  }
  if (shot.hasDepth) solids_->models.DrawSolid(shot.view, shot.subjects.scenery);
  if (shot.hasSky) solids_->sky.Draw(shot.view);
  if (shot.hasDepth) solids_->models.DrawSolid(shot.view, shot.subjects.moving);
}

void Painter::PaintSolidsApart(const Shot& shot) {
  // The second thread's share of the triangles. Scenery bends no bones and costs it less.
  constexpr float kSecondShare = 0.5f;
  // The scenery, and the farthest of what moves, are sent from the second thread while this one
  // sends the rest. Laid under it where it is farther, and the sky after it where neither covers,
  // the picture is the same as the scenery, the sky and then what moves drawn in turn.
  GLsync ready = nullptr;
  if (std::exchange(shadowsChanged_, false)) {
    ready = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
  }
  SolidPlan scenery = solids_->models.PlanSolid(shot.view, shot.subjects.scenery);
  auto moving =
      std::make_shared<const SolidPlan>(solids_->models.PlanSolid(shot.view, shot.subjects.moving));
  int second = 0, whole = 0;
  for (const auto& piece : scenery.pieces) second += piece.Triangles();
  for (const auto& piece : moving->pieces) whole += piece.Triangles();
  whole += second;
  size_t movingFrom = moving->pieces.size();
  while (movingFrom > 0 && float(second) < kSecondShare * float(whole))
    second += moving->pieces[--movingFrom].Triangles();

  const Mat4 toShadowMap = shot.hasShadows ? solids_->shadows.Matrix() : ShadowMap::NoShadows();
  sceneSender_->Send({.scenery = std::move(scenery),
                      .moving = moving,
                      .movingFrom = movingFrom,
                      .block = SceneBlock::ValuesFor(shot.view, toShadowMap),
                      .viewport = shot.view.viewport,
                      .depthRange = depthRange_,
                      .shadowMap = solids_->shadows.Depths(),
                      .ready = ready});
  solids_->models.DrawPieces(std::span(moving->pieces).first(movingFrom));
  tally_.HandOver();
  tally_.stats.triangles += sceneSender_->LayUnder(shot.view.viewport, depthRange_);
  solids_->sky.Draw(shot.view);
}

void Painter::PaintRest(const Shot& shot) { PaintInOrder(shot.view, shot.subjects.ordered); }

void Painter::PaintInOrder(const View& view, const std::vector<const Renderer*>& renderers) {
  for (const Renderer* renderer : renderers) {
    if (const auto* model = dynamic_cast<const ModelRenderer*>(renderer)) {
      flats_.Flush();
      Attempt([&] { solids_->models.DrawSeeThrough(view, *model); });
    } else if (const Rect scissor = view.ScissorFor(*renderer->Owner()); !scissor.IsEmpty()) {
      flats_.SetScissor(scissor);
      Attempt([&] { renderer->Paint(flats_); });
    }
  }
  flats_.Flush();
}

}  // namespace engine::gl
