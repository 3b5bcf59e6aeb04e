/*
 * Builds the pet board from the player's score and answers its taps. Start turns the score into a
 * rank index, and FillSlots copies sample pets up to that rank and locked slots after it, wiring
 * each copy's buttons. A slot's name links the two halves: it holds either a rank title, which a
 * tap uses to find the road pet's template, or a "lock" prefix, which makes the tap do nothing. A
 * tap on a score replays one prepared tip animation.
 */
#include "study/PetAnimalBoardManager.h"

#include <cmath>

#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/LevelResult.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "study/PetAnimalController.h"
#include "util/NumberText.h"

namespace zuvo {

void PetAnimalBoardManager::Describe(engine::FieldList<PetAnimalBoardManager>& f) {
  using B = PetAnimalBoardManager;
  f.Field("lockedSticker", &B::lockedSticker)
      .Field("grid", &B::grid)
      .Field("sampleGrid", &B::sampleGrid)
      .Field("spawnParent", &B::spawnParent)
      .Field("showTipText", &B::showTipText);
}

void PetAnimalBoardManager::Register() {
  using B = PetAnimalBoardManager;
  engine::ComponentType::Register<B>("PetAnimalBoardManager");
  engine::Methods::Register<B>("OnClickSticker", &B::OnClickSticker);
  engine::Methods::Register<B>("OnClickScoreText", &B::OnClickScoreText);
}

std::u16string PetAnimalBoardManager::Title(float score) {
  // A score that is infinite or not a number would print as such, so the title shows 0.
  if (!std::isfinite(score)) score = 0;
  // The general number format: 5 as "5", 5.5 as "5.5".
  return u"灵宠榜(" + NumberText::General(score, 7) + u"分)";
}

std::u16string PetAnimalBoardManager::RankTitle(int index) {
  if (index < 0 || index >= static_cast<int>(HZuvo::allLevelsInScore.size())) {
    engine::Log::Warning("[PetAnimalBoardManager] no rank title " + std::to_string(index));
    return {};
  }
  return std::u16string(HZuvo::allLevelsInScore[index]);
}

int PetAnimalBoardManager::RankThreshold(int index) {
  if (index < 0 || index >= static_cast<int>(HZuvo::levelThreshold.size())) {
    engine::Log::Warning("[PetAnimalBoardManager] no rank threshold " + std::to_string(index));
    return 0;
  }
  return HZuvo::levelThreshold[index];
}

engine::GameObject* PetAnimalBoardManager::GetSticker(int index) {
  engine::GameObject* samples = sampleGrid.Get();
  if (!samples || index < 0 || index >= static_cast<int>(samples->Children().size())) {
    engine::Log::Warning("[PetAnimalBoardManager] no sample pet " + std::to_string(index));
    return nullptr;
  }
  engine::GameObject* pet = samples->Children()[index].get();
  // The sample itself is renamed, because FillSlots copies this name to the slot and
  // OnClickSticker looks the pet up by it.
  pet->SetName(RankTitle(index));
  return pet;
}

void PetAnimalBoardManager::Start() {
  engine::GameObject* self = gameObject();
  engine::Vec3 p = self->LocalPosition();
  p.z = kBoardZ;
  self->SetLocalPosition(p);
  const float score = HPrefs::Me().LevelScore();
  if (auto* box = self->GetComponent<DialogueBox>())
    if (engine::Text* title = box->title.Get()) title->SetText(Title(score));
  // FillSlots reads this index, so it has to be set before the call below.
  _currentStickerCount = HZuvo::CalculateLevel(score).CurrentLevelIdx;
  if (!spawnParent.Get())
    if (PetAnimalController* road = PetAnimalController::Road())
      spawnParent.Reset(road->gameObject());
  FillSlots();
  if (engine::GameObject* tip = showTipText.Get()) {
    _tipTextSequence = engine::Sequence::Create();
    // Slides out, waits two seconds and slides back, 2.4 seconds in all.
    _tipTextSequence
        .Append(engine::TweenLocalMoveX(tip, kTipShownX, 0.2f).SetEase(engine::Ease::OutCirc))
        .AppendInterval(2)
        .Append(engine::TweenLocalMoveX(tip, kTipHiddenX, 0.2f).SetEase(engine::Ease::OutCirc));
    // Without auto-kill off, the sequence would be gone after its first run and OnClickScoreText
    // could not restart it. The pause keeps the tip from sliding out as the board opens.
    _tipTextSequence.SetAutoKill(false).SetLink(self);
    _tipTextSequence.Pause();
  }
}

void PetAnimalBoardManager::FillSlots() {
  engine::GameObject* parent = grid.Get();
  if (!parent) {
    engine::Log::Warning("[PetAnimalBoardManager] no grid: the board stays empty");
    return;
  }
  int unlocked = 0;
  for (int k = 0; k < kSlots; ++k) {
    engine::GameObject* from = nullptr;
    // The rank index is inclusive: index 2 unlocks slots 0, 1 and 2, leaving unlocked at 3. The
    // count rises even when a sample is missing, and that slot then gets the locked template.
    if (unlocked <= _currentStickerCount) {
      from = GetSticker(unlocked);
      ++unlocked;
    }
    if (!from) {
      from = lockedSticker.Get();
      if (!from) {
        engine::Log::Warning("[PetAnimalBoardManager] no locked slot template");
        continue;
      }
      // The name is set on the shared template just before copying, so each copy takes its own
      // threshold from it.
      from->SetName(u"lock" + engine::ToUtf16(std::to_string(RankThreshold(k))));
    }
    engine::GameObject* slot = engine::Instantiate(from, parent);
    if (!slot) continue;
    slot->SetName(from->Name());
    slot->SetActive(true);
    // True only for the first slot after the unlocked ones. With index 2, slots 0 to 2 see
    // unlocked one ahead of k, slot 3 matches and shows threshold 3, and later slots are past it.
    // When all twelve are unlocked, none matches.
    if (k == unlocked)
      if (engine::Text* text = ScoreLabel(slot))
        text->SetText(engine::ToUtf16(std::to_string(RankThreshold(k))));
    WireSlot(slot);
  }
}

engine::Text* PetAnimalBoardManager::ScoreLabel(engine::GameObject* slot) {
  if (!slot) return nullptr;
  // A button on the slot itself is passed over, since it handles the pick and not the score.
  for (engine::Button* b : slot->GetComponentsInChildren<engine::Button>(true))
    if (b->gameObject() != slot)
      if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true)) return t;
  return slot->GetComponentInChildren<engine::Text>(true);
}

void PetAnimalBoardManager::WireSlot(engine::GameObject* slot) {
  engine::Ref<PetAnimalBoardManager> self(this);
  // The button on the slot picks the pet, while a child button reports its label's score. A child
  // button without a text gets no listener.
  for (engine::Button* b : slot->GetComponentsInChildren<engine::Button>(true)) {
    engine::GameObject* on = b->gameObject();
    if (on == slot) {
      engine::Ref<engine::GameObject> slotRef(slot);
      b->onClick.AddListener([self, slotRef] {
        // The board or slot may be gone by the time of the tap, so both are tested first.
        if (self && slotRef) self->OnClickSticker(slotRef.Get());
      });
    } else if (auto* label = on->GetComponentInChildren<engine::Text>(true)) {
      engine::Ref<engine::Text> textRef(label);
      b->onClick.AddListener([self, textRef] {
        if (self && textRef) self->OnClickScoreText(textRef.Get());
      });
    }
  }
}

void PetAnimalBoardManager::OnClickSticker(engine::GameObject* slot) {
  if (!slot || slot->Name().find(u"lock") != std::u16string::npos) return;
  engine::GameObject* holder = spawnParent.Get();
  auto* road = holder ? holder->GetComponent<PetAnimalController>() : nullptr;
  if (!road) {
    engine::Log::Warning("[PetAnimalBoardManager] no road pet holder: pick ignored");
    return;
  }
  // The road pet is made from the pet template of the slot's name (its rank title), the name
  // the pick stores: the board's sticker itself is a picture on the board's canvas.
  std::u16string name = slot->Name();
  const engine::GameObject* pet = PetAnimalController::FindPetTemplate(name);
  if (!pet) {
    pet = PetAnimalController::FindPetTemplate(PetAnimalController::kFallbackPet);
    // The name changes along with the template, so the name handed to the road matches the
    // fallback pet.
    name = PetAnimalController::kFallbackPet;
  }
  road->ReplacePet(pet, name);
}

void PetAnimalBoardManager::OnClickScoreText(engine::Text* text) {
  if (!text || text->text.empty()) return;
  engine::GameObject* tip = showTipText.Get();
  if (!tip) return;
  engine::Vec3 p = tip->LocalPosition();
  // A tap while the tip is out or moving puts it back at its hidden place first, so the slide
  // starts from there.
  p.x = kTipHiddenX;
  tip->SetLocalPosition(p);
  if (auto* tipText = tip->GetComponentInChildren<engine::Text>(true))
    tipText->SetText(u"下一个升级点，" + text->text + u"分");
  // The same sequence serves every tap, so a second tap starts the one tip over instead of running
  // two slides at once.
  _tipTextSequence.Restart();
}

void PetAnimalBoardManager::OnDestroy() {
  _tipTextSequence.Kill();
}

}  // namespace zuvo
