#pragma once
// The read-along link "读古诗" of the poetry screen: shows the screen's current poem on the
// read-along page. When the link is created it names the poem on the page (the screen's
// `poetryTitle`), writes "dynasty author" into `author`, sets the page's type "读古诗", makes the
// playing link "读古诗播放" and enables the page object (which lays the poem out).
//
// Lifecycle: created and destroyed with the link by the poetry screen; holds the page by Ref.
// Without a screen component the poem is the stored one ("当前点击的诗标题"), logged.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace zuvo {

class OnReadingPageMonoCommon;

class OnReadingPoetryPage : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playingPage;  // the page object (inactive in the template)
  engine::Ref<engine::Text> author;             // dynasty and author
  engine::Ref<OnReadingPageMonoCommon> readingCommon;

  static void Describe(engine::FieldList<OnReadingPoetryPage>& f);
  static void Register();

  // Prepares the page for the screen's current poem and enables it.
  void PlayCurrentOne();

 protected:
  void Awake() override;
};

}  // namespace zuvo
