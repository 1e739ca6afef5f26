#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/gl/model_pass.h"
#include "engine/render/gl/scene_block.h"

namespace engine::gl {

/// Sends the still scenery of a world's view from a thread and a context of its own, into a
/// picture with its depths, while the frame's own thread sends what moves. A software driver
/// shades vertices on the thread that sends them, so the two halves are shaded side by side. The
/// scenery is then laid under the frame's picture by depth.
class SecondSender {
 public:
  /// What the scenery is drawn with, all of it worked out on the frame's thread.
  struct Job {
    SolidPlan scenery;
    /// Of which the second thread sends the pieces from `movingFrom` on, after the scenery.
    std::shared_ptr<const SolidPlan> moving;
    size_t movingFrom;
    SceneBlock::Values block;
    Rect viewport;
    Vec2 depthRange;
    GLuint shadowMap;
    /// Set when the frame's thread has drawn something that the scenery reads, such as the
    /// shadow map, since the last job.
    GLsync ready = nullptr;
  };

  /// Empty where the driver's context cannot be shared. The second thread compiles its programs
  /// meanwhile.
  static std::unique_ptr<SecondSender> Start();
  /// Whether the second thread is ready to send, once it has compiled its programs.
  bool AwaitStart();
  ~SecondSender();

  void Send(Job job);
  /// Waits for the scenery's pixels, and lays them under those of the framebuffer that is bound,
  /// keeping whichever is nearer; where the two are as near, what the framebuffer has. Returns
  /// the scenery's triangles.
  int LayUnder(const Rect& viewport, Vec2 depthRange);

 private:
  struct Context;
  struct Worker;

  explicit SecondSender(std::unique_ptr<Context> context);
  void Run();
  void Serve(Worker& worker);

  std::unique_ptr<Context> context_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> job_;
  struct Done {
    /// When the scenery's pixels are all there.
    GLsync fence;
    int triangles;
    GLuint colour, depth;
  };
  std::optional<Done> done_;
  /// When the frame's thread has read the last pictures, which the next job draws over.
  GLsync consumed_ = nullptr;
  enum class State { Starting, Running, Failed, Quitting };
  State state_ = State::Starting;
  Program layer_;
  std::thread thread_;
};

}  // namespace engine::gl
