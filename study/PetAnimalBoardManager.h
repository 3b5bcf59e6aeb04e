#pragma once
// The pet sticker board "灵宠榜" (the template "跨场景的资源/预制体-角色贴纸墙", opened by a tap
// on the road pet): twelve slots, the pets of the ranks reached so far unlocked (each named with
// its rank title, the name a pick stores), the next slot showing the score that unlocks the next
// pet, the rest locked. A tap on an unlocked slot puts that pet on the road; a tap on the score
// of the next slot slides out the tip "下一个升级点，N分".
//
// The board's "Grid" (`sampleGrid`) holds the twelve pets in rank order; their names are the pet
// names of the run (the study scene component reads them from the template). The slots are
// copies made under `grid`.
//
// Lifecycle: Start fills the board and prepares the tip's sequence (paused, kept); OnDestroy
// kills it. The board lives until its dialog box closes. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace zuvo {

class PetAnimalBoardManager : public engine::Component {
 public:
  static constexpr std::u16string_view kBoardPath = u"跨场景的资源/预制体-角色贴纸墙";
  static constexpr int kSlots = 12;
  static constexpr float kBoardZ = -9300;
  static constexpr float kTipShownX = 700;
  static constexpr float kTipHiddenX = 115;

  // ---- Authored fields ----
  // The locked slot's template (a text child shows the next score).
  engine::Ref<engine::GameObject> lockedSticker;
  engine::Ref<engine::GameObject> grid;
  engine::Ref<engine::GameObject> sampleGrid;
  // The road pet's holder; the study scene's when not set.
  engine::Ref<engine::GameObject> spawnParent;
  engine::Ref<engine::GameObject> showTipText;

  static void Describe(engine::FieldList<PetAnimalBoardManager>& f);
  static void Register();

  // The sample pet of rank index `index`, renamed with that rank's title; null past the grid.
  engine::GameObject* GetSticker(int index);
  // A tap on a slot: nothing for a locked one; otherwise the slot's pet goes on the road.
  void OnClickSticker(engine::GameObject* slot);
  // A tap on a slot's score: the tip with that score. Nothing for an empty text.
  void OnClickScoreText(engine::Text* text);

  // The label of a slot that shows a score: the text of its score button (a child button), or
  // its first text.
  static engine::Text* ScoreLabel(engine::GameObject* slot);
  int CurrentStickerCount() const { return _currentStickerCount; }
  // The board's title for a score: "灵宠榜(N分)".
  static std::u16string Title(float score);
  // The rank title and score threshold of an index (empty / 0, logged, out of range).
  static std::u16string RankTitle(int index);
  static int RankThreshold(int index);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FillSlots();
  void WireSlot(engine::GameObject* slot);

  int _currentStickerCount = 0;
  engine::Sequence _tipTextSequence;
};

}  // namespace zuvo
