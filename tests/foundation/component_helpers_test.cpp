/*
 * Checks helpers that sit on top of the engine: a singleton component that outlives scene loads,
 * calls rescheduled by name or by member pointer, and templates spawned at a given place. Ledger
 * serves as the component throughout, and its entries count the calls that got through. Instance
 * makes a ledger when there is none, until NotifyQuit, after which it hands back nothing.
 */
#include <gmock/gmock.h>

#include "engine/frame.h"
#include "foundation/component_extensions.h"
#include "foundation/persistent_singleton.h"
#include "tests/support/frames.h"

namespace game {
namespace {

using engine::GameObject;

struct Ledger : PersistentSingleton<Ledger> {
  int entries = 0;

  void Enter() { ++entries; }
};

TEST(PersistentSingleton, IsMadeOnceOutlivesScenesAndIsGoneOnQuit) {
  const auto ledger = Ledger::Instance();
  EXPECT_EQ(ledger->Owner()->name, "Ledger");
  engine::RegisterScene("Empty", [] {});
  engine::LoadScene("Empty");
  support::RunFrames();
  EXPECT_TRUE(ledger);
  EXPECT_EQ(Ledger::Instance(), ledger);

  engine::NotifyQuit();
  EXPECT_FALSE(Ledger::Instance());
}

TEST(PersistentSingleton, ARivalIsDestroyedAndTheFirstFoundAgain) {
  const auto first = GameObject::Create("first")->Add<Ledger>();
  const auto rival = GameObject::Create("rival")->Add<Ledger>();
  // Set is what lays claim: the first to call it stays, and the second is destroyed by the end of
  // the frame.
  first->Set(first);
  rival->Set(rival);
  support::RunFrames();
  EXPECT_FALSE(rival);
  EXPECT_EQ(Ledger::Instance(), first);
}

TEST(ComponentExtensions, ANameAndAMemberPointerMeanTheSameCall) {
  const auto ledger = Ledger::Instance();
  // Ties the text to the method, so that both forms address the same scheduled calls.
  ComponentExtensions::NameMethod(typeid(Ledger), "Enter", engine::Task(&Ledger::Enter));
  ComponentExtensions::ReinvokeRepeating(*ledger, &Ledger::Enter, 0.1f, 0.1f);
  // Replaces the repeating call made through the pointer, leaving a single one at 0.5 seconds.
  // Were the two forms kept apart, the repeats from 0.1 on would push the count well above 1.
  ComponentExtensions::Reinvoke(*ledger, "Enter", 0.5f);
  support::RunSeconds(1);
  EXPECT_EQ(ledger->entries, 1);
  // No method was tied to this name, so the call throws instead of doing nothing.
  EXPECT_THROW(ComponentExtensions::RestartRoutine(*ledger, "Audit"), std::invalid_argument);
}

TEST(CreationHelper, ALocalCopyIsPlacedUnderItsParent) {
  engine::RegisterTemplate("Props/Ledger",
                           [] { return GameObject::Create("copy")->Add<Ledger>()->Owner(); });
  const auto desk = GameObject::Create("desk", {}, {1, 0, 0});
  // The position is relative to the desk at x 1, which gives (1, 2, 0) in the world.
  const auto copy = CreationHelper::SpawnLocal<Ledger>("Props/Ledger", desk, {0, 2, 0});
  EXPECT_EQ(copy->Owner()->Position(), engine::Vec3(1, 2, 0));
  EXPECT_EQ(CreationHelper::Spawn<Ledger>("Props/Ledger", {0, 0, 3})->Owner()->Position().z, 3);
}

}  // namespace
}  // namespace game
