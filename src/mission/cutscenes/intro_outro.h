#pragma once

namespace game {

/// A map's two cutscenes. The mission controller decides when they run and waits them out.
class IIntroOutro {
 public:
  /// Each starts its cutscene and returns its length in seconds.
  virtual float Intro() = 0;
  virtual float Outro() = 0;
  /// Cuts the running one short.
  virtual void Skip() = 0;

 protected:
  ~IIntroOutro() = default;
};

}  // namespace game
