#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sound.h"
#include "engine/core/math.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace engine {

struct Voice;

/// Makes the game's sound heard. One exists at a time. Without a sound device it does nothing.
class AudioOutput {
 public:
  enum class Device { Speakers, Loopback };

  explicit AudioOutput(Device device);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  /// Once a frame: catches up with what the scene's sources are playing.
  void Follow();
  void SetPaused(bool paused);

  /// Loopback only: mixes the next `seconds` onto the end of `recording`, in stereo.
  void Record(double seconds, Sound& recording);

 private:
  /// What a channel of a long sound plays from: a few short buffers that take turns.
  struct Stream;
  struct Channel {
    Channel();
    Channel(Channel&&) noexcept;
    ~Channel();

    unsigned source = 0;
    const BakedSound* sound = nullptr;
    std::unique_ptr<Stream> stream;
    float gain = 0;
    /// What distance leaves of `gain`, and where the sound is, in seconds, as of this frame.
    float reach = 1;
    double position = 0;
    bool isFollowed = false;
    /// What OpenAL was last told, so that a frame tells it only what has changed. NaN is untold.
    Vec3 toldPlace{NAN};
    float toldNearDistance = NAN, toldGain = NAN, toldPitch = NAN;
    bool toldLoops = false;
  };
  struct Buffer {
    unsigned name = 0;
    bool isHeardInThisScene = true;
    /// The loudest sample of each block of kBlockSeconds, from 0 to 1.
    std::vector<float> peaks;
  };

  Channel& ChannelFor(const Voice& voice);
  /// OpenAL keeps the samples, so they are read only for it. A long sound has no buffer of its
  /// own, only its peaks, and is streamed.
  unsigned BufferFor(const BakedSound& baked);
  /// Gives a stream's played buffers what follows, and plays it on if a long frame starved it.
  void Refill(Channel& channel);
  void FadeOutStopped();
  /// Turns the whole mix down, at once, before what is about to play could sum past the most that
  /// it may reach, and back up gently once it could not.
  void HoldInPeaks();
  /// What the scenes before this one played goes once it has faded out, unless this one plays it.
  void ForgetEarlierScenes();

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  std::map<const BakedSound*, Buffer> buffers_;
  std::string scene_;
  /// By voice.
  std::map<uint64_t, Channel> channels_;
  float hold_ = 1;
  float toldListenerGain_ = NAN;
};

}  // namespace engine
