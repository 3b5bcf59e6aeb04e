#pragma once
// The pick-and-drag poem game, the poetry screen's link "摆一摆": a poem's picture page with
// pictures of characters in their ancient form that the child drags.
//
// FlowLinePlaygroundOnDragAndDrop is the game's controller: an engine-local singleton made on first
// use, holding by Ref the page controller of the open link (`myMono`, replaced by the next opening)
// and the one picture being dragged (`draggedPicture`: at most one at a time; a destroyed picture
// no longer counts). OnCall(OnChangingCenter) runs the exchange.
//
// FlowLinePlaygroundOnPoetryElement, on the template's root, opens (Awake) the page of the poetry
// screen's `poetryTitle` (without the screen: the stored clicked poem): the first page of `viewBg`
// named so is activated with `zuvoLogo`; none logs "[Poetry] 摆一摆环节未找到对应诗词页面: <title>".
// The playing link becomes "摆一摆". PlayPoetryLine(i) plays clip i of the shown poem (0 the title,
// then one a segment, loaded on first use) and returns its length (0 when there is none).
//
// OnPlayingPageMono, one per poem page (named by title): an audio source on the narration group,
// a box collider over its rectangle, z -10, scaled down (never up) to show whole; when enabled its
// title plate shows "title　dynasty author" and slides down 160 (tween id "显示画中有诗").
//
// OnPoetryBgElement, a draggable picture (tag "OracleWord"), polls the mouse or the first touch
// each frame through the main camera: a press inside a free picture picks it (a finger sliding
// onto a free picture too), a held pointer moves it keeping the grab offset, a release drops it
// (OnEndDrag). While dragged the modern character (`changeToJin`) sits left of it. A pick of an
// animated picture (animator, icon and sound) toggles its animation and sound and switches the
// icon. A drop within 2 world units of its own line (`currentLine`, named by the clip number)
// bounces the line, reads it and adds "开始摆一摆:<name>" to the operation log.
//
// DetectingTriggerArea, a spot named by the character it expects: a picture entering its trigger
// is dropped at once; the right one snaps onto the spot (collider off, spot hidden), its line
// (`currentPoetryLine`, named by the clip number) is read and every occurrence of the character
// in it turns red; a wrong one goes back to its start.
//
// OnExchangeArea: while a picture is dragged, its first child's particles emit from 100 (pointer
// 2 world units away) to 200 (at the centre), 5 once the pointer leaves; within 0.8 the picture is
// exchanged (ChooseNewAndReplace, logged "置换开始"): it shrinks, a copy (same name) replaces it
// under the shown page and jumps to the page's centre. A copy carrying a text is set to scale 1; a
// textless one keeps its scale.
//
// Lifecycle: everything is held by Ref and every tween has its object as target, so a link
// destroyed mid-drag or mid-exchange leaves nothing behind. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider2D;
class CircleCollider2D;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLinePlaygroundOnPoetryElement;
class OnPoetryBgElement;

enum class EnumSceneDragAndDrop { OnChangingCenter = 0 };

class FlowLinePlaygroundOnDragAndDrop {
 public:
  static FlowLinePlaygroundOnDragAndDrop& Instance();

  engine::Ref<FlowLinePlaygroundOnPoetryElement> myMono;
  engine::Ref<OnPoetryBgElement> draggedPicture;

  // OnChangingCenter: the exchange of the dragged picture; without a page controller, a warning.
  void OnCall(EnumSceneDragAndDrop e);

  // The pointer (mouse, or the first touch) in world units through the main camera; false
  // without a camera.
  static bool PointerWorld(engine::Vec2& out);
};

class OnPlayingPageMono : public engine::Component {
 public:
  static constexpr std::u16string_view kTitleTweenId = u"显示画中有诗";
  static constexpr float kTitleDrop = 160;
  static constexpr float kTitleDelay = 0.15f;
  static constexpr float kTitleSeconds = 0.7f;

  engine::Ref<engine::GameObject> titleGO;  // the title plate with a child text

  static void Describe(engine::FieldList<OnPlayingPageMono>& f);
  engine::AudioSource* Audio() const { return audio_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void FitIntoParent();
  engine::Task FitAfterLayout();
  engine::Ref<engine::AudioSource> audio_;
};

class FlowLinePlaygroundOnPoetryElement : public engine::Component {
 public:
  static constexpr std::u16string_view kLink = u"摆一摆";

  std::vector<engine::Ref<OnPlayingPageMono>> viewBg;  // the poem pages
  engine::Ref<engine::Text> changeToJin;  // the modern character beside a dragged picture
  std::shared_ptr<engine::Sprite> playSprite, pauseSprite;
  engine::Ref<engine::GameObject> zuvoLogo;
  // ---- Set while the game runs ----
  engine::Ref<OnPoetryBgElement> draggingOne;
  engine::Ref<OnPlayingPageMono> currentPlayingPage;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> poetryClips;

  static void Describe(engine::FieldList<FlowLinePlaygroundOnPoetryElement>& f);

  // Plays clip `index` of the shown poem; its length in seconds, 0 when there is no such clip.
  float PlayPoetryLine(int index);
  void ChooseNewAndReplace();
  // Shows the page named `title` (with the logo); a warning when there is none.
  void OnClickCard(std::u16string_view title);
  // Empties the modern character and puts it back under the controller.
  void HideModernCharacter();
  // Shows the modern character of `picture` beside it (only for a picture with a box collider).
  void ShowModernCharacter(OnPoetryBgElement& picture);

 protected:
  void Awake() override;
};

class OnPoetryBgElement : public engine::Component {
 public:
  static constexpr std::u16string_view kTag = u"OracleWord";
  static constexpr float kLineReach = 2;  // world units from its line for the line to bounce

  engine::Ref<engine::Image> pointImg;         // the play/pause icon (optional)
  engine::Ref<engine::GameObject> currentLine;  // its poem line (optional), named by clip number

  static void Describe(engine::FieldList<OnPoetryBgElement>& f);

  void OnEndDrag();
  void ReturnToStartPos();
  bool IsPressed() const { return pressed_; }
  engine::Vec2 StartPos() const { return startPos_; }
  engine::Collider2D* Collider() const { return collider_.Get(); }
  engine::Animator* AnimatorOf() const { return animator_.Get(); }
  engine::AudioSource* AudioOf() const { return audio_.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool Hit(engine::Vec2 world) const;
  void BeginDrag(engine::Vec2 world);
  void ToggleAnimation();

  std::shared_ptr<engine::Sprite> playSprite_, pauseSprite_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::AudioSource> audio_;
  engine::Vec2 offset_;
  bool pressed_ = false;
  engine::Ref<engine::Collider2D> collider_;
  engine::Vec2 startPos_;  // local, in its parent's space
};

class DetectingTriggerArea : public engine::Component {
 public:
  engine::Ref<engine::Text> currentPoetryLine;  // named by its clip number

  static void Describe(engine::FieldList<DetectingTriggerArea>& f);
  // `text` with every `word` wrapped in a red colour tag.
  static std::u16string Reddened(std::u16string_view text, std::u16string_view word);

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class OnExchangeArea : public engine::Component {
 public:
  float minEmission = 100;
  float maxEmission = 200;
  float leftEmission = 5;
  float detectRange = 2;
  float exchangeReach = 0.8f;

  static void Describe(engine::FieldList<OnExchangeArea>& f);
  bool InRange() const { return inRange_; }
  engine::ParticleSystem* Particles() const { return particles_.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> particles_;
  bool inRange_ = false;
};

}  // namespace zuvo
