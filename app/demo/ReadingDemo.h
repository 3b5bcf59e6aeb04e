#pragma once
// The headless demo of radicals and levelled reading, placed in the scene "测试场景-儿歌": it logs
// what the radical queries give for 你 (radical, look-alike group, picture index, the yellow
// blackboard's narration and playlist and how many of its clips exist), shows the radical's
// picture as a badge, then at 0.5 s ends a lesson of 天地人: the rhyme chosen for it opens on
// the read-along page and is read through; 1 s and 3 s into the reading it logs the line being
// read.
//
// Lifecycle: Start starts the task on its own object, so it ends with the scene. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace zuvo {

class ReadingDemo : public engine::Component {
 public:
  static constexpr double kLessonEndsAt = 0.5;
  static constexpr double kFirstLook = 1.0;
  static constexpr double kSecondLook = 3.0;

  static void Describe(engine::FieldList<ReadingDemo>&) {}

 protected:
  void Start() override;

 private:
  engine::Task Run();
  void ShowBadge(std::u16string_view spriteIndex, std::u16string_view name);
};

}  // namespace zuvo
