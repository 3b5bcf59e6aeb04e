#pragma once
// The headless demo of the opening story, placed in the scene "测试场景-开场白": with 天 the
// current character it plays the story and logs what a watcher sees: each typed line as it appears,
// 天 reaching the centre at full size, the close-up's mask opening and closing, touches on it, and
// the finish action. Scripts tap 跳过 to skip.
//
// Lifecycle: Start begins the story; Update watches it (no references kept across frames but
// Refs). Main thread only.
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zuvo {

class StoryDemo : public engine::Component {
 public:
  static void Describe(engine::FieldList<StoryDemo>&) {}

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> root_;
  std::set<std::u16string> lines_;
  bool centred_ = false;
  bool maskOpen_ = false;
  bool maskClosed_ = false;
  bool shining_ = false;
};

}  // namespace zuvo
