#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"

namespace engine {

/// Plays baked sounds, named like "sound/coins". Sound runs in real time, whatever the time scale,
/// and stops when the source is disabled or hidden. A source without a clip is silent.
class AudioSource : public Component {
 public:
  std::string clip;
  /// How loud this sound is in the mix. The scene sets it; the volume is the rules' to set.
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  /// Heard from where its object is, as the main camera sees it: at full strength within
  /// `nearDistance`.
  bool spatial = false;
  float nearDistance = 8;

  AudioSource() = default;
  explicit AudioSource(std::string clip) : clip(std::move(clip)) {}

  float Volume() const { return volume_; }
  /// Clamped to 0 to 1.
  void SetVolume(float volume) { volume_ = Clamp01(volume); }

  /// Starts the clip over. What it cuts off fades out quickly, so nothing clicks.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Sounds on top of whatever the source is playing.
  void PlayOneShot(std::string_view sound);
  void Stop();

  /// The same with or without a sound device.
  bool IsPlaying() const;
  float ClipLength() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float volume_ = 1;
};

}  // namespace engine
