#pragma once
// The opening card of a lesson (GuideTutorial): over the lesson's background picture it names
// the lesson's letters (from the definition's content: "b, p ,m" or "a o e") one after another,
// each flying out of startPosition as a bubble while its sound plays, and lets the bubbles float,
// sway and breathe in a loose cluster laid out by randomised packing and force relaxation (the
// engine's shared random generator). A tap spins a bubble away and brings it back with its
// sound. It completes from the frame's Continue.
//
// Pictures come from the card's own letter collection; sounds from it too, else from the lesson
// resources' collection. Points in the container's plane are its local space; screen clamping
// keeps each bubble inside the screen by its radius. Stop and reset remove every bubble.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "pinyin/BaseLessonCard.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/LetterResourceCollection.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class GuideTutorialCard : public BaseLessonCard {
 public:
  struct BubbleData {
    engine::Ref<engine::GameObject> gameObject;
    std::u16string letterContent;
    engine::Vec2 position;
    float radius = 0;
    float swayFrequency = 0, swayAmplitude = 0, horizontalSway = 0, rotationAmount = 0,
          scaleBreath = 0, phaseOffset = 0;
    engine::Vec2 initialPosition;
    bool isAnimating = false;
    float currentSwayIntensity = 0;
  };

  std::u16string guideTitle = u"操作引导";
  std::u16string courseSyllabusPath;  // "courseSyllabus"
  engine::Ref<engine::Image> backgroundImage;
  std::u16string letterResourceCollectionPath;  // "letterResourceCollection"
  std::u16string letterImagePrefab;             // template path of one bubble
  engine::Ref<engine::GameObject> startPosition;
  engine::Ref<engine::GameObject> destinationContainer;
  engine::Ref<engine::AudioSource> audioSource;
  float animationDuration = 0.8f;
  float delayBetweenLetters = 0.5f;
  engine::Vec2 swayFrequencyRange{0.8f, 1.5f}, swayAmplitudeRange{3, 8}, horizontalSwayRange{2, 5},
      rotationRange{2, 5}, scaleBreathRange{0.02f, 0.05f};
  float bubbleSpacing = 5;
  float layoutSpreadFactor = 1.2f;
  int maxPackingIterations = 200;
  float clickShrinkDuration = 0.3f;
  float clickRespawnDelay = 0.2f;
  engine::Ref<engine::Text> titleText;

  GuideTutorialCard() { cardType = CardType::GuideTutorial; }
  static void Describe(engine::FieldList<GuideTutorialCard>& f);

  // The letters of a content text: split at "," when it has one, else one per non-space character.
  static std::vector<std::u16string> SplitLetters(std::u16string_view content);
  // The syllabus row for a lesson id (dayLabel, then "07", then "7"); -1 for none.
  static int MatchSyllabusIndex(const CourseSyllabus& syllabus, std::u16string_view lessonId);
  // A background path as a course path: after "Resources/", without extension, "/" separators.
  static std::u16string NormalizeBackgroundPath(std::u16string_view path);
  // Packing and relaxation over `bubbles` (positions and rest points set), as the card does it.
  void CalculateBubbleLayout(std::vector<BubbleData>& bubbles) const;
  // The relaxation passes of the layout: bubbles nearer than their least distance push apart.
  void OptimizeLayoutWithForces(std::vector<BubbleData>& bubbles) const;
  // Moves `world` inside the screen by `margin` (canvas units) and back onto the container plane.
  engine::Vec3 ClampToScreen(engine::Vec3 world, float margin) const;

  const std::vector<BubbleData>& Bubbles() const { return _bubbles; }
  std::shared_ptr<const LetterResourceCollection>
  GetLetterResourceCollectionForAudio_zandor_20260604() const;
  void OnBubbleClicked(size_t index);

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override { Clear(); }
  void OnResetCard() override { Clear(); }

 private:
  void UpdateBackground();
  engine::Task PlayLetterSequence();
  bool MakeBubble(const std::u16string& letter);
  engine::Task AnimateBubbleEntry(size_t index);
  engine::Task SwayAnimation();
  engine::Task BubbleClickAnimation(size_t index);
  void PlayLetter(const std::u16string& letter);
  engine::Vec2 FindPositionWithForceDirected(const std::vector<BubbleData>& bubbles,
                                             size_t k) const;
  float MinDistance(const BubbleData& a, const BubbleData& b) const;
  engine::Vec3 ContainerToWorld(engine::Vec2 p) const;
  engine::Vec2 WorldToContainer(engine::Vec3 p) const;
  void Clear();
  std::shared_ptr<const LetterResourceCollection> OwnCollection() const;

  std::vector<BubbleData> _bubbles;
  engine::TaskHandle _sway;
  mutable std::shared_ptr<const LetterResourceCollection> collection_;
};

}  // namespace zuvo::pinyin
