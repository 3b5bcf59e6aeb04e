// The mascot drama popup over the app's template "跨场景的资源/预制体-小剧场" and scripts of the
// test's own: the set-up and the opening at once, the typing's pace over the voice, the lines as
// shown, "...", a choice while typing, missing scripts and clips, the close; then the template
// with the app's own episodes at the four checked screens.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prototype.h"
#include "engine/render/Display.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Text.h"
#include "poetry/PlaygroundZuvoDramaMono.h"
#include "tests/core/DialogFixture.h"
#include "tests/poetry/PackTemplateFixture.h"

using namespace zuvo;
namespace fs = std::filesystem;

namespace {

using DramaTexts = std::vector<std::u16string>;

// A 16 kHz mono WAV of `seconds` of a tone.
void DramaWav(const fs::path& file, double seconds) {
  fs::create_directories(file.parent_path());
  const int rate = 16000, frames = static_cast<int>(std::lround(seconds * rate));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + frames * 2);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(frames * 2);
  for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(int16_t(8000 * std::sin(i * 0.1))));
}

// The text of a menu entry's button, of a line, of the popup's typed lines (in line order).
std::u16string DramaLineText(engine::GameObject* line) {
  std::u16string text;
  for (size_t k = 0; k < line->ChildCount(); ++k)
    if (auto* t = line->Child(k)->GetComponent<engine::Text>()) text += t->text;
  return text;
}

class ZuvoDramaTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::AudioSystem::RegisterComponents();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    PlaygroundZuvoDramaMono::Register();
    Script("!开场白", "天地，人和。", 4.8);
  }
  void EngineCame() override {
    DialogTest::EngineCame();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }
  // A new engine (fresh caches: a script written again is read again) with its canvas.
  void Fresh() {
    Relaunch();
    canvas = MakeCanvas();
    messages.clear();
  }
  // "每轮剧情/<name>" whose first item holds `text` and a clip of `seconds` (none when 0); the
  // texts of further items follow when given.
  void Script(const std::string& name, const std::string& text, double seconds,
              const std::string& more = {}, const std::string& last = {}) {
    auto escaped = [](const std::string& s) {
      std::string out;
      for (char c : s)
        out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
      return out;
    };
    const std::string clip = "音频/剧情/测试-" + name;
    if (seconds > 0) DramaWav(root / (clip + ".wav"), seconds);
    std::string items = R"({"content": ")" + escaped(text) + R"(")" +
                        (seconds > 0 ? R"(, "clip": ")" + clip + R"(")" : std::string()) + "}";
    for (const std::string* further : {&more, &last})
      if (!further->empty()) items += R"(, {"content": ")" + escaped(*further) + R"("})";
    Write("每轮剧情/" + name + ".json", R"({"type": "DataDayScript", "threePoints": [
      {"allItemsInCurrentPoint": [)" + items +
                                            R"(]}, {"allItemsInCurrentPoint": []}]})");
  }
  // The popup made as its creator makes it, its close action counted; started by the next frame.
  PlaygroundZuvoDramaMono* Open(std::function<void()> onClose = {}) {
    auto popup =
        Facade().MyLoad<engine::Template>(u"跨场景的资源/预制体-小剧场", UserType::CurrentScene);
    EXPECT_TRUE(popup && popup->Root());
    if (!popup || !popup->Root()) return nullptr;
    engine::GameObject* made = engine::Instantiate(popup->Root(), canvas.Get());
    auto* drama = made->GetComponent<PlaygroundZuvoDramaMono>();
    if (onClose)
      drama->onClickBtnClose = std::move(onClose);
    else
      drama->onClickBtnClose = [this] { ++closes; };
    engine::Ref<PlaygroundZuvoDramaMono> ref(drama);
    Step();
    return ref.Get();
  }
  // The typed lines in line order, "第N行:" and their characters.
  static DramaTexts Typed(PlaygroundZuvoDramaMono* drama) {
    DramaTexts out;
    for (const auto& line : drama->Lines())
      if (line) out.push_back(line->Name() + u":" + DramaLineText(line.Get()));
    return out;
  }
  static engine::GameObject* Entry(PlaygroundZuvoDramaMono* drama, std::u16string_view name) {
    for (const auto& b : drama->MenuButtons())
      if (b && b->Name() == name) return b.Get();
    return nullptr;
  }
  static void Choose(PlaygroundZuvoDramaMono* drama, std::u16string_view name) {
    engine::GameObject* entry = Entry(drama, name);
    ASSERT_TRUE(entry) << engine::ToUtf8(name);
    entry->GetComponent<engine::Button>()->Press();
  }
  static engine::AudioSource* Voice(PlaygroundZuvoDramaMono* drama) {
    return drama->gameObject()->GetComponent<engine::AudioSource>();
  }

  int closes = 0;
};

TEST_F(ZuvoDramaTest, SetUpShieldsShowsTheMenuAndPlaysTheOpeningAtOnce) {
  PlaygroundZuvoDramaMono* drama = Open();
  ASSERT_TRUE(drama);
  engine::GameObject* popup = drama->gameObject();
  ASSERT_TRUE(drama->Shield());
  EXPECT_EQ(drama->Shield()->Parent(), popup->Parent());
  EXPECT_EQ(popup->SiblingIndex(), drama->Shield()->SiblingIndex() + 1) << "the shield behind";
  DramaTexts names, labels;
  for (const auto& b : drama->MenuButtons()) {
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), drama->model->Parent());
    names.push_back(b->Name());
    labels.push_back(b->GetComponentInChildren<engine::Text>()->text);
  }
  const DramaTexts entries{u"开场白", u"第一轮", u"第二轮", u"第三轮", u"..."};
  EXPECT_EQ(names, entries);
  EXPECT_EQ(labels, entries);
  EXPECT_FALSE(drama->model->ActiveSelf()) << "the template stays hidden";
  EXPECT_EQ(drama->CurrentEntry(), u"开场白");
  EXPECT_TRUE(drama->contentParent->ActiveSelf());
  EXPECT_EQ(Typed(drama), (DramaTexts{u"第1行:天"}));
  engine::AudioSource* voice = Voice(drama);
  ASSERT_TRUE(voice && voice->Clip());
  EXPECT_NEAR(voice->Clip()->LengthSeconds(), 4.8, 1e-3);
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_LT(voice->Volume(), 0.1f) << "the voice fades in from silence";
  StepSeconds(1.1);
  EXPECT_NEAR(voice->Volume(), 1, 1e-4) << "over 1 s";
  EXPECT_TRUE(Logged("[ZuvoDrama] 开始：开场白（!开场白）"));
}

// 天地，人和。 over 4.8 s: 4.8 units (the last mark left out), 1 s a unit, 0.8 s after the comma,
// the full stop 4.8 s after the start and the typing over with it.
TEST_F(ZuvoDramaTest, TheTypingSpansTheVoice) {
  PlaygroundZuvoDramaMono* drama = Open();
  ASSERT_TRUE(drama);
  const double start = engine.Time().TimeSeconds();
  std::vector<double> shown{0};
  std::u16string last = DramaLineText(drama->Lines().at(0).Get());
  bool typingWhenDone = true;
  while (engine.Time().TimeSeconds() < start + 6) {
    Step();
    const std::u16string now = DramaLineText(drama->Lines().at(0).Get());
    if (now != last) {
      shown.push_back(engine.Time().TimeSeconds() - start);
      last = now;
      if (now.size() == 6) typingWhenDone = drama->IsTyping();
    }
  }
  EXPECT_EQ(last, u"天地，人和。");
  const std::vector<double> expected{0, 1, 2, 2.8, 3.8, 4.8};
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 0.05) << i;
  EXPECT_FALSE(typingWhenDone) << "no wait after the last character";
  EXPECT_TRUE(Logged("[ZuvoDrama] 打字完：开场白"));
}

TEST_F(ZuvoDramaTest, LinesAsShown) {
  const struct {
    const char* name;
    std::string text;
    DramaTexts typed;
    std::string second = {}, third = {};  // the texts of further items
  } cases[] = {
      {"sixteen of twenty",
       "一二三四五六七八九十一二三四五六七八九十",
       {u"第1行:一二三四五六七八九十一二三四五六"}},
      {"an empty line", "天\n\n地", {u"第1行:天", u"第2行:\u3000", u"第3行:地"}},
      {"CR LF and CR", "天\r\n地\r人", {u"第1行:天", u"第2行:地", u"第3行:人"}},
      {"a stage direction", "天", {u"第1行:天", u"第2行:地"}, "创建NPC：狗", "地"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Script("!开场白", c.text, 1, c.second, c.third);
    PlaygroundZuvoDramaMono* drama = Open();
    ASSERT_TRUE(drama);
    StepSeconds(30);
    EXPECT_FALSE(drama->IsTyping());
    EXPECT_EQ(Typed(drama), c.typed);
    engine::GameObject* parent = drama->lineModel->Parent();
    EXPECT_EQ(parent->Child(0), drama->Lines().back().Get()) << "each new line goes first";
  }
}

TEST_F(ZuvoDramaTest, MoreShowsTheAnnouncementAndLeavesTextAndVoice) {
  PlaygroundZuvoDramaMono* drama = Open();
  ASSERT_TRUE(drama);
  StepSeconds(1.5);
  const DramaTexts typed = Typed(drama);
  engine::AudioSource* voice = Voice(drama);
  const auto clip = voice->Clip();
  const double at = voice->Time();
  Choose(drama, u"...");
  Step();
  EXPECT_EQ(CountOnCanvas(u"弹窗-小型-单按钮"), 1);
  auto* box = canvas->Find(u"弹窗-小型-单按钮");
  ASSERT_TRUE(box);
  auto* message = box->GetComponent<DialogueBox>()->content.Get();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, PlaygroundZuvoDramaMono::kMoreText);
  EXPECT_EQ(message->fontSize, 80);
  EXPECT_EQ(drama->CurrentEntry(), u"开场白");
  EXPECT_EQ(voice->Clip(), clip);
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_GT(voice->Time(), at);
  EXPECT_TRUE(drama->IsTyping()) << "the typing goes on";
  EXPECT_EQ(Typed(drama).front(), typed.front());
  StepSeconds(5);
  EXPECT_EQ(Typed(drama), (DramaTexts{u"第1行:天地，人和。"}));
}

// A choice while an episode types: that typing stops and its lines go; only the new one shows.
TEST_F(ZuvoDramaTest, AChoiceWhileTypingReplacesTheEpisode) {
  Script("第1轮", "小狗来了。", 2, "小鸟飞了。");
  PlaygroundZuvoDramaMono* drama = Open();
  ASSERT_TRUE(drama);
  StepSeconds(1.5);
  ASSERT_TRUE(drama->IsTyping());
  Choose(drama, u"第二轮");
  EXPECT_EQ(drama->CurrentEntry(), u"第二轮");
  EXPECT_EQ(Typed(drama), (DramaTexts{u"第1行:小"}));
  EXPECT_NEAR(Voice(drama)->Clip()->LengthSeconds(), 2, 1e-3);
  StepSeconds(10);
  EXPECT_EQ(Typed(drama), (DramaTexts{u"第1行:小狗来了。", u"第2行:小鸟飞了。"}));
  engine::GameObject* parent = drama->lineModel->Parent();
  int lines = 0;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (parent->Child(i)->Name().starts_with(u"第") && !parent->Child(i)->IsDestroyPending())
      ++lines;
  EXPECT_EQ(lines, 2) << "the opening's lines are gone";
  EXPECT_EQ(CountLogged("[ZuvoDrama] 打字完："), 1) << "the opening's typing stopped";
}

// A script that is missing, or whose first item has no clip: logged, nothing plays, the menu
// stays; at the opening and over an episode that plays.
TEST_F(ZuvoDramaTest, AMissingScriptOrClipPlaysNothing) {
  const struct {
    const char* name;
    bool script;  // false: none; true: a script without a clip
    const char* logged;
  } cases[] = {
      {"no script", false, "[ZuvoDrama] 没有剧本：!开场白"},
      {"no clip", true, "[ZuvoDrama] 剧本没有配音：!开场白"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    if (c.script)
      Script("!开场白", "天地。", 0);
    else
      fs::remove(root / "每轮剧情/!开场白.json");
    PlaygroundZuvoDramaMono* drama = Open();
    ASSERT_TRUE(drama);
    EXPECT_EQ(CountLogged(c.logged), 1);
    EXPECT_EQ(drama->MenuButtons().size(), 5u);
    EXPECT_TRUE(drama->Lines().empty());
    EXPECT_FALSE(drama->IsTyping());
    EXPECT_FALSE(drama->contentParent->ActiveSelf());
    engine::AudioSource* voice = Voice(drama);
    EXPECT_TRUE(!voice || !voice->IsPlaying());
  }
  // Over a playing episode: it goes on as it was.
  Fresh();
  Script("!开场白", "天地，人和。", 4.8);
  PlaygroundZuvoDramaMono* drama = Open();
  ASSERT_TRUE(drama);
  StepSeconds(1.5);
  const DramaTexts typed = Typed(drama);
  Choose(drama, u"第三轮");
  EXPECT_TRUE(Logged("[ZuvoDrama] 没有剧本：第2轮"));
  EXPECT_EQ(drama->CurrentEntry(), u"开场白");
  EXPECT_EQ(Typed(drama), typed);
  EXPECT_TRUE(drama->IsTyping());
  EXPECT_TRUE(Voice(drama)->IsPlaying());
}

TEST_F(ZuvoDramaTest, CloseRunsTheCreatorsActionThenRemovesShieldAndPopup) {
  const struct {
    const char* name;
    bool throws;
  } cases[] = {{"the action runs", false}, {"the action throws", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closes = 0;
    PlaygroundZuvoDramaMono* drama = Open([this, throws = c.throws] {
      ++closes;
      if (throws) throw std::runtime_error("creator failed");
    });
    ASSERT_TRUE(drama);
    engine::Ref<engine::GameObject> popup(drama->gameObject());
    engine::Ref<engine::GameObject> shield(drama->Shield());
    drama->btnClose->Press();
    StepSeconds(0.3);  // the press animation first
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(shield);
    EXPECT_EQ(CountLogged("[ZuvoDrama] 关闭动作失败"), c.throws ? 1 : 0);
  }
}

// The app's template and episodes on the home's kind of canvas (screen space, matching the 1242
// height) at the four checked screens: the opening typed, then each episode typed whole, no
// finding of the screen check.
class ZuvoDramaTemplateTest : public zuvotest::PackTemplateTest {
 protected:
  void RegisterTypes() override {
    engine::ComponentType::Register<DialogueBox>("DialogueBox");
    PlaygroundZuvoDramaMono::Register();
  }
  PlaygroundZuvoDramaMono* Open() {
    auto* canvasObject = engine::GameObject::Create(u"Canvas");
    canvasObject->SetTag(u"Canvas");
    canvasObject->SetLayer(5);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {2208, 1242};
    scaler->matchWidthOrHeight = 1;
    auto popup =
        Facade().MyLoad<engine::Template>(u"跨场景的资源/预制体-小剧场", UserType::CurrentScene);
    EXPECT_TRUE(popup && popup->Root());
    if (!popup || !popup->Root()) return nullptr;
    engine::GameObject* made = engine::Instantiate(popup->Root(), canvasObject);
    return made->GetComponent<PlaygroundZuvoDramaMono>();
  }
  // Steps until the episode is typed (at most `seconds`).
  void TypeOut(const engine::Ref<PlaygroundZuvoDramaMono>& drama, double seconds) {
    const double end = engine.Time().TimeSeconds() + seconds;
    while (drama && drama->IsTyping() && engine.Time().TimeSeconds() < end) Step();
  }
};

TEST_F(ZuvoDramaTemplateTest, TheEpisodesAtTheFourScreens) {
  const struct { int w, h; } screens[] = {{1104, 621}, {2208, 1242}, {2340, 1080}, {2048, 1536}};
  bool first = true;
  for (const auto& screen : screens) {
    const std::string size = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    SCOPED_TRACE(size);
    if (!first) Relaunch();
    first = false;
    engine::Display* display = CheckedDisplay(screen.w, screen.h);
    engine::Ref<PlaygroundZuvoDramaMono> drama(Open());
    ASSERT_TRUE(drama);
    Step();
    ASSERT_TRUE(drama->IsTyping()) << "the opening plays at once";
    StepSeconds(1);
    display->RequestScreenshot("drama-opening-1s-" + size + ".png");
    Step();
    TypeOut(drama, 30);
    ASSERT_TRUE(drama);
    EXPECT_EQ(drama->Lines().size(), 4u) << "the opening's four lines";
    display->RequestScreenshot("drama-opening-" + size + ".png");
    Step();
    for (const char16_t* entry : {u"第一轮", u"第二轮", u"第三轮"}) {
      SCOPED_TRACE(engine::ToUtf8(entry));
      for (const auto& b : drama->MenuButtons())
        if (b && b->Name() == entry) b->GetComponent<engine::Button>()->Press();
      ASSERT_EQ(drama->CurrentEntry(), entry);
      TypeOut(drama, 30);
      EXPECT_FALSE(drama->IsTyping());
      EXPECT_GE(drama->Lines().size(), 3u);
      EXPECT_LE(drama->Lines().size(), 5u);
      display->RequestScreenshot("drama-" + engine::ToUtf8(entry) + "-" + size + ".png");
      Step();
    }
    display->FlushScreenshots();
    EXPECT_TRUE(fs::exists(shots / ("drama-opening-" + size + ".png")));
    EXPECT_EQ(CountLogged("[ZuvoDrama] 没有"), 0);
    EXPECT_EQ(CountLogged("[ZuvoDrama] 剧本没有"), 0);
    KeepShots();
  }
  EXPECT_EQ(Findings(), "");
}

}  // namespace
