#pragma once
// The small review with the dog "小复习" (on the study canvas of 03小狗场景, or from the
// character library's dog entry): a two-part quiz over the review characters in which every
// right answer of part one puts a dish on the dog's plate. Part one "听音辨字": the character's
// "词" clip plays every 5 s and the child taps the right one of four characters. Part two
// "认字辨音": the character is shown large, two options each show a pinyin and play their own
// character's clip in turn, and the child taps the option whose sound is the character's. A
// wrong tap stores the tapped character as error-prone; a question answered after a wrong tap
// puts its character on the dashboard's not-mastered list (by glyph in part one, by sound in
// part two). At the end the dog eats from the plate, runs off, and the game reports
// GameXiaoFuXi_Finish to the driver.
//
// Lifecycle: no link controller. The component stores itself in `Instance` (a Ref: empty once
// the game is gone) when it wakes; the driver's sweep calls Uninstall while it lives. Its
// intro, question changes, part-two sound cycle, prompt repetition and delayed question change
// are tasks on this component, its tweens are linked to it, so the game's object going ends
// them all. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

namespace zuvo {

class DogButton;

class Game_dog : public engine::Component {
 public:
  static constexpr std::u16string_view QUESTION = u"Panel/Question";
  static constexpr std::u16string_view PANEL = u"Panel";
  static constexpr std::u16string_view VIOCE = u"voice";
  static constexpr std::u16string_view VOICE_LOAD = u"load";
  static constexpr std::u16string_view TIP = u"bg/Text";
  static constexpr std::u16string_view PANEL_GU_BUAN_JIN = u"gubianjin";
  static constexpr std::u16string_view PLATE = u"餐盘";
  static constexpr std::u16string_view APERTURE = u"光圈";
  static constexpr float PERCENTAGE_PLAYBACK = 0.7f;
  static constexpr float _audioInterval = 5;
  static constexpr int _secondGameAnswerCount = 2;
  static constexpr int kFirstGameAnswerCount = 4;
  // After a wrong tap: the next question or the prompt again.
  static constexpr float kAfterWrong = 1.7f;
  static constexpr float kAfterRightExtra = 0.5f;
  static constexpr float kBetweenParts = 2;
  static constexpr float kPanelOpen = 0.8f;

  // ---- fields in declaration order (T: set on the template; C: set by the code) ----
  int GameLevel = 0;                                                // C
  std::vector<engine::Ref<DogButton>> btnAnswerDog;                 // T
  engine::Ref<engine::GameObject> panelQuestion;                    // C
  engine::Ref<engine::Animator> animDog;                            // C
  std::u16string QuestionStr;                                       // C
  std::u16string tmpQuestionStr;                                    // C
  engine::Ref<engine::GameObject> wordAnim;                         // T, optional
  engine::Ref<engine::GameObject> voice;                            // T
  engine::Ref<engine::GameObject> panel;                            // C
  engine::Ref<engine::AudioSource> myAudioSource;                   // C
  engine::Ref<engine::Image> _voiceProgressBar;                     // C
  std::vector<engine::Ref<engine::GameObject>> btnRightOrWrong;     // T
  std::u16string rightAnswer;                                       // C
  std::shared_ptr<engine::AudioClip> rightClip;                     // C
  engine::Ref<engine::Text> tip;                                    // C
  engine::Ref<engine::GameObject> plate;                            // C
  engine::Ref<engine::GameObject> targetPos;                        // T
  engine::Ref<engine::GameObject> PlateAperture;                    // C
  engine::Ref<engine::GameObject> panelGuBianJin;                   // C
  std::vector<engine::Ref<engine::TweenAnimation>> ani;             // C
  std::string pyF;                                                  // T
  std::string wordF;                                                // T
  engine::Ref<engine::Text> progressText;                           // T
  engine::Ref<engine::Text> linkTip;                                // T
  bool isSecondGame = false;                                        // C
  std::vector<engine::Ref<engine::Text>> answerText;                // C
  engine::Ref<engine::GameObject> _bottomSubtitle;                  // C
  std::vector<engine::Ref<engine::Text>> _wordAnswerForSecondGame;  // C
  engine::Ref<engine::Text> textQuestionForSecondGame;              // C
  bool isRightStatus = false;                                       // C

  // The live game (empty when there is none).
  static engine::Ref<Game_dog> Instance;

  static void Describe(engine::FieldList<Game_dog>& f);
  static void Register();

  // While Instance lives: stops its tasks and destroys its object.
  static void Uninstall();
  static bool Exists();

  // Opens part one (the intro's end, or a tap on the plate or the ring).
  void QuestionShow();
  // The change of question, as a task.
  void Next();
  // Restarts the prompt: now and every 5 s.
  void PlayLoopZuCiClip();
  void DoRightAction();
  void DoErrorAction(std::u16string_view tapped);
  // The end show; returns its duration (1 s).
  float GameOver();
  // Kills the option labels' parents' tweens and scales them to 1; the one labelled `word`
  // pulses endlessly. No caller in the app.
  void StopAllOptionsAnimation(std::u16string_view word);
  // The answered character leaves QuestionStr; after a wrong tap it joins the dashboard's
  // not-mastered list of the part.
  void RemoveAndAddQuestionStr(std::u16string_view answered);

  // The progress text for what is left in QuestionStr.
  void UpdateProgress();
  // The pending prompt repetition and delayed question change.
  bool PromptRepeating() const { return _repeat.IsRunning(); }
  bool NextPending() const { return _next.IsRunning(); }
  // What the last question offered, in order.
  const std::u16string& Options() const { return _options; }
  // Whether the intro still runs.
  bool InIntro() const { return _intro.IsRunning(); }
  // Stops every pending invocation (prompt repetition, delayed Next).
  void CancelInvokes();
  // Resets part two's option marks and fills.
  void ResetAnswerForSecondPart();

  static void Log(const std::u16string& line);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUp();
  engine::Task Intro();
  void StartGame();
  void NextLevel();
  void AnswerValue();
  void PlayAudioAndAnim_Imp();
  void InvokePrompt(float delay);
  void InvokeNext(float delay);
  engine::Task Repeat(float delay);
  engine::Task After(float delay);
  engine::Task SetNext();
  engine::Task BetweenParts();
  void SecondQuestion();
  engine::Task SoundCycle();
  void ResetButtons();
  void SubtitleFor(const std::u16string& word);
  engine::Task EndShow();
  engine::GameObject* RootChild(std::u16string_view path) const;

  engine::TaskHandle _intro;
  engine::TaskHandle _repeat;
  engine::TaskHandle _next;
  std::u16string _options;
  bool _over = false;
};

}  // namespace zuvo
