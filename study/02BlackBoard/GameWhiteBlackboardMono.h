#pragma once
// The white board (a character of word type 0): the character's glyph forms, ancient to modern,
// lit by spotlights between the prop and the glyph, dotted water lines along the ground to the
// rudder that steps through the forms. When the child lets go, the word animations leave the
// glyph, play with the prop and scene animations and settle; the shared subtitle pass follows,
// during which the glyph flies into the canvas's frame and plays its evolution.
//
// The steps are FlowLineBlackboard's white dispatcher; this component does the work of each.
//
// Lifetime: made with the template "黑板-白字黑板" at the camera; registers itself when first
// updated. Its tasks run on itself, its tweens target its own objects; the lines' parent lives
// under the study canvas and is destroyed with the glyph part or with this component; the hint
// timer is owned by the board's object. Everything it keeps is a Ref.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class DataWordWhiteAndRed;
class HZuvoTimer;
class OnPointParent;
class OnRudderP;

class GameWhiteBlackboardMono : public BlackboardWhiteBoard {
 public:
  // Prop and glyph this far apart or more get a spotlight each.
  static constexpr float kTwoSpotlights = 3.5f;
  static constexpr float kFormSeconds = 0.13f;
  static constexpr const char16_t* kLineParent = u"水流父物体";

  engine::Ref<engine::SpriteRenderer> GBJSpr;
  engine::Ref<engine::SpriteRenderer> focusBg;
  engine::Ref<engine::SpriteRenderer> focusView1;
  engine::Ref<engine::SpriteRenderer> focusView2;
  engine::Ref<OnRudderP> rudder;
  std::shared_ptr<DataWordWhiteAndRed> _currentSO;
  engine::Ref<engine::GameObject> _propAnim;
  std::vector<std::shared_ptr<engine::Sprite>> GBJSprites;
  std::vector<engine::Ref<engine::GameObject>> _wordAnim;
  std::vector<engine::Ref<engine::GameObject>> _sceneAnim;
  engine::Ref<HZuvoTimer> _myTimer;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::GameObject> _lineParent;
  std::array<engine::Vec3, 10> _linesPos{};
  engine::Ref<engine::GameObject> pot1, pot2, pot3, pot4;
  engine::Ref<engine::RectTransform> hmodel, vModel;
  bool _guBianJinStopped_zandor_20260902 = false;
  bool _isPlayingReverse = true;
  engine::TaskHandle _playGBJCoroutine;
  engine::Ref<engine::Animator> _propAor;
  bool _wordAnimCreated_zandor_20260902 = false;

  static void Describe(engine::FieldList<GameWhiteBlackboardMono>& f);
  // The board's component types (the board, both rudders, the lines) and its methods by name.
  static void Register();

  // ---- BlackboardWhiteBoard ------------------------------------------------------------------
  void InitGame() override;
  const std::vector<std::shared_ptr<engine::Sprite>>& GlyphForms() const override {
    return GBJSprites;
  }
  engine::SpriteRenderer* GlyphSprite() const override;
  void BeginSmartTip() override;
  void DestroySmartTip() override;
  void ShowPiYingXi() override;
  void StopGuBianJin() override;
  engine::Task CreateAndSetWordAnim() override;
  void PlayAllAnimTogether() override;
  engine::Task WordAnimMoveToEndPos() override;
  void ShowPropAnimAndHideGBJ() override;
  void HidePropAnimAndShowGBJ() override;
  void SetGBJPos() override;
  void OnButtonClick() override;
  void HideGuBianJinAndShowWordAnim() override;

  // ---- The board's own operations -------------------------------------------------------------
  void CreatePropAndSceneAnim();
  std::array<engine::Vec3, 10> GetPosABCDE();
  void ShowFlowingLines();
  OnPointParent* CreateMask(engine::Vec3 A, engine::Vec3 B, bool isHorizontal);
  void DestroyColliderAndCreateNewOne();
  void CreateWordAnim();
  void ClearWordAnim_zandor_20260902();
  static void StopAnim(engine::GameObject* anim);
  engine::Task PlayGuBianJinOnCountDown(bool isReverse);
  void ControlPropAnim(bool on);
  static void FadeInOrFadeOutForAllChildren(engine::GameObject* go, float alpha, float duration);
  void PropAniMoveIntoBG();
  void SetFrameForPropAnim(engine::GameObject* go, bool reset);

  // Shows glyph form `index` (out of range: logged, the glyph keeps what it shows).
  void ShowForm(int index);
  // The form the glyph shows now; -1 for none.
  int ShownForm() const;
  // The character this board explains (its asset's name, else the current character).
  std::u16string Word() const;
  // The flowing lines made by ShowFlowingLines, in order (fewer without a prop).
  const std::vector<engine::Ref<OnPointParent>>& Lines() const { return lines_; }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void GiveTitleItsColourBack();
  std::vector<engine::Ref<OnPointParent>> lines_;
};

}  // namespace zuvo
