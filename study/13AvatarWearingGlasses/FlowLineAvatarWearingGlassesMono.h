#pragma once
// The glasses show "动物眼镜秀": the child hears a review character, reads its pinyin and picks
// it among three options; each pick flies the next pair of the three glasses offered onto the
// three animals. A right pick closes the question once the first pair has landed: the
// character's word clip, then the next question. After the last character the game destroys
// its own object and reports (no link controller).
//
// Markers in names guard one-shot taps: the game object is named after the current character
// ("_correct" once answered right), an option button after its character ("_clicked" once
// tapped), a glasses image after its picture ("_choosed" once used). A new question renames
// them all.
//
// Lifecycle: Start copies the review characters and asks the first question. The flights and
// bounces are tweens on the copies (they die with them), the next question a delayed call on
// this component: the driver's sweep ends them all. Callbacks hold Refs. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/EnumGeneral.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLineAvatarWearingGlassesMono : public engine::Component {
 public:
  static constexpr int kCount = 3;
  static constexpr float kFlight = 0.35f;
  static constexpr float kFlightStep = 0.1f;
  static constexpr float kBounceHeight = 20;
  static constexpr float kBounceTime = 0.15f;
  // After the word clip, before the next question.
  static constexpr float kNextGap = 0.2f;

  // ---- set on the template ----
  std::vector<std::shared_ptr<engine::Sprite>> glassesStandbySprites;
  std::vector<std::shared_ptr<engine::Sprite>> avatarStandbySprites;
  std::vector<engine::Ref<engine::Text>> options;
  std::vector<engine::Ref<engine::Image>> glasses;
  std::vector<engine::Ref<engine::Image>> avatars;
  engine::Ref<engine::Text> currentPinyinText;
  // ---- filled by the code ----
  std::u16string _reviewWords;
  std::vector<engine::Ref<engine::GameObject>> _glassClones;

  static void Describe(engine::FieldList<FlowLineAvatarWearingGlassesMono>& f);
  static void Register();

  // The option buttons' click (the button itself is the argument).
  void OnClickOption(engine::GameObject* option);
  // One question, or the end when no character is left.
  virtual void InitNextOne();
  // `count` pictures drawn from `sprites` in random order: all different when there are enough,
  // repeating when there are fewer (logged), none from an empty set.
  static std::vector<std::shared_ptr<engine::Sprite>> RandomSprites(
      const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int count = kCount);

 protected:
  void Start() override;

  // The daily variant's hooks.
  virtual const char* LogTag() const { return "[FlowLineAvatarWearingGlassesMono] "; }
  virtual EnumGeneral FinishValue() const {
    return EnumGeneral::Mainline_AvatarWearingGlasses_Finish;
  }
  // True: the tap is dropped before anything happens.
  virtual bool IgnoresTap(engine::GameObject* /*option*/) const { return false; }
  virtual void OnJudged(bool /*right*/) {}
  // Closes the answered question: drops the character (every occurrence) from the list.
  virtual void CloseQuestion(const std::u16string& word);

  void Log(const std::u16string& line) const;
  void Finish();
  void CreateOptions();
  void ChooseSpritesFromStandby();
  void EmptyGlassClones();
  // The label (options[i]) on a button, or null.
  engine::Text* LabelOf(engine::GameObject* option) const;

 private:
  void PutOn(engine::Image* chosen, bool right);
  void OnFirstBounceEnd(int question, bool right);
  int question_ = 0;
  int closed_ = -1;
  bool warnedPictures_ = false;
};

}  // namespace zuvo
