// Every map's row of values. What a map does besides is in maps.cpp.

#include "mission/cutscenes/maps.h"

namespace game {

// clang-format off
IntroOutroMap1::IntroOutroMap1() : ThreeShotCutscene({
    .intro = {.length = 10, .from = {0, 0, -71}, .to = {0, 0, -1},
              .steps = {{3, &IntroOutroMap1::OffCamera}, {5, &IntroOutroMap1::OffCamera2},
                        {10, &IntroOutroMap1::OffCamera3}},
              .heroActs = false, .singleDraw = true},
    .outro = {.length = 3, .to = {0, 0, 60}, .travel = 7, .delay = 3.5,
              .soundStarts = 3.5, .soundStops = 11.5, .singleDraw = true}}) {}

IntroOutroMap2::IntroOutroMap2() : ThreeShotCutscene({
    .intro = {.length = 11, .from = {0, 0.22, -92}, .to = {0, 0.22, 6.5}, .travel = 9,
              .steps = {{4, &IntroOutroMap2::OffCamera}, {8, &IntroOutroMap2::OffCamera2},
                        {11, &IntroOutroMap2::OffCamera3}}},
    .outro = {.length = 10, .to = {0, 0.22, 60}, .travel = 7, .delay = 3.5,
              .soundStarts = 3.5, .soundStops = 10.5}}) {}

// The two steps at 3 seconds make one cut between the cameras. At 7 the train arrives, its sound
// stops, and the hero and the second camera go.
IntroOutroMap3::IntroOutroMap3() : Cutscene({
    .intro = {.length = 9, .from = {0, 0.17, -92}, .to = {0, 0.17, 6.5}, .travel = 7, .soundStops = 7,
              .steps = {{3, &IntroOutroMap3::OffCameraIntro1}, {3, &IntroOutroMap3::OnCameraIntro2},
                        {7, &IntroOutroMap3::OffCameraIntro2}}},
    .outro = {.length = 3.5, .to = {0, 0.17, 70}, .travel = 8, .delay = 0.3,
              .soundStarts = 0.3, .soundStops = 9}}) {}

// The outro's length is over at 4 while the train still rolls: 2.5 + 7 is 9.5, where its sound
// stops, and the camera goes off at 10.
IntroOutroMap4::IntroOutroMap4() : BreakdownCutscene({
    .intro = {.length = 8, .from = {0, 0.17, -92}, .to = {0, 0.17, 9}, .travel = 7, .soundStops = 7,
              .steps = {{4, &BreakdownCutscene::SmokeOn}, {8, &Cutscene::OffCameraIntro}}},
    .outro = {.length = 4, .to = {0, 0.17, 60}, .travel = 7, .delay = 2.5,
              .soundStarts = 2.5, .soundStops = 9.5, .cameraOff = 10}}) {}

// Skipping leaves the sound on until its queued stop at 9 seconds. The outro camera goes off at
// 10, before the train comes to rest at 2.5 + 9 = 11.5.
IntroOutroMap5::IntroOutroMap5() : Cutscene({
    .intro = {.length = 10, .from = {0, 0, -92}, .to = {0, 0.1276292, 11.5}, .travel = 9,
              .steps = {{10, &Cutscene::OffCameraIntro}}, .skipStopsSound = false},
    .outro = {.length = 6, .to = {0, 0.1276485, 80}, .travel = 9, .delay = 2.5,
              .soundStarts = 2.5, .soundStops = 11.5, .cameraOff = 10}}) {}

// Smoke starts at 2 seconds, 7 before the train stands. In the outro, sound and camera end at 7, a
// tenth before the movement does.
IntroOutroMap6::IntroOutroMap6() : BreakdownCutscene({
    .intro = {.length = 10, .from = {0, 0, -92}, .to = {0, 0, 17}, .travel = 9,
              .steps = {{2, &BreakdownCutscene::SmokeOn}, {10, &Cutscene::OffCameraIntro}}},
    .outro = {.length = 3, .to = {0, 0.1237927, 120}, .travel = 7, .delay = 0.1,
              .soundStarts = 0, .soundStops = 7, .cameraOff = 7}}) {}

// Smoke starts at 5 seconds, while the train still has 4 to roll.
IntroOutroMap7::IntroOutroMap7() : BreakdownCutscene({
    .intro = {.length = 10, .from = {0, 0.17, -60}, .to = {0, 0.17, 0}, .travel = 9,
              .steps = {{5, &BreakdownCutscene::SmokeOn}, {10, &Cutscene::OffCameraIntro}}},
    .outro = {.length = 4, .to = {0, 0.17, 60}, .travel = 7, .delay = 0.1,
              .soundStarts = 0, .soundStops = 7, .cameraOff = 7}}) {}

// The default soundStops of 9 ends the sound a second before the train stands at 10. The hero is
// shown but does not play "Intro".
IntroOutroMap8::IntroOutroMap8() : LoadingCutscene({
    .intro = {.length = 10, .from = {0, -0.83, -60}, .to = {0, -0.83, 0}, .travel = 10,
              .steps = {{10, &Cutscene::OffCameraIntro}}, .heroActs = false},
    .outro = {.length = 9, .to = {0, -0.83, 80}, .travel = 10, .delay = 0,
              .soundStarts = 0, .soundStops = 10, .cameraOff = 11}}) {}

// The intro may draw an empty sound and stay silent, while the outro draws among the set ones. The
// outro camera goes off at 12, though the train moves until 16.17.
IntroOutroMap9::IntroOutroMap9() : LoadingCutscene({
    .intro = {.length = 10, .from = {0, 0.17, -60}, .to = {0, 0.17, 0}, .travel = 9,
              .steps = {{10, &Cutscene::OffCameraIntro}}, .singleDraw = true},
    .outro = {.length = 5, .to = {0, 0.17, 120}, .travel = 16, .delay = 0.17,
              .soundStarts = 0, .soundStops = 16, .cameraOff = 12}}) {}

// Without a cameraOff no call is queued to turn the outro camera off, so it stays on past the
// train's stop at 13.
IntroOutroMap10::IntroOutroMap10() : BreakdownCutscene({
    .intro = {.length = 10, .from = {0, 0.17, -60}, .to = {0, 0.17, 0}, .travel = 9,
              .steps = {{5, &BreakdownCutscene::SmokeOn}, {10, &Cutscene::OffCameraIntro}}},
    .outro = {.length = 8, .to = {0, 0.17, 80}, .travel = 13, .delay = 0,
              .soundStarts = 0, .soundStops = 13}}) {}
// clang-format on

}  // namespace game
