/*
 * Checks what is remembered about a failed finish callback and when a crash report may use it.
 * NoteFailure reduces a list of entries, or a std::function, to an identity text and the state of
 * its first target, replacing the note before. TryGetFresh returns that note only within 30
 * seconds and only for a trace that passes through DialogueBox.OnDisable.
 */
#include "diagnostics/ZuvoFinishCallbackProbe_zandor_20260818.h"

#include "tests/core/FacadeFixture.h"

using Probe = zuvo::ZuvoFinishCallbackProbe_zandor_20260818;

namespace {

class FinishProbeTest : public zuvotest::FacadeTest {};

struct Screen : engine::Component {};

TEST_F(FinishProbeTest, NamesTheFirstThreeEntriesAndTheFirstTarget) {
  Screen* alive = engine::GameObject::Create(u"屏")->AddComponent<Screen>();
  Screen* gone = engine::GameObject::Create(u"没了")->AddComponent<Screen>();
  std::vector<Probe::Entry> list;
  list.push_back(
      {"Screen", "OnClose", Probe::Entry::Target::EngineObject, engine::Ref<engine::Object>(gone)});
  list.push_back(
      {"Screen", "Save", Probe::Entry::Target::EngineObject, engine::Ref<engine::Object>(alive)});
  list.push_back({"", "", Probe::Entry::Target::None, {}});
  list.push_back({"Audio", "Stop", Probe::Entry::Target::NotEngineObject, {}});
  list.push_back({"Audio", "Play", Probe::Entry::Target::NotEngineObject, {}});
  // The list holds a Ref taken while the object was alive, so the probe can still tell that it is
  // gone. From here on the raw pointer must not be used.
  engine::DestroyImmediate(gone->gameObject());
  Probe::NoteFailure_zandor_20260818(list);
  auto fresh = Probe::TryGetFresh_zandor_20260818("Screen.Update\nDialogueBox.OnDisable on \"框\"");
  ASSERT_TRUE(fresh.has_value());
  // Five entries give three names and one "…" for the other two. The third has neither type nor
  // method, hence "?.?".
  EXPECT_EQ(fresh->identity, "Screen.OnClose+Screen.Save+?.?+…");
  // Only the first entry decides the state, although the second target is alive.
  EXPECT_EQ(fresh->targetState, "destroyed");
  EXPECT_EQ(Probe::TargetState_zandor_20260818(list[1]), "alive");
  EXPECT_EQ(Probe::TargetState_zandor_20260818(list[2]), "null");
  EXPECT_EQ(Probe::TargetState_zandor_20260818(list[3]), "非场景对象");
}

TEST_F(FinishProbeTest, FreshOnlyFor30SecondsAndThroughTheDisableHandler) {
  EXPECT_FALSE(Probe::TryGetFresh_zandor_20260818("DialogueBox.OnDisable").has_value())
      << "nothing noted";
  // An empty function is still noted, with an identity of its own, so it differs from having no
  // note.
  Probe::NoteFailure_zandor_20260818(std::function<void()>());
  auto none = Probe::TryGetFresh_zandor_20260818("DialogueBox.OnDisable on \"x\"");
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->identity, "(null委托)");
  EXPECT_EQ(none->targetState, "null");
  Probe::NoteFailure_zandor_20260818(std::function<void()>([] {}));
  StepSeconds(10);
  EXPECT_FALSE(Probe::TryGetFresh_zandor_20260818("Screen.Update on \"x\"").has_value())
      << "a trace that does not pass through the disable handler";
  auto lambda = Probe::TryGetFresh_zandor_20260818("DialogueBox.OnDisable");
  ASSERT_TRUE(lambda.has_value());
  // A lambda is named after its closure type's call operator; the closure is not an engine object,
  // which decides the target state below.
  EXPECT_TRUE(lambda->identity.ends_with(".operator()")) << lambda->identity;
  EXPECT_EQ(lambda->targetState, "非场景对象");
  // The age counts from the second note: 10 + 21 = 31 seconds.
  StepSeconds(21);
  EXPECT_FALSE(Probe::TryGetFresh_zandor_20260818("DialogueBox.OnDisable").has_value())
      << "31 s later";
}

}  // namespace
