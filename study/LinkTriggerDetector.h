#pragma once
// A link door on the study road (template "跨场景的资源/预制体-路面的门", placed by the road's
// spawner at every "Token" position). When the child's character walks into it, the door tells
// the lesson driver that the next link may start (OnLinkStart, 60), once, and removes itself;
// a tap on the door or on the hint under it sends the character walking towards it. Above it a
// marquee lets pictures (the ancient-to-modern thumbnails) or pinyin letters rise; doors take
// turns by the study scene component's shared `tokenIdx`. Arrows shot into the door stick under
// "回收箭" with a splash, and fall when the character enters.
//
// Lifecycle: Awake makes "回收箭", starts the marquee and subscribes the marquee to
// "FinishCurrentWord", Hide to the scene component's StartLink and Show to its EndLink (a door
// made while a link plays hides at once); OnDestroy drops the three. The marquee runs are tasks
// on the door (they stop when it is hidden); the floating items are children of `maskParent`
// and die with the door. Everything is held by Ref. Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zuvo {

class LinkTriggerDetector : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr std::u16string_view kArrowParent = u"回收箭";
  static constexpr std::u16string_view kMarquee = u"跑马灯效果";
  static constexpr std::u16string_view kSplash = u"水花四溅";
  static constexpr float kArrowParentY = 2.4f;
  static constexpr float kAnimTime = 12;
  static constexpr float kFlyHeight = 20;
  // The arrow's thud: sound group 0, index 29.
  static constexpr int kArrowSoundGroup = 0;
  static constexpr int kArrowSoundIndex = 29;

  // The pinyin tables: items between "-", "*" an empty cell, "/" a row's end, "。" the end.
  static constexpr std::u16string_view shengMu =
      u"b-p-m-f-/-d-t-n-l-/-*-g-k-h-/-*-j-q-x-/-zh-ch-sh-r-/-z-c-s-*-/-*-*-y-w-。";
  static constexpr std::u16string_view yunMu =
      u"a-o-e-*-/-i-u-ü-*-/-ai-ei-ui-*-/-ao-ou-iu-*-/-ie-üe-er-*-/-an-en-in-un-ün-/"
      u"-ang-eng-ing-ong-。";
  static constexpr std::u16string_view zhengTi =
      u"zhi-chi-shi-ri-/-zi-ci-si-*-/-*-yi-wu-yu-/-ye-yue-yuan-*-/-*-yin-yun-ying-。";

  // ---- Authored fields ----
  // The door's glow.
  engine::Ref<engine::SpriteRenderer> triggerLight;
  // The parent of the floating items (a sprite mask's neighbour: pictures show outside it).
  engine::Ref<engine::GameObject> maskParent;
  // The text template of the pinyin items (inactive, a TextMesh).
  engine::Ref<engine::GameObject> textModel;
  // The hint under the door (a tap there walks too).
  engine::Ref<engine::GameObject> bottomTip;

  // ---- Run time ----
  bool _hasTriggered = false;
  bool _isPlayerInside = false;
  engine::Ref<engine::GameObject> _arrowParent;
  engine::Ref<engine::GameObject> _marquee;
  std::deque<engine::Ref<engine::GameObject>> objectPool;
  std::deque<std::shared_ptr<engine::Sprite>> _spriteQueue;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  static void Describe(engine::FieldList<LinkTriggerDetector>& f);
  // The component type and its methods by name ("Show", "Hide", "ShowLight", "OnClickBottomTip").
  static void Register();

  // The items of the three tables in order, without the empty cells and the row ends.
  static std::vector<std::u16string> PinyinItems();

  void Show();
  void Hide();
  // Starts a marquee run (nothing while the door is not active). An empty name renames the door
  // to the current character.
  void MarqueeEffect(std::u16string_view name);
  void ShowLight();
  void CheckTrigger(engine::Collider2D& other);
  void SelfCreatWaterFlower(engine::Collider2D& arrow);
  void OnClickBottomTip();
  // A press on the door's collider: the glow, then the character walks by itself.
  void OnMouseDown() override;

  engine::Task GenerateObjects(float animTime, float flyHeight);
  engine::Task GenerateTokens(float animTime, float flyHeight, std::vector<std::u16string> tokens);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // The shared counter of the study scene component (a door's own without one).
  int& TokenIdx();
  bool Gone() const;

  engine::TaskHandle _marqueeTask;
  engine::Connections _links;
  engine::Connection _nextWord;
  int _ownTokenIdx = 0;
};

}  // namespace zuvo
