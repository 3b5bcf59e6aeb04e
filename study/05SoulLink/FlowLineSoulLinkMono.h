#pragma once
// The radical ring "偏旁魂环": the game's character stands on a star card at the left; three
// radicals of its radical group (its own among them) stand in an arc at the right. Dragging a
// radical towards `terminalPos` lets its characters leave it one by one onto concentric rings
// round the card (the game's own character: the card itself), and moving it back brings them
// home. Dropping a radical on the ring centre judges it: the right one ends the link once the
// narration is silent, a wrong one flies home, its characters coming back, and disappears.
//
// The template is a plain object of world scale on the link canvas: every figure here (ring
// radii 1.7 + 0.8 i, the arc's y -0.35 and x 1.45, distances) is in world units. Radicals and the
// ring centre are bodiless colliders met by the engine's trigger pass.
//
// Lifecycle: Awake picks the character (the study scene's current one, elsewhere the newest
// learned character with a radical), registers with FlowLineSoulLink and runs InitGame, then
// centres the ring holders on the card. The right radical's wait is a task on this component;
// tweens are tied to the objects they move; objects kept across frames are Refs. OnDisable
// destroys the baffle, the card and the hidden dissolve image. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace zuvo {

class GameSoulLinkTriggerCollider;
class GameSoulLinkOnEveryPianPang;
class HZuvoTimer;

class FlowLineSoulLinkMono : public engine::Component {
 public:
  static constexpr std::u16string_view R_PianPangModel = u"右边偏旁";
  static constexpr std::u16string_view R_OnlyForFXDisappear = u"专为消失效果的克隆偏旁";
  static constexpr std::u16string_view R_CreateParent = u"生成的父物体";
  static constexpr std::u16string_view R_RecyleParent = u"回收的父物体";
  static constexpr std::u16string_view R_PianPangParent = u"三个偏旁";
  static constexpr std::u16string_view kCardTag = u"魂环-目标字卡";
  static constexpr std::u16string_view kPianPangTag = u"魂环-偏旁";
  static constexpr std::u16string_view kCircleTag = u"魂环-魂环圈";
  static constexpr std::array<int, 7> kCapacities = {16, 24, 30, 40, 48, 58, 70};
  static constexpr float kFirstRadius = 1.7f;
  static constexpr float kRadiusStep = 0.8f;
  static constexpr float kArcY = -0.35f;
  static constexpr float kArcMiddleX = 1.45f;

  // ---- set on the template ----
  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::GameObject> terminalPos;
  engine::Ref<engine::GameObject> bgBaffle;
  // ---- filled by the code ----
  std::u16string currentWord;
  engine::Ref<engine::GameObject> currentActivePianPang;
  engine::Ref<engine::GameObject> targetStarWord;
  engine::Ref<engine::GameObject> recyleParent;
  std::vector<engine::Ref<engine::GameObject>> allCircleParents;
  engine::Ref<GameSoulLinkTriggerCollider> slCollider;
  std::vector<std::shared_ptr<engine::Sprite>> _allSpritesOfPianPang;
  std::vector<std::u16string> _allPianPangList;
  engine::Ref<engine::Camera> _layoutCamera;
  engine::Ref<engine::GameObject> _onlyForFXDisappear;
  int _reviewedIndex = -1;
  engine::Ref<HZuvoTimer> _myTimer;
  std::vector<int> maxStringNumEveryCircle{kCapacities.begin(), kCapacities.end()};

  static void Describe(engine::FieldList<FlowLineSoulLinkMono>& f);
  static void Register();
  static void Log(const std::u16string& line);

  // ---- ring addressing and layout (pure) ----
  // The ring and slot of place p ("000-015"); "" (no ring) below 0 or past the capacities.
  static std::u16string PlaceToAddress(int p, const std::vector<int>& capacities);
  // The ring of place p read back from its address; -1 for none. `slot` gets the slot.
  static int RingOf(int p, const std::vector<int>& capacities, int* slot = nullptr);
  // The angle in degrees of child i of n on a ring (integer steps of 360 div n).
  static float RingAngle(int i, int n);
  // The cut position for the share f of the way: f × length, halves to the even one.
  static int CutIndex(float f, size_t length);

  // ---- the steps ----
  void InitGame();
  void OnPianPangDown();
  void ReAlignCircle(int circleIdx);
  void Judge();
  void ReviewPreviousWords();
  void DestroyBaffle();
  void CreateSmartTip();
  void RestartSmartTip();
  void DestroySmartTip();
  // The previous-character search: the next learned character (newest first) that has a radical.
  std::u16string SearchPreviousWord();

  // ---- used by the radicals and the ring centre ----
  engine::GameObject* CreateParent() const;
  engine::GameObject* PianPangParent() const { return _pianPangParent.Get(); }
  engine::GameObject* Circle(int idx) const;
  int RingOfWordInItsRadical(std::u16string_view allWords, size_t p) const;
  // The radicals made by the set-up, in order.
  std::vector<GameSoulLinkOnEveryPianPang*> PianPangs() const;
  bool Ended() const { return _judgedRight; }

  // ---- routines nothing in the app calls ----
  // Empties the rings from the first until one is empty (their children destroyed).
  void EmptyCirclesUntilEmpty();
  // Hides ring idx's children into "回收的父物体".
  void HideCircleIntoRecycle(int idx);
  // The staggered collapse of every ring into "回收的父物体".
  void CollapseAllCircles();
  // The active radical dissolves through the hidden filled image.
  void DissolveActivePianPang();
  // The right radical under "三个偏旁", or null.
  engine::GameObject* FindRightPianPang() const;
  // The ring of a text's last character in the active radical's family; -1 for none.
  int RingOfLastCharacter(std::u16string_view text) const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Task RightAction(engine::Ref<engine::GameObject> radical);
  engine::Task CollapseRing(int idx, float delay);
  void WrongAction(engine::GameObject* radical);
  engine::Vec3 ScreenPoint(float fx, float fy) const;
  std::shared_ptr<engine::Sprite> SpriteOf(std::u16string_view radical) const;
  void EndForNothing(const std::u16string& why);

  engine::Ref<engine::GameObject> _pianPangParent;
  bool _judgedRight = false;
};

}  // namespace zuvo
