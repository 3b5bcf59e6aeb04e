#pragma once
// The screen of one listen-and-assemble question: a title, an answer row that starts with the
// question's initial as a locked token, a bank of candidate tokens under it (sorted by sound
// file name, 24 apart, centred), and a character that speaks. A tap moves a candidate into the
// row, a tap on the placed one sends it back, and a new placement sends the earlier one back,
// so the row holds the initial and at most one placed token. Each placement sounds the initial
// and then the syllable; showing a question plays the blending demonstration (initial, final,
// syllable, prompt). The view tells its card when the answer may be judged, judges it, plays the
// wrong-answer shake and the right-answer celebration (ListenAssembleViewMerge.cpp: hop, then
// the tokens fly together into one token that shows the syllable).
//
// Tokens are copies of the hidden template child `tokenPrefab`; a bank slot remembers where its
// token lives and holds the `tokenPlaceHolder` copy while the token is away. Sounds come from
// the letter resources, else (for a fixed table of pinyin bases) from "Audio/拼音表/".
//
// Lifetimes: placements, returns, the demonstration and the celebration are tasks of this
// component; tweens are bound to the objects they move, and the celebration's timeline also
// carries this view's object as id, so destroying the view stops it. Every token is held by Ref
// and looked up again after each wait. A tap during a placement or return is dropped.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "pinyin/CourseEvent.h"
#include "pinyin/cards/ListenAssembleQuestion.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class DynamicTokenLayoutManager;
class JuicyButton;
class LetterResourceCollection;
class TokenWidget;

class ListenAssembleView : public engine::Component {
 public:
  using TokenDefinition = ListenAssembleQuestion::TokenDefinition;
  enum class ListenAssembleCheckOutcome {
    NotReady = 0,
    Correct = 1,
    Partial = 2,
    LockedOut = 3,
    Ignored = 4
  };

  struct BankTokenSlot {
    engine::Ref<TokenWidget> Token;
    engine::Ref<engine::GameObject> OriginalParent;
    int OriginalSiblingIndex = 0;
    engine::Vec2 OriginalPosition;
    engine::Ref<engine::GameObject> Placeholder;
  };

  // --- Authored ---
  engine::Ref<engine::Text> questionNameText;
  engine::Ref<engine::RectTransform> answersContainer;
  engine::Ref<engine::RectTransform> optionsContainer;
  engine::Ref<DynamicTokenLayoutManager> answerLayoutManager;
  float optionTokenSpacing = 24;
  float tokenMoveDuration = 0.3f;
  std::u16string correctSprite, incorrectSprite;  // sprite paths; neither is drawn
  engine::Ref<JuicyButton> characterJuicyButton;
  engine::Ref<engine::AudioSource> promptAudioSource, tokenAudioSource, optionsAudioSource;
  engine::Ref<engine::GameObject> tokenPrefab;
  engine::Ref<engine::GameObject> tokenPlaceHolder;

  static void Describe(engine::FieldList<ListenAssembleView>& f);

  CourseEvent<bool> OnReadyToCheckChanged;

  // --- Called by the card ---
  void SetLetterResources_zandor_20260615(std::shared_ptr<const LetterResourceCollection> c);
  void Initialize(std::shared_ptr<const ListenAssembleQuestion> question);
  bool IsReadyToCheck() const;
  ListenAssembleCheckOutcome EvaluateCurrentAssembly(std::vector<int>& wrongIndices) const;
  std::u16string GetCorrectAnswerString() const;
  std::vector<std::u16string> GetCurrentAnswerTexts() const;
  void ClearFeedback();
  void ShowIncorrectFeedback();
  // The whole right-answer celebration; a task of this view the card waits for.
  engine::TaskHandle StartCorrectFeedbackAnimation();
  void SetInteractionEnabled(bool on) { _interactionEnabled = on; }
  bool InteractionEnabled() const { return _interactionEnabled; }

  // --- Called by tokens ---
  void OnTokenClicked(TokenWidget* token);

  // --- Prompt ---
  void HandlePromptButtonClicked();
  void PlayHintAudio() { HandlePromptButtonClicked(); }
  bool CanPlayPrompt() const;
  bool HasHostSingleWordPrompt_zandor_20260609() const;
  float PlayHostSingleWordPrompt_zandor_20260609();

  // --- Queries ---
  const std::shared_ptr<const ListenAssembleQuestion>& ActiveQuestion() const {
    return activeQuestion;
  }
  std::vector<TokenDefinition> GetCurrentAnswerSequence() const;
  std::vector<TokenWidget*> GetAnswerTokens(bool includeLocked) const;
  int CountUserPlacedTokens() const;
  std::vector<TokenWidget*> BankTokens() const;
  const TokenDefinition* DefinitionOf(const TokenWidget* token) const;
  bool IsMoving() const { return _isMoving; }
  // The merged token of the celebration while it shows, else null.
  TokenWidget* MergedToken() const;

  // --- Sound ---
  std::shared_ptr<engine::AudioClip> GetAudioClipForText(const std::u16string& text) const;
  // "Audio/拼音表/<name>" for a toned (or toneless, 0) text whose base is a known sound.
  static bool TryGetKnownPinyinAudioPath_zandor_20260615(std::u16string_view text,
                                                         std::u16string& path);
  void StopSpellingSequence();
  void StopLocalAudioSources_zandor_20260615();
  void PlayOptionAudio(const std::u16string&) {}

  // --- The celebration (ListenAssembleViewMerge.cpp) ---
  std::u16string BuildMergedAnswerText_zandor_20260618(
      const std::vector<TokenWidget*>& tokens) const;
  void CalculateMergedTokenGeometry_zandor_20260618(const std::vector<TokenWidget*>& tokens,
                                                    engine::Vec2& center, engine::Vec2& size) const;
  std::map<const TokenWidget*, engine::Vec2> NormalizeAnswerTokensForMergeStart_zandor_20260618(
      const std::vector<TokenWidget*>& tokens);
  void RestoreSourceTokensAfterMerge_zandor_20260618(
      const std::vector<engine::Ref<TokenWidget>>& tokens,
      const std::map<const TokenWidget*, engine::Vec2>& starts);
  static engine::CanvasGroup* EnsureCanvasGroup_zandor_20260618(engine::GameObject* object);
  void ClearRewardEffect_zandor_20260604();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ClearRuntimeObjects();
  void BuildTokens();
  TokenWidget* MakeToken(engine::RectTransform* parent, const std::u16string& text,
                         const std::u16string& icon, std::u16string name);
  void SetupAudioPlayers();
  void RefreshReadyState(bool forceNotify);
  BankTokenSlot* SlotOf(const TokenWidget* token);
  void CreatePlaceholderFor(BankTokenSlot& slot);
  void PlayCharacterAnimation();
  void PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
  std::u16string FirstCorrectText() const;

  engine::Task PlacementRoutine(engine::Ref<TokenWidget> token);
  engine::Task ReturnRoutine(engine::Ref<TokenWidget> token);
  engine::Task AutoPlaySpellingSequence();
  engine::Task SpellingSequenceRoutine(engine::Ref<TokenWidget> token);
  engine::Task AutoPlayPromptRoutine();
  engine::Task ShowCorrectFeedbackAnimation();
  engine::Task PlayPreMergeCorrectJump_zandor_20260618(
      std::vector<engine::Ref<TokenWidget>> tokens);
  engine::Task PlaySingleTokenCorrectFallback_zandor_20260618(
      std::vector<engine::Ref<TokenWidget>> tokens);
  engine::Task PlayMagneticMergeCorrectAnimation_zandor_20260618(
      std::vector<engine::Ref<TokenWidget>> tokens);

  std::shared_ptr<const LetterResourceCollection> letterResources;
  std::shared_ptr<const ListenAssembleQuestion> activeQuestion;
  std::vector<std::pair<engine::Ref<TokenWidget>, TokenDefinition>> tokenDataLookup;
  std::vector<BankTokenSlot> bankSlots;
  bool _isMoving = false;
  bool _interactionEnabled = true;
  bool _cachedReadyState = false;
  engine::TaskHandle spellingRoutine_, autoPlayRoutine_, moveRoutine_;
  std::vector<engine::Ref<engine::GameObject>> _rewardFxObjects_zandor_20260604;
  std::vector<engine::Ref<TokenWidget>> _mergedAnswerSourceTokens_zandor_20260618;
};

}  // namespace zuvo::pinyin
