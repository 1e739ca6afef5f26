#include "engine/audio/audio_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"
#include "engine/core/failure.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kLoopbackRate = 44100;
/// What is left of a stopped sound after each frame, and the gain at which it is let go.
constexpr float kFadePerFrame = 0.5f;
constexpr float kInaudible = 0.004f;
/// The sounds' peaks are known to this grain.
constexpr double kBlockSeconds = 1.0 / 60;
/// The most that the mix may reach, -1.3 dBFS. The peaks of different sounds seldom meet: in a
/// battle their mix peaks about this much under their sum. And how fast the mix comes back up once
/// it was held in: a twentieth of the way in each frame.
constexpr float kMixCeiling = 0.86f;
constexpr float kPeaksApart = 1.75f;
constexpr float kRelease = 0.05f;

/// A sound of more than this is streamed: the two pieces of music.
constexpr size_t kStreamedBytes = 1 << 20;
/// What a stream holds ahead, which outlasts a long frame such as a scene's loading.
constexpr int kStreamPieces = 4;
constexpr double kStreamPieceSeconds = 0.5;

size_t BlockSamples(int rate, int channels) {
  return size_t(std::lround(kBlockSeconds * rate)) * size_t(channels);
}

/// Adds the peaks of the blocks of `samples`, which start at a block's start.
void AddBlockPeaks(std::span<const int16_t> samples, size_t block, std::vector<float>& peaks) {
  for (size_t start = 0; start < samples.size(); start += block) {
    const auto end = std::min(start + block, samples.size());
    int loudest = 0;
    for (size_t i = start; i < end; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
    peaks.push_back(float(loudest) / INT16_MAX);
  }
}

bool IsStreamed(const BakedSound& sound) {
  return sound.frames * size_t(sound.channels) * 2 > kStreamedBytes;
}

int FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

/// What OpenAL's clamped inverse distance leaves of a source's gain.
float Reach(const AudioSource& source, Vec3 place) {
  if (!source.spatial) return 1;
  const float distance = glm::length(place);
  return distance <= source.nearDistance ? 1 : source.nearDistance / distance;
}

/// Where a source is for a listener at the origin. OpenAL looks along -z.
Vec3 HeardAt(const AudioSource& source, const Camera* camera) {
  if (!source.spatial || !camera) return Vec3(0);
  return Vec3(camera->ViewMatrix() * Vec4(source.Owner()->Position(), 1)) * Vec3(1, 1, -1);
}

/// A machine without sound is nothing to complain of, but the sound libraries do, at length, and
/// have no common switch for it.
ALCdevice* OpenSpeakersQuietly() {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

}  // namespace

struct AudioOutput::Stream {
  explicit Stream(const BakedSound& sound)
      : reader(sound),
        piece(size_t(std::lround(kStreamPieceSeconds * sound.rate)) * size_t(sound.channels)) {
    alGenBuffers(kStreamPieces, pieces.data());
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  /// Its source has to be gone first, or the pieces queued on it would stay.
  ~Stream() { alDeleteBuffers(kStreamPieces, pieces.data()); }

  SoundReader reader;
  std::array<unsigned, kStreamPieces> pieces{};
  std::vector<int16_t> piece;
  bool loops = false;
  bool isQueued = false;
};

AudioOutput::Channel::Channel() = default;
AudioOutput::Channel::Channel(Channel&&) noexcept = default;
AudioOutput::Channel::~Channel() = default;

AudioOutput::AudioOutput(Device device) {
  const bool isLoopback = device == Device::Loopback;
  device_ = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
  if (!device_) return;

  const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                   ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
  context_ = alcCreateContext(device_, isLoopback ? loopbackFormat : nullptr);
  alcMakeContextCurrent(context_);
}

AudioOutput::~AudioOutput() {
  if (context_) {
    for (const auto& [voice, channel] : channels_) alDeleteSources(1, &channel.source);
    channels_.clear();
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void AudioOutput::Follow() {
  if (!context_) return;
  if (std::exchange(scene_, SceneName()) != SceneName()) {
    for (auto& [sound, buffer] : buffers_) buffer.isHeardInThisScene = false;
  }
  const Camera* camera = Camera::Main().Get();
  for (const Voice& voice : Voices()) {
    if (!voice.source || voice.position < 0) continue;
    const AudioSource& source = *voice.source;
    const bool isNew = !channels_.contains(voice.id);
    Channel& channel = ChannelFor(voice);
    channel.isFollowed = true;
    channel.gain = source.Volume() * source.gain;

    const Vec3 place = HeardAt(source, camera);
    channel.reach = Reach(source, place);
    channel.position = voice.position;
    if (place != std::exchange(channel.toldPlace, place))
      alSource3f(channel.source, AL_POSITION, place.x, place.y, place.z);
    if (source.nearDistance != std::exchange(channel.toldNearDistance, source.nearDistance))
      alSourcef(channel.source, AL_REFERENCE_DISTANCE, source.nearDistance);
    if (channel.gain != std::exchange(channel.toldGain, channel.gain))
      alSourcef(channel.source, AL_GAIN, channel.gain);
    if (source.pitch != std::exchange(channel.toldPitch, source.pitch))
      alSourcef(channel.source, AL_PITCH, source.pitch);
    const bool loops = voice.Loops();
    if (loops != std::exchange(channel.toldLoops, loops) || isNew) {
      // A stream loops by reading on from the start; OpenAL would loop only what is queued.
      if (channel.stream) {
        channel.stream->loops = loops;
      } else {
        alSourcei(channel.source, AL_LOOPING, loops);
      }
    }
    if (channel.stream) Refill(channel);
    if (isNew) alSourcePlay(channel.source);
  }
  FadeOutStopped();
  HoldInPeaks();
  ForgetEarlierScenes();
}

void AudioOutput::HoldInPeaks() {
  // Copies of one sound that began together add up in full; other sounds' peaks seldom meet.
  std::map<std::pair<const BakedSound*, size_t>, float> inStep;
  float loudest = 0, together = 0;
  for (const auto& [voice, channel] : channels_) {
    if (channel.position < 0) continue;
    const std::vector<float>& peaks = buffers_.at(channel.sound).peaks;
    if (peaks.empty()) continue;
    // At the positions of this frame and the next, since OpenAL plays on while the game runs one.
    const auto block = size_t(channel.position / kBlockSeconds);
    float peak = 0;
    for (size_t i = block; i <= block + 2; ++i) {
      if (i < peaks.size() || channel.toldLoops) peak = std::max(peak, peaks[i % peaks.size()]);
    }
    const float heard = channel.gain * channel.reach * peak * kMixGain;
    loudest += heard;
    together = std::max(together, inStep[{channel.sound, block}] += heard);
  }
  const float likeliest = std::max(loudest / kPeaksApart, together);
  const float allowed = likeliest > kMixCeiling ? kMixCeiling / likeliest : 1;
  hold_ = std::min(allowed, hold_ + (1 - hold_) * kRelease);
  const float gain = kMixGain * hold_;
  if (gain != std::exchange(toldListenerGain_, gain)) alListenerf(AL_GAIN, gain);
}

void AudioOutput::SetPaused(bool paused) {
  if (!context_) return;
  paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

void AudioOutput::Record(double seconds, Sound& recording) {
  recording.rate = kLoopbackRate;
  recording.channels = 2;
  const int frames = int(std::lround(seconds * kLoopbackRate));
  // Mixed as floats, since the device would dither whole numbers and silence would not be silent.
  std::vector<float> mix(frames * 2);
  if (context_) alcRenderSamplesSOFT(device_, mix.data(), frames);
  for (float sample : mix)
    recording.samples.push_back(int16_t(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
}

AudioOutput::Channel& AudioOutput::ChannelFor(const Voice& voice) {
  const auto [place, isNew] = channels_.try_emplace(voice.id);
  Channel& channel = place->second;
  if (isNew) {
    alGenSources(1, &channel.source);
    channel.sound = voice.sound;
    const unsigned buffer = BufferFor(*voice.sound);
    // Only a sound that began before this output existed is joined in its middle.
    constexpr double kJustBegun = 0.1;
    const bool joins = voice.position > kJustBegun;
    if (IsStreamed(*voice.sound)) {
      channel.stream = std::make_unique<Stream>(*voice.sound);
      if (joins) {
        const auto frame = size_t(voice.position * voice.sound->rate);
        channel.stream->reader.SeekTo(voice.sound->frames ? frame % voice.sound->frames : 0);
      }
    } else {
      alSourcei(channel.source, AL_BUFFER, ALint(buffer));
      if (joins) alSourcef(channel.source, AL_SEC_OFFSET, float(voice.position));
    }
  }
  return channel;
}

void AudioOutput::Refill(Channel& channel) {
  Stream& stream = *channel.stream;
  std::vector<unsigned> played(stream.pieces.begin(), stream.pieces.end());
  if (std::exchange(stream.isQueued, true)) {
    ALint count = 0;
    alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &count);
    played.resize(size_t(count));
    if (count > 0) alSourceUnqueueBuffers(channel.source, count, played.data());
  }
  for (const unsigned piece : played) {
    const size_t filled = stream.reader.Read(stream.piece, stream.loops);
    // At the end of a sound that does not loop, the pieces left over rest.
    if (filled == 0) break;
    alBufferData(piece, FormatOf(channel.sound->channels), stream.piece.data(), ALsizei(filled * 2),
                 channel.sound->rate);
    alSourceQueueBuffers(channel.source, 1, &piece);
  }
  ALint state = 0, queued = 0;
  alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
  alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
  if (state == AL_STOPPED && queued > 0) alSourcePlay(channel.source);
}

unsigned AudioOutput::BufferFor(const BakedSound& baked) {
  const auto [place, isNew] = buffers_.try_emplace(&baked);
  Buffer& buffer = place->second;
  buffer.isHeardInThisScene = true;
  if (!isNew) return buffer.name;
  const size_t block = BlockSamples(baked.rate, baked.channels);
  if (IsStreamed(baked)) {
    SoundReader reader(baked);
    std::vector<int16_t> piece(block * 256);
    while (const size_t filled = reader.Read(piece, false))
      AddBlockPeaks(std::span(piece).first(filled), block, buffer.peaks);
    return buffer.name;
  }
  alGenBuffers(1, &buffer.name);
  // A file that has gone since its header was read leaves the buffer silent.
  Guarded(typeid(AudioOutput), [&] {
    const Sound sound = ReadSound(baked.name);
    AddBlockPeaks(sound.samples, block, buffer.peaks);
    alBufferData(buffer.name, FormatOf(sound.channels), sound.samples.data(),
                 ALsizei(sound.samples.size() * 2), sound.rate);
  });
  return buffer.name;
}

void AudioOutput::FadeOutStopped() {
  for (auto place = channels_.begin(); place != channels_.end();) {
    Channel& channel = place->second;
    if (std::exchange(channel.isFollowed, false)) {
      ++place;
    } else if (channel.gain > kInaudible) {
      alSourcef(channel.source, AL_GAIN, channel.toldGain = channel.gain *= kFadePerFrame);
      ++place;
    } else {
      alDeleteSources(1, &channel.source);
      place = channels_.erase(place);
    }
  }
}

void AudioOutput::ForgetEarlierScenes() {
  std::erase_if(buffers_, [&](const auto& entry) {
    const auto& [sound, buffer] = entry;
    const bool isInUse =
        buffer.isHeardInThisScene || std::ranges::any_of(channels_, [&](const auto& channel) {
          return channel.second.sound == sound;
        });
    if (!isInUse) alDeleteBuffers(1, &buffer.name);
    return !isInUse;
  });
}

}  // namespace engine
