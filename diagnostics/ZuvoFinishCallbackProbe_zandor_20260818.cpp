/*
 * Keeps one note per engine about the last failed finish action and hands it out when an error
 * trace fits it. Both NoteFailure overloads write the shared state, overwriting the earlier note,
 * and TryGetFresh reads it without clearing it, so several reports may carry the same note. The
 * failure must be noted before the report is built, or the report finds nothing or an older note.
 */
#include "diagnostics/ZuvoFinishCallbackProbe_zandor_20260818.h"

#include <algorithm>

#include "util/ExceptionText.h"
#include "engine/core/LocalOrScratch.h"

namespace zuvo {

namespace {
// Unscaled time keeps running when the game's time scale is zero, so a paused game does not keep a
// note fresh.
double RealTime() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0;
}
}  // namespace

// Per engine, so a new engine starts with nothing noted.
ZuvoFinishCallbackProbe_zandor_20260818::State& ZuvoFinishCallbackProbe_zandor_20260818::S() {
  return engine::LocalOrScratch<State>();
}

void ZuvoFinishCallbackProbe_zandor_20260818::NoteFailure_zandor_20260818(
    const std::function<void()>& action) {
  try {
    if (!action) {
      State& s = S();
      s.identity = "(null委托)";
      s.targetState = "null";
      s.time = RealTime();
      return;
    }
    Entry entry;
    // The type of the stored callable is all that std::function reveals; for a lambda it is the
    // compiler's own name.
    entry.typeName = ExceptionText::Demangle(action.target_type());
    entry.methodName = "operator()";
    entry.target = Entry::Target::NotEngineObject;
    NoteFailure_zandor_20260818(std::vector<Entry>{entry});
  } catch (...) {
    // A probe never makes a report fail.
  }
}

void ZuvoFinishCallbackProbe_zandor_20260818::NoteFailure_zandor_20260818(
    const std::vector<Entry>& invocationList) {
  try {
    State& s = S();
    if (invocationList.empty()) {
      s.identity = "(null委托)";
      s.targetState = "null";
    } else {
      std::string identity;
      const size_t shown = std::min<size_t>(invocationList.size(), MAX_TARGETS_20260818);
      for (size_t i = 0; i < shown; ++i) {
        if (i > 0) identity += '+';
        identity += Identity_zandor_20260818(invocationList[i]);
      }
      // Marks that more actions followed: five entries read as "A.f+B.g+C.h+…".
      if (invocationList.size() > shown) identity += "+…";
      s.identity = std::move(identity);
      // Only the first entry's target is described, even when several are named.
      s.targetState = TargetState_zandor_20260818(invocationList.front());
    }
    s.time = RealTime();
  } catch (...) {
  }
}

std::string ZuvoFinishCallbackProbe_zandor_20260818::Identity_zandor_20260818(const Entry& entry) {
  return (entry.typeName.empty() ? std::string("?") : entry.typeName) + "." +
         (entry.methodName.empty() ? std::string("?") : entry.methodName);
}

std::string ZuvoFinishCallbackProbe_zandor_20260818::TargetState_zandor_20260818(
    const Entry& entry) {
  switch (entry.target) {
    case Entry::Target::None:
      return "null";
    case Entry::Target::NotEngineObject:
      return std::string(kNotSceneObject);
    case Entry::Target::EngineObject:
      break;
  }
  engine::Object* object = entry.object.Get();
  // An object already marked for destruction counts as destroyed, though the reference still
  // reaches it.
  return object && !object->IsDestroyPending() ? "alive" : "destroyed";
}

std::optional<ZuvoFinishCallbackProbe_zandor_20260818::Fresh>
ZuvoFinishCallbackProbe_zandor_20260818::TryGetFresh_zandor_20260818(
    std::string_view reportedTrace) {
  try {
    const State& s = S();
    // An empty identity means nothing was noted yet; both noting paths store some text, if only
    // "?.?".
    if (s.identity.empty()) return std::nullopt;
    if (RealTime() - s.time > FRESH_SEC_20260818) return std::nullopt;
    if (reportedTrace.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    if (reportedTrace.find(ONDISABLE_MARK_20260818) == std::string_view::npos) return std::nullopt;
    return Fresh{s.identity, s.targetState};
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace zuvo
