#pragma once

#include "mission/cutscenes/cutscene.h"

namespace game {

class MoveObjectToPosition;
class TunelExplosion;

/// An intro in three shots. A camera that is cut away from is disabled.
class ThreeShotCutscene : public Cutscene {
 public:
  void OffCamera() { Cut(cameraIntro, cameraIntro2); }
  void OffCamera2() { Cut(cameraIntro2, cameraIntro3); }
  virtual void OffCamera3() { Cut(cameraIntro3, {}); }

 protected:
  using Cutscene::Cutscene;
  virtual void Cut(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to);
};

/// The blocked tunnel. The train has an Animator with the states "Intro" and "Empty".
class IntroOutroMap1 : public ThreeShotCutscene {
 public:
  /// Here the outro is the tunnel's explosion, and its flag has a name of its own.
  engine::Ref<TunelExplosion> outro;
  bool& outrob = outro_;

  IntroOutroMap1();
  void OffCamera3() override;

 private:
  void Cut(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to) override;
  void StageIntro() override;
  void StageOutro() override;
  void StageSkippedIntro() override;
};

/// The swing bridge. The hero stays as the scene built him, and stays on after the intro.
class IntroOutroMap2 : public ThreeShotCutscene {
 public:
  engine::Ref<engine::GameObject> bridge, bridge2;

  IntroOutroMap2();
  void OnCreate() override {}

 private:
  void StageOutro() override;
};

/// The village halt, in two shots.
class IntroOutroMap3 : public Cutscene {
 public:
  /// The first of its two intro cameras.
  engine::Ref<engine::GameObject>& cameraIntro1 = cameraIntro;

  IntroOutroMap3();

  void OffCameraIntro1() { Show(cameraIntro1, false); }
  void OnCameraIntro2() { Show(cameraIntro2, true); }
  void OffCameraIntro2();
};

/// The wagon that has to be hauled off the line.
class IntroOutroMap5 : public Cutscene {
 public:
  engine::Ref<engine::GameObject> wagon;
  engine::Ref<engine::Animator> anim;
  engine::Ref<MoveObjectToPosition> moveObjectToPositionOutro;

  IntroOutroMap5();

 private:
  void StageIntro() override;
  void StageOutro() override;
};

/// The engine breaks down in a cloud of smoke, which clears when it is mended.
class BreakdownCutscene : public Cutscene {
 public:
  /// Carries the particle systems.
  engine::Ref<engine::GameObject> smoke;

  void SmokeOn() { Show(smoke, true); }

 protected:
  using Cutscene::Cutscene;

 private:
  void StageOutro() override;
  void StageSkippedIntro() override { SmokeOn(); }
};

class IntroOutroMap4 : public BreakdownCutscene {
 public:
  IntroOutroMap4();
};

class IntroOutroMap6 : public BreakdownCutscene {
 public:
  IntroOutroMap6();
};

class IntroOutroMap7 : public BreakdownCutscene {
 public:
  IntroOutroMap7();
};

class IntroOutroMap10 : public BreakdownCutscene {
 public:
  IntroOutroMap10();
};

/// A load lies by the track when the train comes, and is aboard when it leaves.
class LoadingCutscene : public Cutscene {
 protected:
  using Cutscene::Cutscene;
  virtual void ShowLoad(bool isAboard) = 0;

 private:
  void StageIntro() override { ShowLoad(false); }
  void StageOutro() override { ShowLoad(true); }
};

class IntroOutroMap8 : public LoadingCutscene {
 public:
  engine::Ref<engine::GameObject> CratesOnGround, CratesOnTrain;

  IntroOutroMap8();

 private:
  void ShowLoad(bool isAboard) override;
};

class IntroOutroMap9 : public LoadingCutscene {
 public:
  engine::Ref<engine::GameObject> BalesOnGround, BalesOnTrain;

  IntroOutroMap9();

 private:
  void ShowLoad(bool isAboard) override;
};

}  // namespace game
