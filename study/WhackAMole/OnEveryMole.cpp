/*
 * Runs one mole through its rise, its tap and its sink. Awake keeps the collider's template shape
 * and folds it flat; activation then picks the kind and hands ShowHide to StartMotion, which holds
 * the mole's one moving task. Place moves position and collider together, so the tap area grows
 * and shrinks with the mole. OnMouseDown judges the tap from moleType and isCorrectAnswer, tells
 * the controller and starts the group's sinking. hittable guards the tap and isVisible guards the
 * sink; both go up again at the next activation.
 */
#include "study/WhackAMole/OnEveryMole.h"

#include <algorithm>
#include <utility>

#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/WhackAMole/MoleController.h"

namespace zuvo {

namespace {

using Mole = OnEveryMole;

float MoleDeltaTime() {
  return engine::Engine::Current().Time().DeltaTime();
}

}  // namespace

void OnEveryMole::Describe(engine::FieldList<OnEveryMole>& f) {
  f.Field("mole", &Mole::mole)
      .Field("moleHardHat", &Mole::moleHardHat)
      .Field("moleHatBroken", &Mole::moleHatBroken)
      .Field("moleHit", &Mole::moleHit)
      .Field("moleHatHit", &Mole::moleHatHit)
      .Field("gameManager", &Mole::gameManager)
      .Field("startPosition", &Mole::startPosition)
      .Field("endPosition", &Mole::endPosition)
      .Field("showDuration", &Mole::showDuration)
      .Field("hideDuration", &Mole::hideDuration)
      .Field("hardRate", &Mole::hardRate)
      .Field("bombRate", &Mole::bombRate);
}

const char16_t* OnEveryMole::TypeName(MoleType type) {
  switch (type) {
    case MoleType::Standard:
      return u"普通";
    case MoleType::HardHat:
      return u"安全帽";
    case MoleType::Bomb:
      return u"炸弹";
    case MoleType::Special:
      return u"带字";
  }
  return u"";
}

void OnEveryMole::Awake() {
  spriteRenderer.Reset(GetComponent<engine::Image>());
  animator.Reset(GetComponent<engine::Animator>());
  boxCollider2D.Reset(GetComponent<engine::BoxCollider2D>());
  // The shape must be read before it is overwritten below: Place needs it to blend back to the
  // raised collider.
  if (engine::BoxCollider2D* box = boxCollider2D.Get()) {
    boxOffset = box->offset;
    boxSize = box->size;
  }
  // With the default startPosition.y of -256 the hidden offset is +128, so the collider of a
  // lowered mole sits 128 units above the mole's own origin, with its full width and a height of
  // 0.
  boxOffsetHidden = {boxOffset.x, -0.5f * startPosition.y};
  boxSizeHidden = {boxSize.x, 0};
  // The template has the mole down in its hole: nothing to tap until it rises.
  if (engine::BoxCollider2D* box = boxCollider2D.Get()) {
    box->offset = boxOffsetHidden;
    box->size = boxSizeHidden;
  }
}

engine::Text* OnEveryMole::Label() const {
  return gameObject()->GetComponentInChildren<engine::Text>(true);
}

std::u16string OnEveryMole::Character() const {
  engine::Text* label = Label();
  return label ? label->text : u"";
}

void OnEveryMole::SetPicture(const std::shared_ptr<engine::Sprite>& picture) {
  if (engine::Image* image = spriteRenderer.Get()) image->SetSprite(picture);
}

void OnEveryMole::SetIndex(int index) {
  moleIndex = index;
}

// ---- rising ---------------------------------------------------------------------------------

void OnEveryMole::ActivateSpecial(std::u16string_view character, bool correct) {
  moleType = MoleType::Special;
  MoleController* game = gameManager.Get();
  SetPicture(game ? game->specialMole : nullptr);
  if (engine::Text* label = Label()) label->SetText(std::u16string(character));
  isCorrectAnswer = correct;
  lives = 1;
  hittable = true;
  isVisible = true;
  StartMotion(ShowHide(startPosition, endPosition), "ShowHide");
}

void OnEveryMole::ActivateSpecial() {
  MoleController* game = gameManager.Get();
  const bool correct = isCorrectAnswer;
  ActivateSpecial(game ? game->GetContent() : u"", correct);
}

void OnEveryMole::Activate(int /*level*/) {
  CreateNext();
  StartMotion(ShowHide(startPosition, endPosition), "ShowHide");
}

void OnEveryMole::CreateNext() {
  // Two separate draws: hardRate applies only to moles that escaped the bomb draw. With bombRate
  // 0.2 and hardRate 0.25 a hard hat comes up in 0.8 * 0.25 = 20% of cases; with the default
  // bombRate of 0 no bomb is drawn.
  if (engine::Random::Value01() < bombRate) {
    moleType = MoleType::Bomb;
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  } else {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
    if (engine::Random::Value01() < hardRate) {
      moleType = MoleType::HardHat;
      SetPicture(moleHardHat);
      lives = 2;
    } else {
      moleType = MoleType::Standard;
      SetPicture(mole);
      lives = 1;
    }
  }
  hittable = true;
  isVisible = true;
}

void OnEveryMole::StartMotion(engine::Task task, const char* name) {
  // One task a moving mole: a sink takes over from a rise still under way.
  if (_motion.IsRunning()) StopCoroutine(_motion);
  _motion = StartCoroutine(std::move(task), name);
}

void OnEveryMole::Place(engine::Vec2 from, engine::Vec2 to, float t, bool rising) {
  // The last frame can overshoot: with a duration of 0.5 and 0.52 elapsed, t is 1.04 and is cut to
  // 1.
  t = std::clamp(t, 0.f, 1.f);
  const engine::Vec2 at = engine::Vec2::Lerp(from, to, t);
  const engine::Vec3 was = gameObject()->LocalPosition();
  gameObject()->SetLocalPosition({at.x, at.y, was.z});
  engine::BoxCollider2D* box = boxCollider2D.Get();
  if (!box) return;
  // t counts progress along the move, up counts how far out the mole is: a sink at t = 0.25 gives
  // up = 0.75.
  const float up = rising ? t : 1 - t;
  box->offset = engine::Vec2::Lerp(boxOffsetHidden, boxOffset, up);
  box->size = engine::Vec2::Lerp(boxSizeHidden, boxSize, up);
}

engine::Task OnEveryMole::ShowHide(engine::Vec2 start, engine::Vec2 end) {
  Place(start, end, 0, true);
  float elapsed = 0;
  while (elapsed < showDuration) {
    co_await engine::NextFrame();
    elapsed += MoleDeltaTime();
    Place(start, end, showDuration > 0 ? elapsed / showDuration : 1, true);
  }
  // Lands exactly on the end; with a duration of 0 the loop never runs and this call completes the
  // move.
  Place(start, end, 1, true);
  isVisible = true;
}

// ---- sinking --------------------------------------------------------------------------------

engine::Task OnEveryMole::HideWithAnimation() {
  if (!isVisible) co_return;
  // Both flags drop before the first wait, so a tap or a second StartHide during the sink does
  // nothing.
  isVisible = false;
  hittable = false;
  if (engine::Text* label = Label()) label->SetText(u"");
  const engine::Vec3 was = gameObject()->LocalPosition();
  // The sink begins where the mole is, which may be halfway up when StartMotion cut a rise short;
  // starting from endPosition would make it jump.
  const engine::Vec2 from{was.x, was.y};
  float elapsed = 0;
  while (elapsed < hideDuration) {
    co_await engine::NextFrame();
    elapsed += MoleDeltaTime();
    Place(from, startPosition, hideDuration > 0 ? elapsed / hideDuration : 1, false);
  }
  Place(from, startPosition, 1, false);
}

engine::TaskHandle OnEveryMole::StartHide() {
  // A mole already down has nothing to sink, and its rise (if any) goes on.
  if (!isVisible) return {};
  StartMotion(HideWithAnimation(), "HideWithAnimation");
  return _motion;
}

void OnEveryMole::Hide() {
  StartHide();
}

void OnEveryMole::StopGame() {
  hittable = false;
  isVisible = false;
  StopAllCoroutines();
}

// ---- the tap --------------------------------------------------------------------------------

void OnEveryMole::OnMouseDown() {
  if (!hittable) return;
  // The calls below may end this mole's life, so self is tested again before its members are used
  // further. game is a local copy for the same reason.
  engine::Ref<Mole> self(this);
  engine::Ref<MoleController> game = gameManager;
  HZuvo& facade = HZuvo::Me();
  const std::u16string shown = Character();
  if (moleType != MoleType::Special) {
    MoleController::Log(u"打中[" + std::u16string(TypeName(moleType)) + u"]");
    facade.PlayAudioBySO(kBonkGroup, kBonkIndex, gameObject(), 1);
  } else if (isCorrectAnswer) {
    MoleController::Log(u"答对[" + shown + u"]");
    facade.PlayRight();
    if (MoleController* g = game.Get()) {
      g->AddScore();
      g->RemoveFirstReviweWord();
    }
  } else {
    MoleController* g = game.Get();
    MoleController::Log(u"答错[" + shown + u"] 答案[" + (g ? g->GetContent() : u"") + u"]");
    facade.PlayWrong();
  }
  if (!self) return;
  if (engine::Text* label = Label()) label->SetText(u"");
  if (game) StartCoroutine(MoleController::DeactivateCurrentMoleGroup(game), "DeactivateGroup");
  switch (moleType) {
    case MoleType::HardHat:
      // CreateNext gives a hard hat 2 lives, so its first tap shows the broken hat and leaves 1; a
      // tap that finds 1 shows the hit picture.
      if (lives == 2) {
        // The sinking of the group has already made it unhittable.
        SetPicture(moleHatBroken);
        --lives;
      } else {
        SetPicture(moleHatHit);
        hittable = false;
      }
      break;
    case MoleType::Bomb:
      if (MoleController* g = game.Get()) g->TriggerFireworks();
      hittable = false;
      break;
    case MoleType::Standard:
    case MoleType::Special:
      SetPicture(moleHit);
      hittable = false;
      break;
  }
}

}  // namespace zuvo
