#pragma once
// A brick hanging above the study road. The character breaks it with a head hit (TopHit): a
// question brick (it has a count text) releases "箭x" n arrows from the effect pool, a regular
// brick only breaks, and the link brick (named "00") starts the radical's caterpillar link at
// its place. A broken brick scatters pieces (BlockDestroyEffect) and is destroyed.
//
// The brick's object name carries its arrows' launch velocity: "vx,vy" (a part that is not a
// number counts as 0).
//
// Lifecycle: Awake picks the kind, draws a first count, subscribes Hide / Show / ShowOrHide to
// the study scene component's StartLink / EndLink / OnClickJumpToggle (tied to its life,
// dropped in OnDestroy) and deactivates the brick when the jump button is off or a link plays.
// Main thread only; other objects are held as Refs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class GameObject;
class TextMesh;
}  // namespace engine

namespace zuvo {

class Player;

class Block : public engine::Component {
 public:
  enum class BlockType { Question = 0, Regular = 1, Link = 2 };

  // The name of the link brick, and of the glow child.
  static constexpr std::u16string_view kLinkName = u"00";
  static constexpr std::u16string_view kGlowName = u"发光体";
  // The pool tag of the released arrows.
  static constexpr std::u16string_view kArrowTag = u"砖块里的箭";
  // The caterpillar link the link brick starts.
  static constexpr std::u16string_view kWormLink = u"04毛毛虫";

  // ---- Authored fields ----
  // Template of the broken pieces (each with a BlockDestroyEffect).
  engine::Ref<engine::GameObject> DestroyEffect;
  // The text showing the arrow count; none: a regular brick.
  engine::Ref<engine::GameObject> randomCountPrint;
  // The road surface's height, where the glow shows.
  float roadSurfaceY = -3.8f;

  // ---- Run-time state ----
  BlockType _blockType = BlockType::Regular;
  int _randomCount = 0;
  std::vector<int> _randomArray{0, 1, 1, 2, 2, 2};
  bool _isHit = false;

  static void Describe(engine::FieldList<Block>& f);
  // The component type and its methods by name.
  static void Register();

  // Only with a count text: a new count from _randomArray, shown as "箭x" + n.
  void ShuffleArrowCount();
  // The character's head hit: only the first counts.
  void TopHit(Player& character);
  void Hide();
  // Shows the brick only while the jump button is on.
  void Show();
  void ShowOrHide(bool on);

  // The character's head entering a brick's collider: the character is pushed down by 5, the
  // brick's group is marked "*残缺" (the recycler then destroys it) and the brick is hit.
  // Nothing for a collider without a Block or with no character about.
  static void CharacterContact(engine::Collider2D& brick);
  // What the character adds to its group's name once it hit one of its bricks.
  static constexpr std::u16string_view kHitMark = u"*残缺";

  // The arrows' launch velocity from an object name "vx,vy".
  static engine::Vec2 VelocityFromName(std::u16string_view name);
  // The count text's mesh, or null.
  engine::TextMesh* CountText() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void BreakIntoPieces();
  // `_randomCount` arrows from the effect pool above `at`, launched with the name's velocity.
  void ReleaseArrows(engine::Vec3 at);

  engine::Connections _links;
};

}  // namespace zuvo
