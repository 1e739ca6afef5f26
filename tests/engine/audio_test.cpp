/*
 * Plays sources in a running scene and checks what a listener would hear of them. Between the
 * first case, which needs no output, and the last, which reads the baked files, the tests share
 * one sequence: RunFrames advances the game, Follow brings a loopback AudioOutput up to date with
 * the sources, and Record appends that much of the mix to a Sound, whose Peak is then judged.
 * Samples pile up until they are cleared or a new Sound is begun, so that choice decides which
 * stretch of time is measured.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_folder.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

// Widening to int lets abs turn -32768 into 32768 without overflow, so a peak can exceed INT16_MAX
// by one. No samples give 0.
int Peak(std::span<const int16_t> samples) {
  int peak = 0;
  for (int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Audio, PlaysInRealTimeAfterItsDelayAndAtItsPitch) {
  const auto source = GameObject::Create("source")->Add<AudioSource>("sound/explosion");
  time::SetScale(0);
  source->pitch = 2;
  source->PlayDelayed(1);
  // At pitch 2 the clip lasts half its length, so the sound ends at 1 + length / 2 seconds: a clip
  // of 2 s is checked at 1.9 s and again at 2.1 s. The time scale of 0 must hold up neither the
  // delay nor the playing.
  support::RunSeconds(1 + source->ClipLength() / 2 - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  support::RunSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->clip = "sound/unheard_of";
  testing::internal::CaptureStderr();
  source->Play();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("unheard_of"));
  EXPECT_EQ(source->ClipLength(), 0);
}

TEST(Audio, IsHeardAtItsVolumeUntilItsObjectIsHidden) {
  AudioOutput output(AudioOutput::Device::Loopback);
  const auto listen = [&] {
    Sound heard;
    for (int frame = 0; frame < 30; ++frame) {
      // Dropping the first 15 frames keeps the passage from the previous volume out of the peak.
      if (frame == 15) heard.samples.clear();
      support::RunFrames();
      output.Follow();
      output.Record(support::kFrameTime, heard);
    }
    return Peak(heard.samples);
  };
  const auto source = GameObject::Create("source")->Add<AudioSource>("sound/plane");
  source->loop = true;
  source->SetVolume(100);
  source->Play();
  const int full = listen();
  EXPECT_GT(full, 5000);
  source->SetVolume(0.1f);
  // Volume 100 must act as 1: with a full peak of 6000 this accepts 300 to 900, where a volume
  // taken at its word would leave about 6.
  EXPECT_NEAR(listen(), full / 10, full / 20);
  source->Owner()->SetActive(false);
  EXPECT_EQ(listen(), 0);
}

// A grenade among the dead can set off many of the same sound at once, each baked with room for
// the mix's gain but not for a crowd.
TEST(Audio, ACrowdOfLoudSoundsPeaksUnderOneDecibelBelowFullScale) {
  AudioOutput output(AudioOutput::Device::Loopback);
  const auto peakOf = [&](int count) {
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < count; ++i) {
      sources.push_back(GameObject::Create("source")->Add<AudioSource>("sound/explosion"));
      sources.back()->Play();
    }
    Sound heard;
    for (int frame = 0; frame < 40; ++frame) {
      support::RunFrames();
      output.Follow();
      output.Record(support::kFrameTime, heard);
    }
    // Recording goes on while the hidden sources fade, so their ending counts towards the peak and
    // the next call begins without them.
    for (const auto& source : sources) source->Owner()->SetActive(false);
    for (int frame = 0; frame < 60; ++frame) {
      support::RunFrames();
      output.Follow();
      output.Record(support::kFrameTime, heard);
    }
    return float(Peak(heard.samples)) / INT16_MAX;
  };
  // Unheld, eight in step would peak far past full scale.
  const float alone = peakOf(1);
  EXPECT_GT(alone, 0.4f);
  const float crowd = peakOf(8);
  // One decibel below full scale is 10^(-1/20), about 0.891 of it.
  EXPECT_LT(crowd, 0.89f);
  EXPECT_GT(crowd, alone);
}

TEST(Audio, ASoundOfAnEarlierSceneIsHeardAgainWhenAnotherSceneReplaysIt) {
  AudioOutput output(AudioOutput::Device::Loopback);
  const auto peakOver = [&](int frames) {
    Sound heard;
    for (int frame = 0; frame < frames; ++frame) {
      support::RunFrames();
      output.Follow();
      output.Record(support::kFrameTime, heard);
    }
    return Peak(heard.samples);
  };
  RegisterScene("Quiet", [] {});
  RegisterScene("Loud", [] {
    const auto source = GameObject::Create("source")->Add<AudioSource>("sound/plane");
    source->loop = true;
    source->playOnEnable = true;
  });
  LoadScene("Loud");
  EXPECT_GT(peakOver(10), 5000);
  LoadScene("Quiet");
  // Called for its frames alone: the fading tail goes into a Sound that is dropped, so the next
  // ten frames can be held to exactly 0.
  peakOver(30);
  // Faded out, and so let go.
  EXPECT_EQ(peakOver(10), 0);
  LoadScene("Loud");
  EXPECT_GT(peakOver(10), 5000);
}

TEST(Audio, ASoundWhoseFileGoesOnceItHasBegunIsNamedAndSilent) {
  const platform::TemporaryFolder folder;
  SetAssetFolder(folder.Path());
  WriteWav({44100, 1, std::vector<int16_t>(44100, 9000)}, folder.Path() / "tone.wav");
  AudioOutput output(AudioOutput::Device::Loopback);
  const auto source = GameObject::Create("source")->Add<AudioSource>("tone");
  source->Play();
  std::filesystem::remove(folder.Path() / "tone.wav");

  Sound heard;
  support::RunFrames();
  // Play came while the file was still there, and the capture starts after the frame has run, so
  // the message has to come from Follow.
  testing::internal::CaptureStderr();
  output.Follow();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("\"tone\""));
  output.Record(support::kFrameTime, heard);
  EXPECT_EQ(Peak(heard.samples), 0);
}

/// Music is too long to hold whole, so it is read a moment ahead: joined near its end, it plays
/// that out and loops round, and a frame longer than the moment read ahead only holds it up.
TEST(Audio, ALongSoundIsReadAheadThroughItsLoopAndPastALongFrame) {
  const platform::TemporaryFolder folder;
  SetAssetFolder(folder.Path());
  constexpr int kRate = 44100;
  // Twelve seconds of a square wave, the last half second of it silent.
  std::vector<int16_t> samples(12 * kRate);
  for (size_t i = 0; i < samples.size() - kRate / 2; ++i) samples[i] = i / 50 % 2 ? 9000 : -9000;
  WriteWav({kRate, 1, samples}, folder.Path() / "tune.wav");
  const auto source = GameObject::Create("source")->Add<AudioSource>("tune");
  source->loop = true;
  source->Play();
  support::RunSeconds(11.6f);

  AudioOutput output(AudioOutput::Device::Loopback);
  Sound heard;
  const auto listen = [&](float seconds) {
    heard.samples.clear();
    for (float time = 0; time < seconds; time += support::kFrameTime) {
      support::RunFrames();
      output.Follow();
      output.Record(support::kFrameTime, heard);
    }
  };
  // Stereo, so two samples a frame.
  const auto peakBetween = [&](float from, float to) {
    return Peak(std::span(heard.samples)
                    .subspan(size_t(from * 2 * kRate), size_t((to - from) * 2 * kRate)));
  };
  // The output joins at 11.6 s, inside the silent half second: 0.4 s of silence remain, then the
  // loop brings the tone back. Hence 0 to 0.3 s must be silent and 0.5 to 1.1 s loud.
  listen(1.2f);
  EXPECT_EQ(peakBetween(0, 0.3f), 0);
  EXPECT_GT(peakBetween(0.5f, 1.1f), 5000);

  heard.samples.clear();
  support::RunFrames();
  output.Follow();
  // Three seconds asked for at once stand for the long frame. Its first half must sound, and so
  // must the ordinary frames that follow.
  output.Record(3, heard);
  EXPECT_GT(peakBetween(0, 1.5f), 5000);
  listen(1);
  EXPECT_GT(peakBetween(0.2f, 0.9f), 5000);
}

TEST(Audio, NoBakedSoundIsSilentClipsOrClicksAtItsEnds) {
  for (const auto& file :
       std::filesystem::directory_iterator(platform::ProgramFolder() / "assets/sound")) {
    if (file.path().extension() != ".wav") continue;
    const Sound sound = ReadSound("sound/" + file.path().stem().string());
    const auto& samples = sound.samples;
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(3000), testing::Lt(INT16_MAX))) << file;

    // From its end back to its start is no bigger a step than those on either side.
    const size_t stride = sound.channels;
    // The floor of 50 allows a small step where the ends are nearly flat. Moving by whole frames
    // compares the first channel alone, 200 steps at each end in mono and 100 in stereo, and needs
    // a sound of at least 200 samples and one frame more.
    int usual = 50;
    for (size_t i = 0; i < 200; i += stride) {
      const size_t back = samples.size() - stride - i;
      usual = std::max({usual, std::abs(samples[i + stride] - samples[i]),
                        std::abs(samples[back] - samples[back - stride])});
    }
    EXPECT_LE(std::abs(samples[samples.size() - stride] - samples[0]), usual) << file;
  }
}

}  // namespace
}  // namespace engine
