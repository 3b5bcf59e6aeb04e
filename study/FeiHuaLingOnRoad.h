#pragma once
// A roadside poem: one poem line holding the current character, laid out on the study road as a
// row, column, circle or S-wave of character tiles, the character's tiles marked. The character
// meets it by walking in, by the stick or by an arrow (HitByOther): one silver coin per character
// flies into the score bar, the line is read aloud, then it shows either as a vertical text high
// on the screen (walk-in: the tiles dissolve) or as a hanging column that swings (stick or arrow:
// the tiles fly into it). A tap on an untouched poem lays it out another way.
//
// The line is the object's name (reduced to its CJK characters by CreateObjects); the audio
// reference is "TITLE=LINE_INDEX".
//
// Lifecycle: Awake caches the collider, draws a layout and subscribes Hide / Show / ShowOrHide
// to the study scene component's StartLink / EndLink / OnClickMoveToggle (tied to its life,
// dropped in OnDestroy); the first OnEnable places the display and the column (InitPos). A poem
// is met once (`_isHit`, collider off) and stays met. Tiles, display and column are held as
// Refs; the reveal is a task on the poem. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class Collider2D;
class GameObject;
class Sprite;
}  // namespace engine

namespace zuvo {

class FeiHuaLingOnRoad : public engine::Component, public engine::MouseHandler {
 public:
  enum Layout { Circular = 0, Vertical = 1, Horizontal = 2, SCurve = 3 };

  // The pink half-transparent mark of the current character on circle and S tiles.
  static constexpr std::u16string_view kMarkColor = u"FFA0D7";
  static constexpr float kMarkAlpha = 0.43f;
  // The S-wave's phase step (1.855 pi).
  static constexpr float kWaveStep = 5.8276544f;
  // The stick hit renames the character's object so; later walk-ins then end in the column.
  static constexpr std::u16string_view kStickName = u"拳头";
  // Pool tags of the hit effects: kHitEffect + arrow type, and the flash.
  static constexpr std::u16string_view kHitEffect = u"打击特效-";
  static constexpr std::u16string_view kFlashEffect = u"打击特效-闪光";

  // ---- Authored ----
  // Tile templates (children: an image with a dissolve, and a text): rows and columns ...
  engine::Ref<engine::GameObject> gob;
  // ... circles and S-waves.
  engine::Ref<engine::GameObject> gobForCircle;
  // The line display: a text mesh with a ClickObjForTip, inactive until a walk-in.
  engine::Ref<engine::GameObject> poetryPrefab;
  // Holder of the hanging column; its first child is the entry template (a text mesh and one
  // child shown when filled).
  engine::Ref<engine::GameObject> treeLayout;
  // 0: the ordinary tile picture, 1: the current character's (gob tiles only).
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  // ---- Run-time state ----
  std::vector<engine::Ref<engine::GameObject>> gobs;
  engine::Ref<engine::BoxCollider2D> _boxCollider2D;
  int _layoutType = Horizontal;
  bool _isHit = false;
  std::u16string _clipPath;

  static void Describe(engine::FieldList<FeiHuaLingOnRoad>& f);
  // The component type, its methods by name and the road spawner's poem-stack hook.
  static void Register();

  // (Re)builds the tiles for `line` (punctuation and pinyin dropped) with the audio reference.
  void CreateObjects(std::u16string line, std::u16string clip);
  // The tap: another layout than the current one, rebuilt.
  void ChangeLayout();
  // The current layout over the existing tiles, then the collider for all of them.
  void ReLayoutObjects();
  // Sizes the collider over the tiles in `gobs`; acts only when i + 1 = n.
  void AdjustColliderSize(int i);
  void LayoutVertical(engine::GameObject* tile, int i);
  void LayoutHorizontal(engine::GameObject* tile, int i);
  void LayoutCircular(engine::GameObject* tile, int i);
  void LayoutSCurve(engine::GameObject* tile, int i);
  // The meeting: an arrow, the character walking in, or the stick (the character renamed
  // "拳头"). Only the first counts.
  void HitByOther(engine::GameObject* other);
  // Reads the line aloud, then reveals it: the display (no trees) or the filled column.
  engine::Task TriggerPlayer(std::vector<engine::Ref<engine::GameObject>> trees);
  // The display's and the column's heights by the screen's shape.
  void InitPos();
  void Show();
  void Hide();
  void ShowOrHide(bool on);

  // The line's characters (the object's name).
  std::u16string Line() const;
  // Screen height fractions (display, column) for a width/height ratio.
  static engine::Vec2 HeightFractions(float aspect);
  // The arrow type in a pooled arrow's name "[tag=角色射的箭-TYPE]".
  static std::u16string ArrowType(std::u16string_view arrowName);

  void OnMouseUpAsButton() override { ChangeLayout(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Subscribe();
  void RunLayout(engine::GameObject* tile, int i);
  // Plays the line's clips one after the other on the narration channel.
  engine::Task ReadLine(std::vector<std::shared_ptr<engine::AudioClip>> clips);
  bool _placed = false;
  engine::Connections _links;
};

}  // namespace zuvo
