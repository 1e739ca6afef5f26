/*
 * Draws part of a frame on a second thread, in a context that shares textures with the window's,
 * and merges the result into the window's picture by depth. Send leaves a job, Serve has Worker
 * draw it into textures, and LayUnder waits for those and draws them over the viewport. The mutex
 * guards the state, the job, the result and the last fence, and one condition variable wakes
 * either side. There is room for one job, so each Send needs its LayUnder before the next, and
 * AwaitStart has to return true before the first.
 */
#include "engine/render/gl/second_sender.h"

#include <array>
#include <string_view>

#include <EGL/egl.h>
#include <dlfcn.h>
#include <pthread.h>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/textures.h"
#include "engine/render/gl/view.h"

namespace engine::gl {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the viewport
// and needs no buffers.
constexpr std::string_view kLayerVertexShader = R"(
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

/// A depth of 1 is where no scenery was drawn. The depth is read as a fraction and written back as
/// one; a quarter of a step more keeps it from falling a step short on its way back.
constexpr std::string_view kLayerFragmentShader = R"(
uniform highp sampler2D picture, pattern;
out vec4 colour;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  float depth = texelFetch(pattern, at, 0).r;
  if (depth >= 1.0) discard;
  colour = texelFetch(picture, at, 0);
  gl_FragDepth = depth + 0.25 / 16777215.0;
}
)";

/// The few calls of the window system's interface that a second context needs, found in the
/// process if the window's context was made through it.
struct Egl {
  decltype(&eglGetCurrentDisplay) getCurrentDisplay;
  decltype(&eglGetCurrentContext) getCurrentContext;
  decltype(&eglQueryContext) queryContext;
  decltype(&eglQueryString) queryString;
  decltype(&eglChooseConfig) chooseConfig;
  decltype(&eglCreateContext) createContext;
  decltype(&eglDestroyContext) destroyContext;
  decltype(&eglMakeCurrent) makeCurrent;
  decltype(&eglReleaseThread) releaseThread;

  static std::optional<Egl> Find() {
    // RTLD_NOLOAD finds the library only if it is already loaded. The dlclose below gives back
    // just this reference, so the functions stay valid while whoever loaded it keeps it.
    void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return std::nullopt;
    const auto find = [&]<class Function>(Function& function, const char* name) {
      function = reinterpret_cast<Function>(dlsym(library, name));
      return function != nullptr;
    };
    Egl egl{};
    const bool found =
        find(egl.getCurrentDisplay, "eglGetCurrentDisplay") &&
        find(egl.getCurrentContext, "eglGetCurrentContext") &&
        find(egl.queryContext, "eglQueryContext") && find(egl.queryString, "eglQueryString") &&
        find(egl.chooseConfig, "eglChooseConfig") && find(egl.createContext, "eglCreateContext") &&
        find(egl.destroyContext, "eglDestroyContext") && find(egl.makeCurrent, "eglMakeCurrent") &&
        find(egl.releaseThread, "eglReleaseThread");
    dlclose(library);
    if (!found) return std::nullopt;
    return egl;
  }
};

// Blocks this thread until the graphics commands before the fence are done, then deletes it; a
// null fence is no wait at all. The flush bit reaches only the waiting context's commands, so
// whoever makes a fence for the other thread has to flush it there.
void WaitFor(GLsync& fence) {
  if (!fence) return;
  glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(fence, nullptr));
}

}  // namespace

struct SecondSender::Context {
  Egl egl;
  EGLDisplay display;
  EGLContext context;

  ~Context() { egl.destroyContext(display, context); }
};

/// What lives in the second context, on its thread.
struct SecondSender::Worker {
  // ModelPass is built on a cache, but the plans drawn here come ready from the frame's thread. It
  // has to be declared before `models`, which refers to it.
  ModelCache unused;
  Tally tally;
  ModelPass models{unused, tally};
  SceneBlock block;
  // Contexts share textures but not framebuffers, so this one stays here and only its two textures
  // are handed over.
  Framebuffer framebuffer;
  std::optional<Texture> colour, depth;
  glm::ivec2 size{0};

  Worker() {
    // The programs are compiled before the first job, as the frame's thread compiles its own.
    const GpuMesh speck({.vertices = {Vertex()}, .indices = {0, 0, 0}}, false, 1);
    Fit({1, 1});
    SetScissor({});
    models.WarmUp(speck.geometry);
    glFinish();
  }

  /// Large enough for pixels up to `corner`.
  void Fit(glm::ivec2 corner) {
    if (colour && glm::all(glm::lessThanEqual(corner, size))) return;
    // Grows along each axis and never shrinks: 800 x 600 and then 600 x 900 makes 800 x 900.
    size = glm::max(corner, size);
    colour.emplace(NewTexture(Unit::Picture, GL_RGBA8, size.x, size.y));
    depth.emplace(NewTexture(Unit::Pattern, GL_DEPTH_COMPONENT24, size.x, size.y));
    // These act on the depth texture, bound last. Without nearest filtering it would be
    // incomplete, and could not be read as plain numbers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *colour, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
  }

  Done Draw(Job& job) {
    // Set when the shadow map has been redrawn, which has to be finished before it is read here.
    WaitFor(job.ready);
    for (const GLuint layout : Geometry::TakeOrphanedLayouts()) glDeleteVertexArrays(1, &layout);
    // The job is drawn at its place in the window, not at the corner, so that the layer's shader
    // finds each pixel at its own coordinates. A viewport from (160, 0) to (1120, 720) needs 1120
    // x 720.
    Fit(glm::ivec2(glm::ceil(job.viewport.max)));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    SetViewport(job.viewport);
    glDepthRangef(job.depthRange.x, job.depthRange.y);
    glDepthMask(GL_TRUE);
    // The colours need no clearing, since the layer's shader discards every pixel whose depth is
    // still 1.
    glClear(GL_DEPTH_BUFFER_BIT);
    block.Set(job.block);
    Bind(Unit::Shadow, job.shadowMap);
    tally.stats = {};
    models.DrawPlanned(job.scenery);
    // With 10 pieces and a `movingFrom` of 7, this draws 7 to 9 and the frame's thread draws 0 to
    // 6.
    models.DrawPieces(std::span(job.moving->pieces).subspan(job.movingFrom));
    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    return {fence, tally.stats.triangles, *colour, *depth};
  }
};

std::unique_ptr<SecondSender> SecondSender::Start() {
  // Has to run on the frame's thread, whose current context is the one to share with.
  const std::optional<Egl> egl = Egl::Find();
  if (!egl) return nullptr;
  const EGLDisplay display = egl->getCurrentDisplay();
  const EGLContext shared = egl->getCurrentContext();
  if (display == EGL_NO_DISPLAY || shared == EGL_NO_CONTEXT) return nullptr;
  const char* extensions = egl->queryString(display, EGL_EXTENSIONS);
  if (!extensions ||
      std::string_view(extensions).find("EGL_KHR_surfaceless_context") == std::string_view::npos)
    return nullptr;
  EGLint configId = 0, count = 0;
  EGLConfig config = nullptr;
  // The second context takes the same configuration as the window's, looked up by its number.
  egl->queryContext(display, shared, EGL_CONFIG_ID, &configId);
  const std::array<EGLint, 3> wanted = {EGL_CONFIG_ID, configId, EGL_NONE};
  if (!egl->chooseConfig(display, wanted.data(), &config, 1, &count) || count != 1) return nullptr;
  const std::array<EGLint, 3> version = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
  const EGLContext context = egl->createContext(display, config, shared, version.data());
  if (context == EGL_NO_CONTEXT) return nullptr;
  return std::unique_ptr<SecondSender>(
      new SecondSender(std::make_unique<Context>(*egl, display, context)));
}

bool SecondSender::AwaitStart() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return state_ != State::Starting; });
  return state_ == State::Running;
}

// The thread runs from the moment `thread_` is built, so whatever it uses has to be built before.
SecondSender::SecondSender(std::unique_ptr<Context> context)
    : context_(std::move(context)),
      layer_(kLayerVertexShader, kLayerFragmentShader),
      thread_(&SecondSender::Run, this) {}

SecondSender::~SecondSender() {
  {
    const std::scoped_lock lock(mutex_);
    // Serve looks for this before it takes a job, so a job under way is finished and a waiting one
    // is dropped.
    if (state_ != State::Failed) state_ = State::Quitting;
  }
  changed_.notify_all();
  thread_.join();
}

void SecondSender::Send(Job job) {
  {
    const std::scoped_lock lock(mutex_);
    job_ = std::move(job);
  }
  changed_.notify_all();
}

int SecondSender::LayUnder(const Rect& viewport, Vec2 depthRange) {
  Done done;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_.has_value(); });
    // Emptied as it is taken, so that the next call waits for its own result.
    done = *std::exchange(done_, std::nullopt);
  }
  WaitFor(done.fence);
  SetViewport(viewport);
  glDepthRangef(depthRange.x, depthRange.y);
  glEnable(GL_DEPTH_TEST);
  // Only what is nearer than this thread's own drawing gets through. At equal depth that drawing
  // stays, as it would if it came later under GL_LEQUAL.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  layer_.Use();
  Bind(Unit::Picture, done.colour);
  Bind(Unit::Pattern, done.depth);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthFunc(GL_LEQUAL);
  Bind(Unit::Pattern, 0);
  // Serve waits for this before the next job, which draws over the same textures or replaces them.
  const GLsync consumed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  {
    const std::scoped_lock lock(mutex_);
    consumed_ = consumed;
  }
  return done.triangles;
}

void SecondSender::Run() {
  pthread_setname_np(pthread_self(), "scenery");
  const Context& context = *context_;
  if (context.egl.makeCurrent(context.display, EGL_NO_SURFACE, EGL_NO_SURFACE, context.context)) {
    Geometry::DrawOnSharingContext();
    try {
      // Lives inside the `try`, so that its graphics objects are deleted while their context is
      // still current, even after an exception.
      Worker worker;
      Serve(worker);
    } catch (const std::exception&) {
      // The frame's thread compiles the same programs, and says what was wrong with them.
    }
    for (const GLuint layout : Geometry::TakeOrphanedLayouts()) glDeleteVertexArrays(1, &layout);
    context.egl.makeCurrent(context.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  {
    const std::scoped_lock lock(mutex_);
    // Set on every way out, after quitting too. If the context or a program could not be had, this
    // is what ends the wait in AwaitStart.
    state_ = State::Failed;
  }
  changed_.notify_all();
  context.egl.releaseThread();
}

void SecondSender::Serve(Worker& worker) {
  {
    const std::scoped_lock lock(mutex_);
    // The destructor may have asked to quit during the warm-up, and that must not be overwritten.
    if (state_ == State::Starting) state_ = State::Running;
  }
  changed_.notify_all();
  for (;;) {
    Job job;
    GLsync consumed = nullptr;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return state_ == State::Quitting || job_.has_value(); });
      if (state_ == State::Quitting) return;
      job = *std::exchange(job_, std::nullopt);
      // LayUnder stored this before the next Send, so it belongs to the picture before this job.
      // It is null for the first.
      consumed = std::exchange(consumed_, nullptr);
    }
    WaitFor(consumed);
    const Done done = worker.Draw(job);
    {
      const std::scoped_lock lock(mutex_);
      done_ = done;
    }
    changed_.notify_all();
  }
}

}  // namespace engine::gl
