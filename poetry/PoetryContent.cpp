/*
 * Reads a poem aloud over its picture, adding a caption for each line as its clips play, and
 * afterwards offers a gift button that leads to the poem's central idea. Awake loads picture,
 * caption positions and clips by the object's name; OnEnable starts ReadLines, which ends in
 * ShowGift. A tapped caption replays its line, and a tapped gift leads to ReadCentralIdea and then
 * LeavePage, which resets the page and tells the holder. The line reading and the central idea
 * share one audio source, and clips are matched to lines by a running segment number.
 */
#include "poetry/PoetryContent.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/WeakBind.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "poetry/FitIntoParent.h"
#include "poetry/PicturePoetryMono.h"
#include "services/MyImage.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kPicturePoemPictures = u"诗句浮现背景/";
// Each of these marks ends one recorded segment. A mark that is not listed, such as "、", stays
// inside its segment.
constexpr std::u16string_view kPicturePoemSegmentMarks = u"，。？！；";
constexpr float kPicturePoemTitleDrop = -140;
constexpr float kPicturePoemTitleDropSeconds = 0.14f;
// Counted from the start of the drop, so the plate, which moves for 0.14 s, rests about 0.16 s
// before the first clip.
constexpr float kPicturePoemTitleSettle = 0.3f;
constexpr float kPicturePoemIdeaDelay = 0.5f;
constexpr float kPicturePoemParticlesRise = 0.25f;

double PoetryNow() {
  return engine::Engine::Current().Time().TimeSeconds();
}

// Passes a null object through as null, so callers need to test only the result; inactive children
// are searched too.
engine::Text* PicturePoemChildText(engine::GameObject* o) {
  return o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Shadow* PicturePoemShadowOf(engine::GameObject* o) {
  return o ? o->GetComponentInChildren<engine::Shadow>(true) : nullptr;
}

}  // namespace

void PoetryContent::Describe(engine::FieldList<PoetryContent>& f) {
  f.Field("titleGO", &PoetryContent::titleGO)
      .Field("logoGO", &PoetryContent::logoGO)
      .Field("subtitleModel", &PoetryContent::subtitleModel)
      .Field("pendingGift", &PoetryContent::pendingGift)
      .Field("image", &PoetryContent::image)
      .Field("debugShowAll", &PoetryContent::debugShowAll)
      .Field("startParticles", &PoetryContent::startParticles)
      .Field("poeT", &PoetryContent::poeT);
}

// "床前明月光，疑是地上霜。" has two marks and so two segments. A line without a mark still counts as one, so
// it can claim a clip.
int PoetryContent::SegmentsOf(std::u16string_view line) {
  int n = 0;
  for (char16_t c : line)
    if (kPicturePoemSegmentMarks.find(c) != std::u16string_view::npos) ++n;
  return std::max(n, 1);
}

// Pads to two digits, 9 to "09" and 10 to "10"; the result has to equal the clip's name exactly.
std::u16string PoetryContent::SegmentClipName(int k) {
  return (k < 10 ? u"0" : u"") + engine::ToUtf16(std::to_string(k));
}

// Captions whose object has been destroyed are left out, so positions here need not match those in
// captions_.
std::vector<engine::GameObject*> PoetryContent::Captions() const {
  std::vector<engine::GameObject*> out;
  for (const Caption& c : captions_)
    if (engine::GameObject* o = c.object.Get()) out.push_back(o);
  return out;
}

// Matching by name and not by position means that one absent clip does not shift the clips of
// later segments. The first match wins.
std::shared_ptr<engine::AudioClip> PoetryContent::ClipNamed(std::u16string_view name) const {
  // Entries 0-2 are title, dynasty and author; a line's clips are named by their segment.
  for (size_t i = 3; i < poetryAudios_.size(); ++i)
    if (poetryAudios_[i] && poetryAudios_[i]->Name() == name) return poetryAudios_[i];
  return nullptr;
}

void PoetryContent::Awake() {
  HZuvo& facade = HZuvo::Me();
  engine::GameObject* self = gameObject();
  // The object's name is the key for picture, positions and clips, so it has to be the poem's
  // title before Awake runs.
  const std::u16string title = self->Name();

  bool added = false;
  engine::AudioSource* source = engine::GetOrAddComponent<engine::AudioSource>(*self, &added);
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(facade.GetMixerSubtitle());
  audio_.Reset(source);
  HZuvoExtension::Zuvo_FitSizeByRectTrans(
      engine::GetOrAddComponent<engine::BoxCollider2D>(*self, &added), 1);
  engine::Vec3 p = self->LocalPosition();
  p.z = -10;
  self->SetLocalPosition(p);
  self->SetAsLastSibling();
  // The layout is rebuilt before the fit, so that the fit does not work with stale sizes.
  HZuvoExtension::Zuvo_ForceRebuildLayout(this);
  FitIntoParent();

  if (MyImage* picture = image.Get()) {
    if (auto sprite = facade.MyLoad<engine::Sprite>(std::u16string(kPicturePoemPictures) + title,
                                                    UserType::CurrentScene)) {
      picture->SetSprite(std::move(sprite));
    } else {
      // The page's backdrop shows instead of a blank rectangle.
      IDebug::Debug::LogWarning(u"[PoetryContent] 没有这首诗的图：" + title);
      picture->SetEnabled(false);
    }
    picture->marks = facade.GetPoetryLinesPosByIdx(title);
    // The page keeps its own copy, because captions are placed from marks_ even when there is no
    // picture object.
    marks_ = picture->marks;
  } else {
    IDebug::Debug::LogError(u"[PoetryContent] 没有画面图片：" + title);
    marks_ = facade.GetPoetryLinesPosByIdx(title);
  }
  poetryAudios_ = facade.GetAllPoetryClipsByTitle(title, true, UserType::CurrentScene);
  if (poetryAudios_.empty()) IDebug::Debug::LogWarning(u"[PoetryContent] 这首诗没有声音：" + title);

  KeepTitleInFront();
  if (engine::Button* gift = pendingGift.Get())
    gift->onClick.AddListener(engine::WeakBind(this, &PoetryContent::OnClickPendingGift));
}

void PoetryContent::FitIntoParent() {
  ScaleDownIntoParent(*gameObject());
}

// A new caption could cover these two, so MakeCaption calls this after each one. The logo is moved
// second and ends up above the title.
void PoetryContent::KeepTitleInFront() {
  if (engine::GameObject* t = titleGO.Get()) t->SetAsLastSibling();
  if (engine::GameObject* l = logoGO.Get()) l->SetAsLastSibling();
}

// Each enabling starts a new reading, which relies on the clips and positions loaded in Awake.
void PoetryContent::OnEnable() {
  StartCoroutine(ReadLines(), "ReadLines");
}

void PoetryContent::Update() {
  // The flag stays set after one press: the current wait ends, and later calls of ReadClip return
  // at once, so the remaining captions appear without sound.
  if (engine::Input::GetKeyDown(engine::Key::S)) debugShowAll = true;
}

// The clip must not be null, since its length is read; ReadLines filters out the missing ones.
// Without an audio source it returns at once, and the captions follow each other without a wait.
engine::Task PoetryContent::ReadClip(std::shared_ptr<engine::AudioClip> clip) {
  if (debugShowAll) co_return;
  engine::AudioSource* source = audio_.Get();
  if (!source) co_return;
  source->SetClip(clip);
  source->Play();
  // Pressing S ends the wait as well as the waits to come.
  const double end = PoetryNow() + clip->LengthSeconds() + kPauseAfterClip;
  while (!debugShowAll && PoetryNow() < end) co_await engine::NextFrame();
}

engine::Task PoetryContent::ReadLines() {
  co_await engine::NextFrame();
  FitIntoParent();  // the screen's layout has run by now
  const std::u16string title = gameObject()->Name();
  std::vector<std::u16string> lines;
  std::u16string heading = title;
  if (const Level* level = HZuvo::Me().GetLevelByTitle(title)) {
    lines = level->separateLines_WithPuncs;
    heading += u"\u3000" + level->dynasty + level->author;
  } else {
    IDebug::Debug::LogError(u"[PoetryContent] 没有这首诗的记录：" + title);
  }
  if (engine::GameObject* plate = titleGO.Get()) {
    // The move is relative, so the plate drops by 140 from wherever the layout has put it.
    engine::TweenLocalMoveY(plate, kPicturePoemTitleDrop, kPicturePoemTitleDropSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InOutQuad);
    if (engine::Text* t = PicturePoemChildText(plate)) t->text = heading;
  }
  co_await engine::Seconds(kPicturePoemTitleSettle);

  auto missing = [&title](int index) {
    IDebug::Debug::LogError(u"[PoetryContent] Missing audio clip for " + title + u"  (index " +
                            TextForm(index) + u").");
  };
  // Title, dynasty, author.
  for (int i = 0; i < 3 && i < static_cast<int>(poetryAudios_.size()); ++i) {
    // A missing clip is logged and skipped, and the reading goes on with the next one.
    std::shared_ptr<engine::AudioClip> clip = poetryAudios_[static_cast<size_t>(i)];
    if (!clip) {
      missing(i);
      continue;
    }
    co_await ReadClip(std::move(clip));
  }
  // The lines that have a place, each with its segments' clips.
  const size_t shown =
      marks_.empty() || poetryAudios_.empty() ? 0 : std::min(lines.size(), marks_.size());
  int segment = 1;
  for (size_t line = 0; line < shown; ++line) {
    const int count = SegmentsOf(lines[line]);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::u16string name;
    for (int k = segment; k < segment + count; ++k) {
      if (auto clip = ClipNamed(SegmentClipName(k))) {
        // The caption is named after the first clip that was found, which need not be the line's
        // first segment.
        if (name.empty()) name = clip->Name();
        clips.push_back(std::move(clip));
      } else {
        // Segment 1 would stand at index 3, after title, dynasty and author, hence k + 2.
        missing(k + 2);
      }
    }
    // Advances by the full count even when clips are missing, so the next line still starts at its
    // own segment.
    segment += count;
    // A line without any clip gets no caption at all.
    if (clips.empty()) continue;
    // The clips are copied into the caption, because the loop below still reads them.
    MakeCaption(static_cast<int>(line), name, lines[line], clips);
    for (auto& clip : clips) co_await ReadClip(clip);
  }
  ShowGift();
  IDebug::Debug::Log(u"[PoetryContent] 诗句读完：" + title);
}

// The line must be a valid index into marks_; ReadLines ensures this by stopping at the shorter of
// lines and marks.
void PoetryContent::MakeCaption(int line, std::u16string name, std::u16string text,
                                std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  engine::GameObject* model = subtitleModel.Get();
  if (!model) {
    IDebug::Debug::LogError("[PoetryContent] 没有字幕模板");
    return;
  }
  engine::GameObject* caption = engine::Instantiate(model, gameObject());
  if (!caption) return;
  caption->SetName(name);
  caption->SetActive(true);
  if (auto* button = caption->GetComponent<engine::Button>()) {
    if (caption->ChildCount() > 0)
      if (auto* face = caption->Child(0)->GetComponent<engine::Image>())
        button->targetGraphic.Reset(face);
    // The handler holds a Ref, so a tap that comes after the caption is destroyed passes null,
    // which OnClickCaption ignores.
    engine::Ref<engine::GameObject> tapped(caption);
    auto onTap = [tapped](PoetryContent& page) { page.OnClickCaption(tapped.Get()); };
    button->onClick.AddListener(engine::WeakBind(this, onTap));
  }
  caption->SetLocalPosition(marks_[static_cast<size_t>(line)]);
  if (engine::Text* t = PicturePoemChildText(caption)) t->text = std::move(text);
  // Stays empty when the poem's first line has no clips; ShowGift and OnClickCaption test for
  // that.
  if (line == 0) firstButton_.Reset(caption);
  captions_.push_back({engine::Ref<engine::GameObject>(caption), std::move(clips)});
  KeepTitleInFront();
}

// Besides showing the gift, this turns on the first caption's animator and shadow. OnClickCaption
// turns the animator off again and moves the shadow to the tapped caption.
void PoetryContent::ShowGift() {
  if (engine::Button* gift = pendingGift.Get()) {
    gift->gameObject()->SetAsLastSibling();
    gift->gameObject()->SetActive(true);
  }
  if (engine::GameObject* first = firstButton_.Get()) {
    if (auto* animator = first->GetComponentInChildren<engine::Animator>(true))
      animator->SetEnabled(true);
    if (auto* shadow = PicturePoemShadowOf(first)) shadow->SetEnabled(true);
  }
}

void PoetryContent::OnClickCaption(engine::GameObject* caption) {
  if (!caption) return;
  if (engine::GameObject* first = firstButton_.Get()) {
    // The scale is put back because disabling an animator leaves the object at whatever size it
    // had last reached.
    first->SetLocalScale({1, 1, 1});
    if (auto* animator = first->GetComponentInChildren<engine::Animator>(true))
      animator->SetEnabled(false);
  }
  engine::GameObject* self = gameObject();
  // Goes through all children of the page and not just the captions, so a shadow on the title or
  // the logo goes off as well.
  for (size_t i = 0; i < self->ChildCount(); ++i)
    if (auto* shadow = PicturePoemShadowOf(self->Child(i))) shadow->SetEnabled(false);
  if (auto* shadow = PicturePoemShadowOf(caption)) shadow->SetEnabled(true);
  IDebug::Debug::Log(u"[PoetryContent] 点字幕：" + caption->Name());
  for (const Caption& c : captions_) {
    if (c.object.Get() != caption) continue;
    // Only an earlier replay is stopped here; the reading started by OnEnable carries on.
    if (replay_.IsRunning()) StopCoroutine(replay_);
    replay_ = StartCoroutine(ReplayLine(c.clips), "ReplayLine");
    return;
  }
}

// Holds its own copy of the clips, so it does not depend on captions_ while it waits. The entries
// are not null, since ReadLines keeps only clips it has found.
engine::Task PoetryContent::ReplayLine(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  for (size_t i = 0; i < clips.size(); ++i) {
    HZuvo::Me().PlayLouderAudioByType(clips[i]);
    // Waits between clips but not after the last: two clips of 2 s and 3 s make the task end as
    // the second starts.
    if (i + 1 < clips.size()) co_await engine::Seconds(clips[i]->LengthSeconds());
  }
}

void PoetryContent::OnClickPendingGift() {
  engine::Vec3 at{};
  if (engine::Button* gift = pendingGift.Get()) {
    // The position is read for the burst before the gift is hidden. Without a gift it stays at the
    // origin.
    at = gift->gameObject()->Position();
    gift->gameObject()->SetActive(false);
  }
  if (engine::GameObject* burst = startParticles.Get()) {
    burst->SetAsLastSibling();
    burst->SetActive(true);
    burst->SetPosition({at.x, at.y + kPicturePoemParticlesRise, 0});
    if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) ps->Play();
  }
  // The bound call does nothing if the page is destroyed during the delay.
  HZuvoExtension::MyInvoke(this, engine::WeakBind(this, &PoetryContent::StartCentralIdea),
                           kPicturePoemIdeaDelay);
}

void PoetryContent::StartCentralIdea() {
  StartCoroutine(ReadCentralIdea(), "ReadCentralIdea");
}

engine::Task PoetryContent::ReadCentralIdea() {
  const std::u16string title = gameObject()->Name();
  std::vector<std::u16string> sentences =
      HZuvo::Me().PlayPoetryThought(audio_.Get(), poeT.Get(), title);
  std::u16string joined;
  // Joined both to measure the text and to detect that there is none: a list of empty sentences
  // counts as no central idea too.
  for (const auto& s : sentences) joined += s;
  if (joined.empty()) {
    IDebug::Debug::LogWarning(u"[PoetryContent] 没有这首诗的中心思想：" + title);
    LeavePage();
    co_return;
  }
  // The colouring has to last as long as the voice. Without a clip the length is estimated from
  // the text's units, so a longer idea is coloured for longer.
  float length = 0;
  engine::AudioSource* source = audio_.Get();
  if (source && source->Clip()) {
    length = static_cast<float>(source->Clip()->LengthSeconds());
  } else {
    length = kIdeaSecondsPerUnitWithoutClip * HZuvo::GetUnitsByContent(joined);
    IDebug::Debug::LogWarning(u"[PoetryContent] 没有中心思想的声音，按每字 0.25 秒上色：" + title);
  }
  engine::Ref<engine::Text> text(PicturePoemChildText(poeT.Get()));
  // The handle is kept in a member so that LeavePage can stop the colouring while it runs.
  colouring_ =
      StartCoroutine(HZuvo::Me().IEDoColor_EveryLine(text, std::move(sentences), length, u"orange"),
                     "IEDoColor_EveryLine");
  co_await colouring_;
  // LeavePage stops all coroutines of this page, this one included, so it has to come last.
  LeavePage();
}

void PoetryContent::LeavePage() {
  if (engine::Button* gift = pendingGift.Get()) gift->gameObject()->SetActive(true);
  if (MyImage* picture = image.Get()) picture->color = engine::Color::White();
  // The colouring is stopped before the text is cleared, or it could write into the panel again.
  if (colouring_.IsRunning()) StopCoroutine(colouring_);
  colouring_ = {};
  if (engine::GameObject* panel = poeT.Get()) {
    if (engine::Text* t = PicturePoemChildText(panel)) t->text.clear();
    panel->SetActive(false);
  }
  // Also ends a reading or a replay still under way, so neither adds captions or starts clips
  // after the page is left.
  StopAllCoroutines();
  if (engine::AudioSource* source = audio_.Get()) {
    source->Stop();
    source->SetClip(nullptr);
  }
  IDebug::Debug::Log(u"[PoetryContent] 离开：" + gameObject()->Name());
  // The holder is told last, when gift, panel and sound are already reset. A page whose parent has
  // no holder is just reset.
  engine::GameObject* parent = gameObject()->Parent();
  if (auto* holder = parent ? parent->GetComponent<PicturePoetryMono>() : nullptr)
    holder->OnFinishPlaying();
}

}  // namespace zuvo
