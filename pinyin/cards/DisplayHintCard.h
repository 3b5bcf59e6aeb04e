#pragma once
// The card that presents one letter or letter group (DisplayHint) before it is practised: title,
// explanation, the letter's sticker and a large picture of the letter (groups such as zh or ang
// built from one picture per character, overlapping by 30 %). At start it plays the letter's
// guide recording while the sticker hops (four beats over the clip), sounds the letter three
// times while the picture pulses, then leaves sticker and picture bobbing with a pointing hand.
// A tap on the picture or the sticker sounds the letter again (the hand does not come back).
// It judges nothing: the frame's Continue (or displayDuration) completes it with success.
//
// Missing parts make it quieter, never stuck: no letter collection -> texts and a bobbing sticker;
// no guide clip -> no hop; no picture or letter clip -> no letter sounds; no hand frames -> no
// hand. Stop ends its routines and tweens and removes what it made.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "pinyin/BaseLessonCard.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class DisplayHintCard : public BaseLessonCard {
 public:
  std::u16string explanationTitle = u"知识点讲解";
  std::u16string explanationContent = u"在这里填写讲解内容...";
  bool autoPlayAudio = true;
  float displayDuration = 0;
  engine::Ref<engine::Text> titleText, contentText;
  engine::Ref<engine::Image> stickerImage;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::AudioSource> audioSource;
  float bounceHeight = 20;
  float bounceDuration = 0.8f;
  std::vector<std::shared_ptr<engine::Sprite>> handHintSprites;
  float handHintFrameRate = 0.2f;
  engine::Vec2 handHintOffset{50, -50};
  engine::Vec2 rippleOffset{-100, 100};
  float rippleMaxScale = 2.5f;
  float rippleDuration = 1.5f;

  DisplayHintCard() { cardType = CardType::DisplayHint; }
  static void Describe(engine::FieldList<DisplayHintCard>& f);

  // The letter presented: the definition's title, else explanationTitle.
  std::u16string Letter() const;
  engine::Image* LetterImage() const { return letterImage.Get(); }
  engine::Image* HandHint() const { return handHintImage.Get(); }
  engine::Vec3 LetterInitialScale() const { return _letterInitialScale; }
  bool SequenceRunning() const { return sequence_.IsRunning(); }
  void OnImageClicked();
  void OnContinueClicked();
  // The 256 x 256 brown ring under the hand.
  static std::shared_ptr<engine::Sprite> GenerateRingSprite();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override {}

 private:
  void CreateLetterImage();
  void LayOut();
  engine::Task FullCardSequence();
  engine::Task AnimateStickerPulse(float duration);
  void FinishSequence();
  void StartBounceAnimations();
  void ShowHandHint();
  void HideHandHint();
  engine::Task HandAnimation();
  void PlayOneShotRipple(engine::Image* ring, float delay);
  engine::Task AutoContinue();
  void PlayLetterClip();
  std::shared_ptr<engine::AudioClip> LetterClip() const;
  void WireTap(engine::GameObject* object);

  engine::Ref<engine::Image> letterImage;
  engine::Vec3 _letterInitialScale{1.8f, 1.8f, 1.8f};
  engine::TaskHandle sequence_;
  engine::Ref<engine::Image> handHintImage;
  engine::TaskHandle handAnimation_;
  engine::Ref<engine::Image> ripple1, ripple2;
  bool _isClickAnimating = false;
  engine::Vec2 _stickerInitialPos;
  engine::Vec2 _hopStart;
  bool _hopRecorded = false;
};

}  // namespace zuvo::pinyin
