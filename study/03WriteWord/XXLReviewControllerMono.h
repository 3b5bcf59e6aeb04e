#pragma once
// The batch writing review ("03消消乐批量查看"): the writing match played for each character of
// `DashboardMono::xxlRemaningWords` in turn, on the scene object "总控" beside the study-scene
// component (which fits the background and the link canvas there and starts no lesson). The
// character library's writing action sets the playing link "点击进入的消消乐批量复习", puts the
// picked characters into `xxlRemaningWords` and loads the scene.
//
// Each character is a fresh copy of `xxlPrefab` under `parent` (a place on the link canvas); the
// match's own steps (FlowLineGameWriting: countdown, replay, end) drop the character from the
// front of the list and call `CreateXXL` again, and load the previous scene after the last one.
// Nothing is reported to the lesson driver. The object's name doubles as state: a match renames it
// to its character when it wakes, so "下一个" skips only once a match is up.
//
// Bad input leaves the child somewhere: an empty list at the start, a missing template or place:
// logged, the previous scene (or the home page, see HZuvo::LoadPreviousSceneOrHome); a
// character without fruit layout (none in the pack): logged "没有水果配置", skipped.
//
// Lifetime: the component lives with the scene; the matches are its `parent`'s children, removed
// by the writing controller. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo {

class XXLReviewControllerMono : public engine::Component {
 public:
  static constexpr std::u16string_view kLinkName = u"点击进入的消消乐批量复习";

  // ---- set on the scene ----
  // Where each match is made.
  engine::Ref<engine::GameObject> parent;
  // The writing match's template (root component GameWritingXiaoXiaoLeMonoNew).
  std::u16string xxlPrefab;

  // ---- kept by the code ----
  // The review's characters, read once at the first update.
  std::u16string _allWords;

  static void Describe(engine::FieldList<XXLReviewControllerMono>& f);
  static void RegisterMethods();
  // The review controller on the driver's study-scene object; null outside the review.
  static XXLReviewControllerMono* OnStudyScene();

  // Starts the match of the first character of `xxlRemaningWords`, or skips it (no fruit layout),
  // or leaves the review (an empty list).
  void CreateXXL();
  // "下一个": once a match is up, ends it at once (no countdown) and goes on.
  void OnClickNext();
  // "上一个": nothing.
  void OnClickPrevious();

  // The match made last (its root; null once removed).
  engine::GameObject* CurrentMatch() const { return _match.Get(); }

 protected:
  void Update() override;

 private:
  bool _started = false;
  engine::Ref<engine::GameObject> _match;
};

}  // namespace zuvo
