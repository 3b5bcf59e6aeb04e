/*
 * Shows one question as two rows, the bank of candidates and the answer row behind the locked
 * initial, and moves tokens between them on taps. Initialize clears the old objects, builds the
 * tokens and may start the spoken demonstration. A tap runs a placement routine that moves the
 * token, sends an earlier one home, speaks the blend and raises the ready event if readiness
 * changed. Judging compares the ids in the answer row with the question's sequence. The bank slots
 * remember where tokens belong, tokenDataLookup ties widgets to definitions, and _isMoving lets
 * one move run at a time.
 */
#include "pinyin/cards/ListenAssembleView.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/LayoutGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/LetterResourceCollection.h"
#include "pinyin/PinyinUtils.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/DynamicTokenLayoutManager.h"
#include "pinyin/cards/TokenWidget.h"

namespace zuvo::pinyin {

using engine::Ref;
using engine::Vec2;

namespace {

// Bases are held without a tone digit, which the lookup cuts off before it searches here. They are
// not a list of all syllables: "zhi" is in it, "ma" is not.
const std::set<std::u16string>& KnownPinyinAudioBases() {
  static const std::set<std::u16string> bases{
      u"a",   u"o",   u"e",  u"i",   u"u",    u"v",   u"ai",  u"ei",  u"ui", u"ao",  u"ou",
      u"iu",  u"ie",  u"ve", u"er",  u"an",   u"en",  u"in",  u"un",  u"vn", u"ang", u"eng",
      u"ing", u"ong", u"b",  u"p",   u"m",    u"f",   u"d",   u"t",   u"n",  u"l",   u"g",
      u"k",   u"h",   u"j",  u"q",   u"x",    u"z",   u"c",   u"s",   u"zh", u"ch",  u"sh",
      u"r",   u"y",   u"w",  u"zhi", u"chi",  u"shi", u"ri",  u"zi",  u"ci", u"si",  u"yi",
      u"wu",  u"yu",  u"ye", u"yue", u"yuan", u"yin", u"yun", u"ying"};
  return bases;
}

// The sound file name of a text without ".mp3" ("ā" -> "a1").
std::u16string SoundName(std::u16string_view text) {
  std::u16string name = PinyinUtils::GetAudioFileName(text);
  for (size_t at; (at = name.find(u".mp3")) != std::u16string::npos;) name.erase(at, 4);
  return name;
}

std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view sep) {
  std::u16string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::u16string(sep) : u"") + parts[i];
  return out;
}

// Does nothing when there is no Audio instance, so moves still work without sound.
void PlayCourseGroupSound(int clip) {
  if (Audio* audio = Audio::Instance()) audio->PlaySound(0, clip, 1);
}

}  // namespace

void ListenAssembleView::Describe(engine::FieldList<ListenAssembleView>& f) {
  f.Field("questionNameText", &ListenAssembleView::questionNameText)
      .Field("answersContainer", &ListenAssembleView::answersContainer)
      .Field("optionsContainer", &ListenAssembleView::optionsContainer)
      .Field("answerLayoutManager", &ListenAssembleView::answerLayoutManager)
      .Field("optionTokenSpacing", &ListenAssembleView::optionTokenSpacing)
      .Field("tokenMoveDuration", &ListenAssembleView::tokenMoveDuration)
      .Field("correctSprite", &ListenAssembleView::correctSprite)
      .Field("incorrectSprite", &ListenAssembleView::incorrectSprite)
      .Field("characterJuicyButton", &ListenAssembleView::characterJuicyButton)
      .Field("promptAudioSource", &ListenAssembleView::promptAudioSource)
      .Field("tokenAudioSource", &ListenAssembleView::tokenAudioSource)
      .Field("optionsAudioSource", &ListenAssembleView::optionsAudioSource)
      .Field("tokenPrefab", &ListenAssembleView::tokenPrefab)
      .Field("tokenPlaceHolder", &ListenAssembleView::tokenPlaceHolder);
}

void ListenAssembleView::SetLetterResources_zandor_20260615(
    std::shared_ptr<const LetterResourceCollection> collection) {
  // A null collection is ignored and the one set earlier stays in use.
  if (collection) letterResources = std::move(collection);
}

// ---- showing a question ----

void ListenAssembleView::Initialize(std::shared_ptr<const ListenAssembleQuestion> question) {
  // Stopped before activeQuestion changes: the sound routines read that member again after their
  // waits, so an old run would go on with the new question's texts.
  StopSpellingSequence();
  activeQuestion = std::move(question);
  if (!activeQuestion) return;
  if (engine::Text* title = questionNameText.Get()) title->SetText(activeQuestion->displayName);
  // The old tokens go before the layout manager is checked. If it is missing, the view is left
  // with empty rows and nothing is built.
  ClearRuntimeObjects();
  _interactionEnabled = true;
  _cachedReadyState = false;
  _isMoving = false;
  if (!answerLayoutManager && answersContainer)
    answerLayoutManager = answersContainer->gameObject()->GetComponent<DynamicTokenLayoutManager>();
  if (!answerLayoutManager) {
    engine::Log::Error("answersContainer 上缺少 DynamicTokenLayoutManager 组件!");
    return;
  }
  BuildTokens();
  SetupAudioPlayers();
  // Forced, so listeners are told even though the cached value is already false. This resets a
  // button that was ready for the previous question.
  RefreshReadyState(true);
  if (activeQuestion->autoPlayPromptOnEnter)
    autoPlayRoutine_ = StartCoroutine(AutoPlaySpellingSequence(), "AutoPlaySpellingSequence");
}

void ListenAssembleView::ClearRuntimeObjects() {
  // Bank tokens are destroyed through their slots because they may stand in either row. The pass
  // over both rows' children then reaches what has no slot, such as the locked initial.
  ClearRewardEffect_zandor_20260604();
  for (auto& slot : bankSlots) {
    if (TokenWidget* t = slot.Token.Get()) engine::Destroy(t->gameObject());
    if (engine::GameObject* p = slot.Placeholder.Get()) engine::Destroy(p);
  }
  bankSlots.clear();
  tokenDataLookup.clear();
  for (engine::RectTransform* row : {answersContainer.Get(), optionsContainer.Get()}) {
    if (!row) continue;
    for (const auto& child : row->gameObject()->Children()) engine::Destroy(child.get());
  }
}

// Returns null when the prefab, the parent or the prefab's TokenWidget is missing. Callers skip
// such a token, so it gets neither a lookup entry nor a bank slot.
TokenWidget* ListenAssembleView::MakeToken(engine::RectTransform* parent,
                                           const std::u16string& text, const std::u16string& icon,
                                           std::u16string name) {
  engine::GameObject* prefab = tokenPrefab.Get();
  if (!prefab || !parent) return nullptr;
  engine::GameObject* g = engine::Instantiate(prefab, parent->gameObject());
  g->SetName(std::move(name));
  g->SetActive(true);
  auto* token = g->GetComponent<TokenWidget>();
  if (!token) {
    engine::Log::Error("[ListenAssembleView] tokenPrefab 上缺少 TokenWidget 组件");
    engine::Destroy(g);
    return nullptr;
  }
  token->Initialize(this);
  token->SetDisplay(text, cards::LoadSprite(icon));
  token->clickSound = SoundType::ListenAssembleView_Click;
  return token;
}

void ListenAssembleView::BuildTokens() {
  const ListenAssembleQuestion& q = *activeQuestion;
  engine::RectTransform* bank = optionsContainer.Get();
  // The bank is positioned by hand below. An active layout group would move the tokens away from
  // the positions stored in their slots.
  if (bank)
    if (auto* group = bank->gameObject()->GetComponent<engine::LayoutGroup>())
      group->SetEnabled(false);

  if (!q.shengmu.empty()) {
    if (TokenWidget* t =
            MakeToken(answersContainer.Get(), q.shengmu, {}, u"Token_Shengmu_" + q.shengmu)) {
      // Being locked keeps the initial out of GetAnswerTokens(false), so it neither counts as a
      // placed token nor shifts the sequence that is judged.
      t->SetLocked(true);
      t->MarkAsFirstCorrect();
      answerLayoutManager->AddToken(t->RectTransform(), -1);
      TokenDefinition d;
      d.instanceId = u"shengmu_token_instance";
      d.tokenId = d.displayText = q.shengmu;
      // The initial gets a lookup entry but no bank slot. Without a slot, OnTokenClicked ignores
      // taps on it.
      tokenDataLookup.emplace_back(Ref<TokenWidget>(t), std::move(d));
    }
  }

  std::vector<TokenDefinition> candidates = q.correctSequence;
  candidates.insert(candidates.end(), q.distractors.begin(), q.distractors.end());
  // Without this sort the correct tokens would stand first in the bank. Being stable, it keeps
  // tokens with equal sound names in source order, the correct one ahead of the distractor.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return PinyinUtils::GetAudioFileName(a.displayText) <
           PinyinUtils::GetAudioFileName(b.displayText);
  });
  std::vector<std::u16string> keys;
  for (const auto& c : candidates) keys.push_back(PinyinUtils::GetAudioFileName(c.displayText));
  engine::Log::Info(u"BuildTokens Source Order: " + Join(keys, u", "));

  std::vector<TokenWidget*> made;
  float total = 0;
  for (const auto& c : candidates) {
    TokenWidget* t = MakeToken(bank, c.displayText, c.icon, u"Token_" + c.displayText);
    if (!t) continue;
    tokenDataLookup.emplace_back(Ref<TokenWidget>(t), c);
    made.push_back(t);
    total += t->RectTransform()->SizeDelta().x;
  }
  if (made.size() > 1) total += optionTokenSpacing * static_cast<float>(made.size() - 1);
  // Tokens run from left to right around the middle. Three tokens 100 wide with a spacing of 20
  // give a total of 340, so x starts at -170 and the centres land at -120, 0 and 120. This assumes
  // centred pivots and anchors.
  float x = -total / 2;
  for (TokenWidget* t : made) {
    engine::RectTransform* r = t->RectTransform();
    const float w = r->SizeDelta().x;
    r->SetAnchoredPosition({x + w / 2, 0});
    BankTokenSlot slot;
    slot.Token = t;
    slot.OriginalParent = t->gameObject()->Parent();
    slot.OriginalSiblingIndex = t->gameObject()->SiblingIndex();
    // Stored after the position is set, since this is where the token returns and where its
    // placeholder stands.
    slot.OriginalPosition = r->AnchoredPosition();
    bankSlots.push_back(slot);
    x += w + optionTokenSpacing;
  }
  answerLayoutManager->UpdateLayout(false);
}

// ---- taps, placements and returns ----

ListenAssembleView::BankTokenSlot* ListenAssembleView::SlotOf(const TokenWidget* token) {
  // Gives null for a null token and for one without a slot, such as the initial. The result points
  // into bankSlots, so it must not be kept across a wait during which the bank could be rebuilt.
  for (auto& slot : bankSlots)
    if (token && slot.Token.Get() == token) return &slot;
  return nullptr;
}

void ListenAssembleView::OnTokenClicked(TokenWidget* token) {
  if (_isMoving || !_interactionEnabled || !token) return;
  if (!SlotOf(token)) return;
  _isMoving = true;  // taken now: a second tap this frame is dropped too
  moveRoutine_ = StartCoroutine(PlacementRoutine(Ref<TokenWidget>(token)), "TokenPlacement");
}

// Handles both directions. A token already in the answer row goes back to the bank. One from the
// bank joins the row, and the free token that stood there before is sent home. Every exit has to
// clear _isMoving, otherwise OnTokenClicked would drop all later taps.
engine::Task ListenAssembleView::PlacementRoutine(Ref<TokenWidget> token) {
  _isMoving = true;
  ClearFeedback();
  StopSpellingSequence();
  TokenWidget* t = token.Get();
  engine::RectTransform* row = answersContainer.Get();
  DynamicTokenLayoutManager* layout = answerLayoutManager.Get();
  if (!t || !row || !layout) {
    _isMoving = false;
    co_return;
  }
  if (t->gameObject()->Parent() == row->gameObject()) {
    // Laid out while still a child, so the row keeps its room until the next layout.
    layout->RemoveToken(t->RectTransform());
    layout->UpdateLayout(true);
    co_await ReturnRoutine(token);
    // The placed count fell when the layout let go of the token, but listeners hear of it only now
    // that the token is home.
    RefreshReadyState(false);
    _isMoving = false;
    co_return;
  }
  PlayOptionAudio(t->DisplayedText());
  if (BankTokenSlot* slot = SlotOf(t)) CreatePlaceholderFor(*slot);
  std::vector<Ref<TokenWidget>> earlier;
  // Collected before the new token joins the layout, so an empty list means that there is nothing
  // to send back.
  for (TokenWidget* placed : GetAnswerTokens(false)) earlier.emplace_back(placed);
  t->gameObject()->SetParent(row->gameObject(), true);
  layout->AddToken(t->RectTransform(), -1);
  layout->UpdateLayout(true);
  PlayCourseGroupSound(1);
  co_await engine::Seconds(tokenMoveDuration);

  if (!earlier.empty()) {
    // Checked again after the wait, because the token may have been destroyed meanwhile. With "b"
    // locked and "a" placed, a tap on "o" first gives b, a, o; then "a" leaves and the row closes
    // to b, o.
    if (TokenWidget* first = earlier.front().Get()) {
      engine::TweenPunchScale(first->gameObject(), {0.2f, 0.2f, 0}, 0.2f, 2, 0.5f);
      if (DynamicTokenLayoutManager* l = answerLayoutManager.Get())
        l->RemoveToken(first->RectTransform());
      // Started without waiting for it, so the way home runs alongside the row's new layout. The
      // wait below lasts as long as the move.
      if (SlotOf(first)) StartCoroutine(ReturnRoutine(earlier.front()), "TokenReturn");
      if (DynamicTokenLayoutManager* l = answerLayoutManager.Get()) l->UpdateLayout(true);
    }
    co_await engine::Seconds(tokenMoveDuration);
  }
  if (token) spellingRoutine_ = StartCoroutine(SpellingSequenceRoutine(token), "SpellingSequence");
  // Swapping one token for another usually raises nothing: with a one-token answer the count goes
  // from 1 to 2 and back to 1, and readiness stays true throughout.
  RefreshReadyState(false);
  _isMoving = false;
}

// Brings a token back to the parent and position kept in its slot. It does not touch the answer
// layout, so the caller must remove the token there first; otherwise it would still count as
// placed.
engine::Task ListenAssembleView::ReturnRoutine(Ref<TokenWidget> token) {
  TokenWidget* t = token.Get();
  BankTokenSlot* slot = SlotOf(t);
  if (!slot) co_return;
  if (!t->IsLocked()) t->SetState(JuicyState::Normal, false);
  PlayCourseGroupSound(2);
  if (engine::GameObject* parent = slot->OriginalParent.Get())
    t->gameObject()->SetParent(parent, true);
  cards::TweenAnchoredPosition(t->RectTransform(), slot->OriginalPosition, tokenMoveDuration)
      .SetEase(engine::Ease::OutBack);
  // The placeholder stays until the move is over, so the gap in the bank is marked while the token
  // is on its way.
  co_await engine::Seconds(tokenMoveDuration);
  // Looked up again: the bank may have been rebuilt meanwhile.
  if (BankTokenSlot* again = SlotOf(token.Get())) {
    if (engine::GameObject* p = again->Placeholder.Get()) engine::Destroy(p);
    again->Placeholder = nullptr;
  }
}

void ListenAssembleView::CreatePlaceholderFor(BankTokenSlot& slot) {
  engine::GameObject* prefab = tokenPlaceHolder.Get();
  engine::GameObject* parent = slot.OriginalParent.Get();
  TokenWidget* t = slot.Token.Get();
  // A slot has at most one placeholder. A second call while one stands changes nothing.
  if (!prefab || !parent || slot.Placeholder || !t) return;
  engine::GameObject* marker = engine::Instantiate(prefab, parent);
  if (auto* r = marker->GetComponent<engine::RectTransform>()) {
    // Takes the token's size and home position, so the marker fills exactly the gap the token
    // leaves.
    r->SetSizeDelta(t->RectTransform()->SizeDelta());
    r->SetAnchoredPosition(slot.OriginalPosition);
  }
  marker->SetActive(true);
  slot.Placeholder = marker;
}

// ---- readiness and judgement ----

bool ListenAssembleView::IsReadyToCheck() const {
  // At least one free token must be placed. For a sequence of two without early check, one placed
  // token is not enough and two are; with early check, one will do. For an empty sequence a single
  // token is enough to be ready.
  if (!activeQuestion) return false;
  const int placed = CountUserPlacedTokens();
  if (placed == 0) return false;
  const auto& correct = activeQuestion->correctSequence;
  if (!correct.empty())
    return activeQuestion->allowEarlyCheck || placed >= static_cast<int>(correct.size());
  return true;
}

void ListenAssembleView::RefreshReadyState(bool forceNotify) {
  const bool ready = IsReadyToCheck();
  if (!forceNotify && ready == _cachedReadyState) return;
  // Stored before the event is raised, so a listener that calls back into the view finds the new
  // state.
  _cachedReadyState = ready;
  OnReadyToCheckChanged.Raise(ready);
}

// Compares position by position and puts the wrong indexes, counted without the locked initial,
// into the list. Expected A, B against placed A, C, D gives 1 and 2. Missing and surplus tokens
// count as wrong. Partial also covers an answer with nothing right. The list is empty for NotReady
// too, so callers must go by the outcome.
ListenAssembleView::ListenAssembleCheckOutcome ListenAssembleView::EvaluateCurrentAssembly(
    std::vector<int>& wrong) const {
  wrong.clear();
  if (!IsReadyToCheck()) return ListenAssembleCheckOutcome::NotReady;
  const auto& expected = activeQuestion->correctSequence;
  const auto placed = GetCurrentAnswerSequence();
  for (size_t j = 0; j < expected.size(); ++j)
    if (j >= placed.size() || expected[j].instanceId != placed[j].instanceId)
      wrong.push_back(static_cast<int>(j));
  for (size_t j = expected.size(); j < placed.size(); ++j) wrong.push_back(static_cast<int>(j));
  return wrong.empty() && expected.size() == placed.size() ? ListenAssembleCheckOutcome::Correct
                                                           : ListenAssembleCheckOutcome::Partial;
}

// Joins the tokens to be placed only; the locked initial is not part of the result.
std::u16string ListenAssembleView::GetCorrectAnswerString() const {
  if (!activeQuestion) return {};
  std::u16string out;
  for (const auto& t : activeQuestion->correctSequence) out += t.displayText;
  return out;
}

std::u16string ListenAssembleView::FirstCorrectText() const {
  return activeQuestion && !activeQuestion->correctSequence.empty()
             ? activeQuestion->correctSequence.front().displayText
             : std::u16string();
}

std::vector<std::u16string> ListenAssembleView::GetCurrentAnswerTexts() const {
  std::vector<std::u16string> texts;
  for (const auto& d : GetCurrentAnswerSequence())
    if (!d.displayText.empty()) texts.push_back(d.displayText);
  return texts;
}

const ListenAssembleView::TokenDefinition* ListenAssembleView::DefinitionOf(
    const TokenWidget* token) const {
  // The result points into tokenDataLookup and holds only until the tokens are rebuilt. Code that
  // waits afterwards should copy what it needs first.
  for (const auto& [ref, def] : tokenDataLookup)
    if (token && ref.Get() == token) return &def;
  return nullptr;
}

std::vector<ListenAssembleView::TokenDefinition> ListenAssembleView::GetCurrentAnswerSequence()
    const {
  std::vector<TokenDefinition> out;
  // Free tokens only, so index 0 is the first token after the locked initial and lines up with
  // index 0 of correctSequence.
  for (TokenWidget* t : GetAnswerTokens(false))
    if (const TokenDefinition* d = DefinitionOf(t)) out.push_back(*d);
  return out;
}

std::vector<TokenWidget*> ListenAssembleView::GetAnswerTokens(bool includeLocked) const {
  std::vector<TokenWidget*> out;
  const DynamicTokenLayoutManager* layout = answerLayoutManager.Get();
  if (!layout) return out;
  // The order comes from the layout manager and not from the child order in the scene. A token
  // that is travelling home is already out of this list, since it is removed from the layout
  // first.
  for (TokenWidget* t : layout->GetTokensInOrder())
    if (includeLocked || !t->IsLocked()) out.push_back(t);
  return out;
}

int ListenAssembleView::CountUserPlacedTokens() const {
  return static_cast<int>(GetAnswerTokens(false).size());
}

std::vector<TokenWidget*> ListenAssembleView::BankTokens() const {
  std::vector<TokenWidget*> out;
  // Slots stay while their tokens are in the answer row, so the result includes placed tokens as
  // well.
  for (const auto& slot : bankSlots)
    if (TokenWidget* t = slot.Token.Get()) out.push_back(t);
  return out;
}

// ---- feedback ----

void ListenAssembleView::ShowIncorrectFeedback() {
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Wrong, 1);
  float delay = 0;
  // The locked initial takes part too. Each token starts 0.08 seconds after the one before, so
  // three tokens start at 0, 0.08 and 0.16.
  for (TokenWidget* t : GetAnswerTokens(true)) {
    t->PlayIncorrectFeedbackAnimation(cards::LoadSprite(incorrectSprite), delay);
    delay += 0.08f;
  }
}

void ListenAssembleView::ClearFeedback() {
  ClearRewardEffect_zandor_20260604();
  for (auto& slot : bankSlots)
    if (TokenWidget* t = slot.Token.Get()) t->SetHighlight(false);
  // The slots cover the bank tokens wherever they stand; this second pass is what reaches the
  // locked initial.
  if (engine::RectTransform* row = answersContainer.Get())
    for (const auto& child : row->gameObject()->Children())
      if (auto* t = child->GetComponent<TokenWidget>()) t->SetHighlight(false);
}

// ---- sound ----

void ListenAssembleView::SetupAudioPlayers() {
  engine::AudioSource* source = promptAudioSource.Get();
  if (!source) return;
  std::shared_ptr<engine::AudioClip> clip;
  // With a host prompt the source gets no clip, as the host does the playing. Otherwise
  // promptAudio comes first and the toned text is the fallback. A null result is still set below,
  // so the previous question's clip cannot be replayed.
  if (!HasHostSingleWordPrompt_zandor_20260609()) {
    clip = cards::LoadClip(activeQuestion->promptAudio);
    if (!clip && !activeQuestion->tonedPinyin_zandor_20260615.empty())
      clip = GetAudioClipForText(activeQuestion->tonedPinyin_zandor_20260615);
  }
  source->SetClip(clip);
  source->SetPlayOnAwake(false);
  source->SetLoop(false);
}

bool ListenAssembleView::HasHostSingleWordPrompt_zandor_20260609() const {
  return activeQuestion && !activeQuestion->hostSingleWordPrompt_zandor_20260609.empty() &&
         ZuvoPinYinHostBridge_zandor_20260608::HasMainSingleWordAudio_zandor_20260615(
             activeQuestion->hostSingleWordPrompt_zandor_20260609);
}

// Returns the host's value, which the demonstration uses as the number of seconds to wait, or 0
// when the host has no prompt.
float ListenAssembleView::PlayHostSingleWordPrompt_zandor_20260609() {
  if (!HasHostSingleWordPrompt_zandor_20260609()) return 0;
  return ZuvoPinYinHostBridge_zandor_20260608::PlayMainSingleWordAudio_zandor_20260609(
      activeQuestion->hostSingleWordPrompt_zandor_20260609);
}

bool ListenAssembleView::CanPlayPrompt() const {
  if (HasHostSingleWordPrompt_zandor_20260609()) return true;
  const engine::AudioSource* source = promptAudioSource.Get();
  return source && source->Clip();
}

void ListenAssembleView::HandlePromptButtonClicked() {
  // Both stops are needed: the first ends the steps still to come, the second silences what is
  // already sounding from this view's own sources. They come before the check, so a press quiets
  // the view even when there is no prompt.
  StopSpellingSequence();
  StopLocalAudioSources_zandor_20260615();
  if (!CanPlayPrompt()) return;
  PlayCharacterAnimation();
  if (HasHostSingleWordPrompt_zandor_20260609()) {
    PlayHostSingleWordPrompt_zandor_20260609();
    return;
  }
  // Not null here: without a host prompt, CanPlayPrompt is true only for a source that has a clip.
  engine::AudioSource* source = promptAudioSource.Get();
  source->Stop();
  source->Play();
}

void ListenAssembleView::PlayCharacterAnimation() {
  JuicyButton* character = characterJuicyButton.Get();
  if (!character) return;
  character->muteSound = true;
  character->SetHighlightOnPress(false);
  // Ends a punch that is still running, as two at once would both act on the same scale.
  engine::TweenManager::Current().Kill(character->gameObject(), true);
  engine::TweenPunchScale(character->gameObject(), {0.1f, 0.1f, 0}, 0.2f, 1, 0.5f);
}

void ListenAssembleView::PlayOn(engine::AudioSource* source,
                                const std::shared_ptr<engine::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip, 1);
}

void ListenAssembleView::StopSpellingSequence() {
  // Only the routines end here; a clip already started plays on. The placement routine calls this
  // method itself, so moveRoutine_ must stay out of it.
  if (spellingRoutine_.IsRunning()) StopCoroutine(spellingRoutine_);
  if (autoPlayRoutine_.IsRunning()) StopCoroutine(autoPlayRoutine_);
  spellingRoutine_ = {};
  autoPlayRoutine_ = {};
}

void ListenAssembleView::StopLocalAudioSources_zandor_20260615() {
  for (engine::AudioSource* s :
       {promptAudioSource.Get(), tokenAudioSource.Get(), optionsAudioSource.Get()})
    if (s) s->Stop();
}

std::shared_ptr<engine::AudioClip> ListenAssembleView::GetAudioClipForText(
    const std::u16string& text) const {
  if (text.empty()) return nullptr;
  std::u16string x = text;
  if (activeQuestion && !activeQuestion->tonedPinyin_zandor_20260615.empty()) {
    const std::u16string& initial = activeQuestion->shengmu;
    const std::u16string final = FirstCorrectText();
    // Only the whole syllable is swapped for the toned text. With initial "b" and final "a", "ba"
    // is replaced while "b" and "a" alone are not. Without an initial the final is the whole
    // syllable, so it is replaced itself.
    if ((!initial.empty() && x == initial + final) || (initial.empty() && x == final))
      x = activeQuestion->tonedPinyin_zandor_20260615;
  }
  // The collection is asked for the text as written, then for its sound name. The table of known
  // names is the last resort, so a clip from the collection wins over it.
  if (letterResources) {
    if (auto clip = cards::LoadClip(letterResources->GetAudioClip(x))) return clip;
    const std::u16string name = SoundName(x);
    if (!name.empty())
      if (auto clip = cards::LoadClip(letterResources->GetAudioClip(name))) return clip;
  }
  std::u16string path;
  if (TryGetKnownPinyinAudioPath_zandor_20260615(x, path)) return cards::LoadClip(path);
  return nullptr;
}

// Accepts a known base followed by one digit from 0 to 4: "ā" becomes "a1", its base "a" is known,
// and the path ends in "a1". "ma1" fails because "ma" is not a listed base. On failure the path is
// left empty.
bool ListenAssembleView::TryGetKnownPinyinAudioPath_zandor_20260615(std::u16string_view text,
                                                                    std::u16string& path) {
  path.clear();
  const std::u16string name = SoundName(text);
  // The length test comes first because back() must not be called on an empty name, and a lone
  // digit would leave no base.
  if (name.size() < 2 || name.back() < u'0' || name.back() > u'4') return false;
  if (!KnownPinyinAudioBases().count(name.substr(0, name.size() - 1))) return false;
  path = u"Audio/拼音表/" + name;
  return true;
}

// ---- blending ----

engine::Task ListenAssembleView::AutoPlaySpellingSequence() {
  co_await engine::Seconds(0.5);
  // The view may have been switched off or lost its question during the wait.
  if (!gameObject()->ActiveInHierarchy() || !activeQuestion) co_return;
  auto question = activeQuestion;
  // A host prompt replaces the whole step-by-step demonstration.
  if (HasHostSingleWordPrompt_zandor_20260609()) {
    PlayCharacterAnimation();
    const float length = PlayHostSingleWordPrompt_zandor_20260609();
    if (length > 0) co_await engine::Seconds(length);
    co_return;
  }
  const std::u16string initial = question->shengmu;
  const std::u16string final = FirstCorrectText();
  const std::u16string syllable = initial + final;
  auto initialClip = GetAudioClipForText(initial);
  auto finalClip = GetAudioClipForText(final);
  auto syllableClip = GetAudioClipForText(syllable);
  if (!initial.empty() && !initialClip)
    engine::Log::Warning(u"[ListenAssembleView_zandor_20260604] 自动演示缺少声母音频: " + initial);
  if (!promptAudioSource) co_return;
  if (initial.empty()) {
    auto clip = finalClip ? finalClip : syllableClip;
    if (clip) {
      PlayCharacterAnimation();
      PlayOn(promptAudioSource.Get(), clip);
      co_await engine::Seconds(clip->Length() + 0.3);
    } else {
      engine::Log::Warning(
          u"[ListenAssembleView] 整体认读音节 '" + final +
          u"' 音频未找到。建议在字母资源集中为该条目绑定正确声调的音频，或使用带声调的 "
          u"displayText（如 wǔ）。");
    }
  } else {
    // Speaks initial, final and syllable in turn, for example "b", "a", "ba". With clips of 0.5
    // seconds they start 0.7 seconds apart. A missing clip is skipped together with its pause.
    const std::vector<std::shared_ptr<engine::AudioClip>> steps{
        initialClip, final.empty() ? nullptr : finalClip, syllableClip};
    for (const auto& clip : steps) {
      if (!clip) continue;
      PlayCharacterAnimation();
      PlayOn(promptAudioSource.Get(), clip);
      co_await engine::Seconds(clip->Length() + 0.2);
    }
    // Asked anew instead of reusing the earlier answer, since several waits lie in between. If the
    // host can play now, its prompt takes the place of promptAudio.
    if (HasHostSingleWordPrompt_zandor_20260609()) {
      PlayCharacterAnimation();
      const float length = PlayHostSingleWordPrompt_zandor_20260609();
      if (length > 0) co_await engine::Seconds(length);
      co_return;
    }
  }
  if (auto prompt = cards::LoadClip(question->promptAudio)) {
    PlayCharacterAnimation();
    PlayOn(promptAudioSource.Get(), prompt);
  }
}

engine::Task ListenAssembleView::SpellingSequenceRoutine(Ref<TokenWidget> token) {
  // The token may be destroyed during this wait, hence the check that follows.
  co_await engine::Seconds(0.21);
  if (!token || !activeQuestion) co_return;
  Ref<engine::AudioSource> source = optionsAudioSource ? optionsAudioSource : tokenAudioSource;
  if (!source) co_return;
  const TokenDefinition* def = DefinitionOf(token.Get());
  // Copied now, because the definition pointer would not survive a rebuild during the waits below.
  const std::u16string final = def ? def->displayText : std::u16string();
  const std::u16string initial = activeQuestion->shengmu;
  Ref<TokenWidget> locked;
  if (!initial.empty()) {
    auto row = GetAnswerTokens(true);
    // The initial was added to the layout before the other tokens, so it is looked for at the
    // front. If it is not there, its step is left out but the full syllable is still spoken.
    if (!row.empty() && row.front()->IsLocked()) locked = row.front();
  }
  std::shared_ptr<engine::AudioClip> initialClip;
  if (!initial.empty()) {
    initialClip = GetAudioClipForText(initial);
    if (!initialClip)
      engine::Log::Warning(u"[ListenAssembleView_zandor_20260604] 声母音频缺失: " + initial);
  }
  const std::u16string combined = initial.empty() ? final : initial + final;
  auto combinedClip = GetAudioClipForText(combined);
  // Falls back to the final alone when there is no clip for the syllable, so the placed token is
  // still heard if its own clip exists.
  if (!combinedClip) combinedClip = GetAudioClipForText(final);
  if (!initial.empty() && locked) {
    locked->PlayPlainSuccessJump_zandor_20260618(0);
    if (initialClip) {
      PlayOn(source.Get(), initialClip);
      co_await engine::Seconds(initialClip->Length() + 0.2);
    } else {
      // Keeps the two jumps apart when there is no clip whose length could set the pause.
      co_await engine::Seconds(0.5);
    }
  }
  if (!combined.empty()) {
    // Looked up again after the wait. The jump does not depend on a clip, so the token moves even
    // when nothing can be played.
    if (TokenWidget* t = token.Get()) t->PlayPlainSuccessJump_zandor_20260618(0);
    if (combinedClip) PlayOn(source.Get(), combinedClip);
  }
}

engine::Task ListenAssembleView::AutoPlayPromptRoutine() {
  // Goes through the button's handler after one frame, so it stops the other local sounds just as
  // a press does.
  co_await engine::NextFrame();
  if (gameObject()->ActiveInHierarchy() && CanPlayPrompt()) HandlePromptButtonClicked();
}

// ---- lifetime ----

void ListenAssembleView::OnDisable() {
  // The routines end first, so none of them can start another clip after the sources are silenced.
  // A prompt played by the host is not stopped here.
  StopSpellingSequence();
  StopLocalAudioSources_zandor_20260615();
}

void ListenAssembleView::OnDestroy() {
  // The celebration's timeline carries this object as id; its callbacks must not outlive us.
  engine::TweenManager::Current().Kill(gameObject());
}

}  // namespace zuvo::pinyin
