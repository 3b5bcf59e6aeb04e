#pragma once
// The picture poem's page, on the inactive child `viewBg` of PicturePoetryMono, named after the
// poem by its holder. Created (Awake): its own audio source on the narration group, a box
// collider over its rectangle, z -10 and in front of its siblings; the picture
// "诗句浮现背景/<title>", the caption places (HZuvo::GetPoetryLinesPosByIdx, kept in the picture's
// marks) and the clip list (HZuvo::GetAllPoetryClipsByTitle with dynasty and author: 0 title,
// 1 dynasty, 2 author, then one clip per segment of the lines, named "01", "02", ...).
//
// Enabled, it reads the poem: the title plate slides down and shows title, dynasty and author
// while they are read, then each line's clips play (a line has one clip per piece a mark closes,
// so 咏鹅's "鹅，鹅，鹅，" has three; line i's first clip comes after the earlier lines' clips) and
// its caption appears at its mark, named after the line's first clip. A caption tap plays its
// line again on the narration channel while anything else goes on. Then the gift shows with a
// hint on the first caption; a gift tap bursts the particles and, 0.5 s later, reads the central
// idea while its panel's text is coloured piece by piece; LeavePage then tells the holder.
// Missing things are logged and skipped: a clip (its caption is not made when the whole line is
// missing), the picture, the idea's clip (the text is coloured at 0.25 s a unit), the idea's text
// (the page leaves at once). Keyboard S shows the remaining lines at once without reading them.
//
// Lifecycle: every task (reading, replay, idea, delayed start) runs on this component, so it
// stops when the page is disabled or destroyed; objects are held as Refs. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
}  // namespace engine

namespace zuvo {

class MyImage;

class PoetryContent : public engine::Component {
 public:
  // Seconds a unit of the idea's text takes when its clip is missing.
  static constexpr float kIdeaSecondsPerUnitWithoutClip = 0.25f;
  // The pause after each clip read.
  static constexpr float kPauseAfterClip = 0.33f;

  engine::Ref<engine::GameObject> titleGO;        // the title plate; its child text shows the title
  engine::Ref<engine::GameObject> logoGO;         // kept in front of the captions like the title
  engine::Ref<engine::GameObject> subtitleModel;  // caption: button, image in its first child, text
  engine::Ref<engine::Button> pendingGift;        // the gift
  engine::Ref<MyImage> image;                     // the picture; its marks hold the caption places
  bool debugShowAll = false;                      // the remaining lines at once, unread
  engine::Ref<engine::GameObject> startParticles;  // played where the gift was
  engine::Ref<engine::GameObject> poeT;            // the central-idea panel (child text)

  static void Describe(engine::FieldList<PoetryContent>& f);

  void OnClickPendingGift();
  // Ends the central idea (its colouring too), stops the page's tasks and audio, shows the gift
  // and tells the holder (the parent's PicturePoetryMono).
  void LeavePage();
  // A caption's tap: the hint ends and the caption's line plays on the narration channel.
  void OnClickCaption(engine::GameObject* caption);

  // How many clips a line has: one per piece a mark closes ("，。？！；"); at least one.
  static int SegmentsOf(std::u16string_view line);
  // The clip name of segment k (1-based): "01", "02", ... "10".
  static std::u16string SegmentClipName(int k);

  const std::vector<std::shared_ptr<engine::AudioClip>>& PoetryAudios() const {
    return poetryAudios_;
  }
  engine::AudioSource* Audio() const { return audio_.Get(); }
  engine::GameObject* FirstButton() const { return firstButton_.Get(); }
  // The captions made so far, in line order.
  std::vector<engine::GameObject*> Captions() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Caption {
    engine::Ref<engine::GameObject> object;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;  // the line's, present ones only
  };

  engine::Task ReadLines();
  engine::Task ReadClip(std::shared_ptr<engine::AudioClip> clip);
  engine::Task ReplayLine(std::vector<std::shared_ptr<engine::AudioClip>> clips);
  engine::Task ReadCentralIdea();
  void StartCentralIdea();
  void ShowGift();
  void MakeCaption(int line, std::u16string name, std::u16string text,
                   std::vector<std::shared_ptr<engine::AudioClip>> clips);
  void KeepTitleInFront();
  std::shared_ptr<engine::AudioClip> ClipNamed(std::u16string_view name) const;

  engine::Ref<engine::AudioSource> audio_;
  std::vector<std::shared_ptr<engine::AudioClip>> poetryAudios_;
  std::vector<engine::Vec3> marks_;
  std::vector<Caption> captions_;
  engine::Ref<engine::GameObject> firstButton_;
  engine::TaskHandle colouring_;
  engine::TaskHandle replay_;
};

}  // namespace zuvo
