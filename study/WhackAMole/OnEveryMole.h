#pragma once
// One mole of the whack-a-mole review "打地鼠" (MoleController): it rises out of its hole
// carrying a character (the asked one or a distractor) or as a plain, hard-hat or bomb mole, and
// sinks again; a tap on it (touch down on its box collider, through the app's collider hits)
// is judged by its controller.
//
// The mole moves by hand each frame, one task at a time (a sink stops a rise still under way):
// its local position goes linearly between `startPosition` (down) and `endPosition` (up) and its
// collider between the "down" shape (no height, so nothing to tap) and the template's own "up"
// shape. Positions are canvas units of the link canvas (100 to a world unit).
//
// Lifetime: a child of the game's template; its tasks are its own and end with it or with
// GameOver. The controller is held by Ref. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class MoleController;

class OnEveryMole : public engine::Component, public engine::MouseHandler {
 public:
  enum class MoleType { Standard = 0, HardHat = 1, Bomb = 2, Special = 3 };
  // The sound of a tap on a mole without a character (a bonk).
  static constexpr int kBonkGroup = 13;
  static constexpr int kBonkIndex = 15;

  // ---- set on the template ----
  std::shared_ptr<engine::Sprite> mole;
  std::shared_ptr<engine::Sprite> moleHardHat;
  std::shared_ptr<engine::Sprite> moleHatBroken;
  std::shared_ptr<engine::Sprite> moleHit;
  std::shared_ptr<engine::Sprite> moleHatHit;
  engine::Ref<MoleController> gameManager;
  engine::Vec2 startPosition{0, -256};
  engine::Vec2 endPosition{0, 0};
  float showDuration = 0.5f;
  float hideDuration = 0.5f;
  float hardRate = 0.25f;
  float bombRate = 0;
  // ---- filled by the code ----
  // The mole's own picture, animator and collider (taken when it wakes).
  engine::Ref<engine::Image> spriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  // The collider up (as the template has it) and down (no height).
  engine::Vec2 boxOffset;
  engine::Vec2 boxSize;
  engine::Vec2 boxOffsetHidden;
  engine::Vec2 boxSizeHidden;
  bool hittable = true;
  bool isCorrectAnswer = false;
  MoleType moleType = MoleType::Standard;
  int lives = 0;
  int moleIndex = 0;
  bool isVisible = false;

  static void Describe(engine::FieldList<OnEveryMole>& f);

  // A mole with `character` (the asked one when `correct`), rising.
  void ActivateSpecial(std::u16string_view character, bool correct);
  // The asked character again, `isCorrectAnswer` left as it is.
  void ActivateSpecial();
  // A plain, hard-hat or bomb mole, rising; `level` changes nothing.
  void Activate(int level);
  // Draws the plain mole's kind.
  void CreateNext();
  // The rise from `start` to `end`, and the sink to `startPosition` (nothing when not visible).
  engine::Task ShowHide(engine::Vec2 start, engine::Vec2 end);
  engine::Task HideWithAnimation();
  // Starts the sink as this mole's one moving task; the handle ends when the mole is down.
  engine::TaskHandle StartHide();
  void Hide();
  // The mole's part of the game's end: not hittable, not visible, its tasks stopped.
  void StopGame();
  void SetIndex(int index);

  // A rise or a sink is under way.
  bool Moving() const { return _motion.IsRunning(); }
  // The child label showing the character.
  engine::Text* Label() const;
  // The character it shows ("" for none).
  std::u16string Character() const;
  static const char16_t* TypeName(MoleType type);

  // The tap (touch down on the collider).
  void OnMouseDown() override;

 protected:
  void Awake() override;

 private:
  // Position and collider at `t` between down (0) and up (1), from `from` to `to`.
  void Place(engine::Vec2 from, engine::Vec2 to, float t, bool rising);
  void SetPicture(const std::shared_ptr<engine::Sprite>& picture);
  void StartMotion(engine::Task task, const char* name);

  engine::TaskHandle _motion;
};

}  // namespace zuvo
