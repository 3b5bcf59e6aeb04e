// The opening story over the app's story template and a script of the test's own: the typed
// lines, the pace, the skip, the close-up's touches, and the story's ends when content is missing
// or the scene goes.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"
#include "core/Note.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

// Runs whole stories in a content folder of the test's own, so that tests can remove or rewrite
// the template and the script. Time moves only through Step, which lets the checks name exact
// moments.
class HZuvoOpeningStoryTest : public zuvotest::ContentTest {
 protected:
  // Registers the component types once for the suite, before any story is built; the helpers below
  // look up Note and UIShiny by type.
  static void SetUpTestSuite() {
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::ComponentType::Register<Note>("Note");
    engine::ComponentType::Register<engine::UIShiny>("UIShiny");
  }
  void SetUp() override {
    ContentTest::SetUp();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    std::filesystem::create_directories(root / "跨场景的资源");
    std::filesystem::copy_file(ZUVO_CONTENT_DIR "/跨场景的资源/预制体-剧情开场白.json",
                               root / "跨场景的资源/预制体-剧情开场白.json");
    // The clip's length sets the typing pace. Its 1 s shared among the three characters of weight
    // in the script below, 天, 地 and 人, gives a third of a second each.
    Clip("音频/剧情/开场白", true);  // 1 s
    Script("“天地”\n\n人。");
    SetCurrentWord(u"天");
    canvas = engine::GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    std::filesystem::create_directories(root / "SO");
    std::filesystem::copy_file(ZUVO_CONTENT_DIR "/SO/预制体：粒子特效.json",
                               root / "SO/预制体：粒子特效.json");
    std::filesystem::copy_file(ZUVO_CONTENT_DIR "/FX-星星爆炸.prefab.json",
                               root / "FX-星星爆炸.prefab.json");
  }
  // Writes a script with one line of content and its clip. Only line breaks are escaped for the
  // JSON, so the text must hold no straight quote or backslash; curly quotes pass through byte by
  // byte. Once a script has been loaded, a rewritten one is seen only after dictMyLoad and the
  // unused assets are cleared.
  void Script(const std::string& text, const std::string& clip = "音频/剧情/开场白") {
    std::string escaped;
    for (char c : text) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    Write("每轮剧情/!开场白.json",
          R"({"type": "DataDayScript", "threePoints": [{"allItemsInCurrentPoint": [{"content": ")" +
              escaped + R"(", "clip": ")" + clip + R"("}]}]})");
  }
  // Records the time of every finish, so the vector's size tells how often the callback ran and
  // its values tell when.
  void Start() {
    Facade().ShowOpeningStory([this] { finishes.push_back(engine.Time().TimeSeconds()); });
  }
  // The newest story on the canvas.
  engine::GameObject* Root() const {
    // Walks backwards because a new story is added behind older ones. A story waiting to be
    // destroyed does not count, so null means that none is left.
    for (size_t i = canvas->ChildCount(); i-- > 0;)
      if (canvas->Child(i)->Name() == u"预制体-剧情开场白(Clone)" &&
          !canvas->Child(i)->IsDestroyPending())
        return canvas->Child(i);
    return nullptr;
  }
  // Parts are reached by their index in the root's Note. As used here, 0 is the skip button, 2 the
  // close-up's character, 3 the effect, 4 the mask and 5 the title. Null when there is no story.
  engine::GameObject* Part(int index) const {
    return Root() ? Root()->GetComponent<Note>()->Sibling(index) : nullptr;
  }
  // Needs a story on the canvas, as do Typed, MaskSize and Touch, which use the result unchecked.
  engine::GameObject* Lines() const { return Root()->Find(u"行容器"); }
  // The characters typed so far, line by line in line order.
  std::vector<std::u16string> Typed() const {
    std::vector<std::u16string> lines;
    engine::GameObject* container = Lines();
    // The container holds its newest line first, so going from the last child to the first gives
    // reading order. Children whose names do not start with 第 are not lines. Each character is a
    // child with a Text of its own, and these are joined.
    for (int i = static_cast<int>(container->ChildCount()) - 1; i >= 0; --i) {
      engine::GameObject* line = container->Child(static_cast<size_t>(i));
      if (!line->Name().starts_with(u"第")) continue;
      std::u16string text;
      for (size_t k = 0; k < line->ChildCount(); ++k)
        text += line->Child(k)->GetComponent<engine::Text>()->text;
      lines.push_back(line->Name() + u":" + text);
    }
    return lines;
  }
  engine::Vec2 MaskSize() const {
    return Part(4)->GetComponent<engine::RectTransform>()->SizeDelta();
  }
  // A touch on the story: what the pointer's press reaches on its root. Counts the shines it
  // starts on the mask.
  void Touch() {
    auto* shine = Part(4)->GetComponent<engine::UIShiny>();
    // Clears a shine left from an earlier touch, so that one playing after the press was started
    // by this touch.
    shine->Stop(true);
    auto* trigger = Root()->GetComponent<engine::EventTrigger>();
    // Without a live trigger the touch reaches nothing and is not counted, which is how a story
    // that no longer takes touches appears here.
    if (!trigger || trigger->IsDestroyPending()) return;
    engine::PointerEventData e;
    trigger->OnPointerDown(e);
    if (shine->IsPlaying()) ++shines;
  }
  // Takes a time on the engine's clock, not a duration, and does nothing if that time has passed.
  // It may overshoot by part of a frame. Tests that start a story later add the current time
  // themselves.
  void StepUntil(double seconds) {
    while (engine.Time().TimeSeconds() < seconds) Step();
  }

  // A Ref and not a plain pointer, since one test destroys the canvas and creates another.
  engine::Ref<engine::GameObject> canvas;
  int shines = 0;
  std::vector<double> finishes;
  using Texts = std::vector<std::u16string>;
};

TEST_F(HZuvoOpeningStoryTest, TheLinesAreTypedInStepWithTheNarration) {
  Start();
  StepUntil(0.9);
  ASSERT_TRUE(Root());
  EXPECT_TRUE(Typed().empty()) << "the picture fades in first";
  StepUntil(1.05);
  ASSERT_TRUE(Root());
  EXPECT_NE(Root()->Find(u"FX-星星爆炸(Clone)"), nullptr) << "the star burst on the story";
  EXPECT_EQ(Typed(), (Texts{u"第1行:“天"})) << "a mark of weight 0 takes no pause";
  EXPECT_NEAR(Part(5)->GetComponent<engine::Text>()->color.a, 0.4f, 1e-5) << "the title dimmed";
  // 3 units over 1 s: a third of a second per character.
  StepUntil(1.05 + 1.0 / 3);
  EXPECT_EQ(Typed(), (Texts{u"第1行:“天地"}));
  StepUntil(1.05 + 2.0 / 3);
  EXPECT_EQ(Typed(), (Texts{u"第1行:“天地”", u"第2行:\u3000", u"第3行:人"}))
      << "the closing mark and the empty line cost nothing";
  // The reverse order in the container, which Typed undoes when it collects the lines.
  EXPECT_EQ(Lines()->Child(0)->Name(), u"第3行") << "each new line goes first";
  EXPECT_EQ(Part(0)->GetComponentInChildren<engine::Text>(true)->text.substr(0, 1), u"跳")
      << "the skip label is being typed";
  StepUntil(2.1);
  EXPECT_EQ(Typed().back(), u"第3行:人。") << "the last character ends the typing without a pause";
  EXPECT_FALSE(Part(0)->ActiveSelf()) << "the skip button goes with the typing";
  EXPECT_FALSE(Part(5)->ActiveSelf());

  StepUntil(2.6);
  EXPECT_EQ(Part(0)->GetComponentInChildren<engine::Text>(true)->text, u"跳过>>>")
      << "typed over 1 s after 0.5 s";

  // The 天 of the special line grows into the centre, the others dim and lose their 天.
  StepUntil(4.0);
  // The picked-out character is now a direct child of the root and no longer in its line. The size
  // above 90 tells it from other texts that may say 天, as it is on its way to 300.
  engine::GameObject* kept = nullptr;
  for (size_t i = 0; i < Root()->ChildCount(); ++i) {
    auto* t = Root()->Child(i)->GetComponent<engine::Text>();
    if (t && t->text == u"天" && t->fontSize > 90) kept = Root()->Child(i);
  }
  ASSERT_TRUE(kept);
  // A full-width blank stands where 天 was, so the line still has its four characters.
  EXPECT_EQ(Typed()[0], u"第1行:“\u3000地”");
  StepUntil(5.1);
  EXPECT_EQ(kept->GetComponent<engine::Text>()->fontSize, 300);
  EXPECT_NEAR(kept->LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(kept->LocalPosition().y, 0, 1e-3);
  EXPECT_TRUE(Part(3)->ActiveSelf()) << "the effect shows";
  // At 5.1 s the character is full size and the effect shows, but the close-up has yet to run, so
  // the finish must not have been called.
  EXPECT_TRUE(finishes.empty());
  StepUntil(8);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_FALSE(Facade().IsOpeningStoryRunning());
}

TEST_F(HZuvoOpeningStoryTest, APickedOutCharacterGoneMidGrowthStillEndsInTheCloseUp) {
  Start();
  StepUntil(4.0);
  engine::GameObject* kept = nullptr;
  for (size_t i = 0; i < Root()->ChildCount(); ++i) {
    auto* t = Root()->Child(i)->GetComponent<engine::Text>();
    if (t && t->text == u"天" && t->fontSize > 90) kept = Root()->Child(i);
  }
  ASSERT_TRUE(kept);
  // Removes the character while it is still growing. The story may not depend on that growth
  // completing; it has to go on with the template's own close-up character.
  engine::Destroy(kept);
  StepUntil(4.5);
  EXPECT_EQ(Part(2)->GetComponent<engine::Text>()->text, u"天") << "the template's close-up";
  StepUntil(9);
  EXPECT_EQ(finishes.size(), 1u) << "the child is not left on the story";
  EXPECT_FALSE(Facade().IsOpeningStoryRunning());
}

TEST_F(HZuvoOpeningStoryTest, SkippingShowsTheCurrentCharacterAndClosesUp) {
  Start();
  StepUntil(1.2);
  engine::AudioSource* audio = Root()->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(audio->IsPlaying());
  Part(0)->GetComponent<engine::Button>()->onClick.Invoke();
  auto* shownText = Part(2)->GetComponent<engine::Text>();
  while (shownText->fontSize != 300) Step();  // after the 0.08 s press
  const double skipped = engine.Time().TimeSeconds();
  // Remembered to show that no character is added later. The lines can still be read here because
  // hiding the container does not remove its children.
  auto typed = Typed();
  EXPECT_FALSE(Lines()->ActiveSelf()) << "the lines go";
  EXPECT_FALSE(Part(5)->ActiveSelf()) << "and the title";
  EXPECT_FALSE(Part(0)->ActiveSelf());
  engine::GameObject* shown = Part(2);
  EXPECT_EQ(shown->Parent(), Root());
  EXPECT_EQ(shownText->text, u"天");
  EXPECT_EQ(shown->LocalPosition(), (engine::Vec3{0, 0, 0}));
  StepUntil(skipped + 0.5);
  EXPECT_EQ(Typed(), typed) << "the typing stopped";
  EXPECT_LT(audio->Volume(), 0.9f) << "the narration fades out";

  // The mask opens over 1 s; touches shine while it is open, not once it starts to close.
  Touch();
  EXPECT_EQ(shines, 1);
  StepUntil(skipped + 0.9);
  EXPECT_GT(MaskSize().x, 700);
  Touch();
  EXPECT_EQ(shines, 2);
  StepUntil(skipped + 1.1);
  EXPECT_LT(MaskSize().x, 750);
  // This touch has to leave the count at 2, while the one at 0.9 s, with the mask still open,
  // raised it.
  Touch();
  EXPECT_EQ(shines, 2) << "the mask is closing: touches do nothing";
  double closed = 0;
  // Notes the first moment at which the mask's width is 0. The story must outlive its closing for
  // this, since the mask is read from it on every pass.
  while (MaskSize().x > 0) {
    Step();
    closed = engine.Time().TimeSeconds();
  }
  EXPECT_NEAR(closed - skipped, 1.7, 0.1);
  EXPECT_FALSE(audio->IsPlaying());
  EXPECT_FALSE(Part(3)->ActiveSelf()) << "the effect hides once closed";
  StepUntil(closed + 0.3);
  ASSERT_EQ(finishes.size(), 1u);
  // The finish follows shortly after the mask has closed, not together with it: 1.7 s after the
  // skip plus about 0.18 s.
  EXPECT_NEAR(finishes[0] - closed, 0.18, 0.04);
}

TEST_F(HZuvoOpeningStoryTest, ASecondStoryWhileOneRunsIsIgnored) {
  Start();
  Step();
  Start();
  EXPECT_TRUE(Logged("a second one is ignored"));
  StepUntil(1.2);
  // One child means that the ignored call did not put a second story on the canvas.
  EXPECT_EQ(canvas->ChildCount(), 1u);
  StepUntil(9);
  EXPECT_EQ(finishes.size(), 1u);
  Start();
  Step();
  // The count of two includes what the first story left on the canvas.
  EXPECT_EQ(canvas->ChildCount(), 2u) << "after the end a new one may start";
}

TEST_F(HZuvoOpeningStoryTest, MissingContentEndsTheStoryAtOnce) {
  struct Row {
    const char* name;
    // Breaks one piece of content for its row. The first two rows remove a file; the others
    // rewrite the script, once with a clip that does not exist and once with blank text.
    std::function<void()> spoil;
    const char* logged;
  };
  const Row rows[] = {
      {"no template",
       [this] { std::filesystem::remove(root / "跨场景的资源/预制体-剧情开场白.json"); },
       "没有模板"},
      {"no script", [this] { std::filesystem::remove(root / "每轮剧情/!开场白.json"); },
       "没有剧本"},
      {"no clip", [this] { Script("天", "音频/剧情/没有"); }, "剧本没有配音"},
      {"no text", [this] { Script(" "); }, "剧本没有文字"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.spoil();
    // Emptied per row, so a size of 1 means that this story called its finish exactly once.
    finishes.clear();
    Start();
    StepUntil(engine.Time().TimeSeconds() + 1.2);
    EXPECT_EQ(finishes.size(), 1u) << "the child goes on";
    EXPECT_TRUE(Logged(row.logged));
    Step();
    EXPECT_FALSE(Root()) << "no story left on screen";
    EXPECT_FALSE(Facade().IsOpeningStoryRunning());
    // Put the content back for the next row.
    Dashboard().dictMyLoad.clear();
    // Comes after the dictionary is emptied, since assets it still held would count as in use.
    // Without both steps the next row could get the content loaded before.
    engine.Assets().UnloadUnused();
    // Overwriting is allowed because only the first row removed the template; for the others it is
    // still there.
    std::filesystem::copy_file(ZUVO_CONTENT_DIR "/跨场景的资源/预制体-剧情开场白.json",
                               root / "跨场景的资源/预制体-剧情开场白.json",
                               std::filesystem::copy_options::overwrite_existing);
    Script("“天地”\n\n人。");
  }
}

TEST_F(HZuvoOpeningStoryTest, NoPaceAndNoSpecialCharacter) {
  Script("明月。\n地");  // no 天: the close-up comes as after a skip
  Start();
  StepUntil(1.9);
  EXPECT_EQ(Typed(), (Texts{u"第1行:明月。", u"第2行:地"}));
  StepUntil(3.0);
  EXPECT_TRUE(Logged("开场白里没有“天”"));
  // SetUp chose 天 as the current word, and the script has none, so the character shown comes from
  // the word and not from the text.
  EXPECT_EQ(Part(2)->GetComponent<engine::Text>()->text, u"天") << "the current character";
  EXPECT_EQ(Part(2)->GetComponent<engine::Text>()->fontSize, 300);
  StepUntil(6);
  EXPECT_EQ(finishes.size(), 1u);

  // A text of no weight has no pace: typed at once.
  Script("“”");
  Dashboard().dictMyLoad.clear();
  engine.Assets().UnloadUnused();
  finishes.clear();
  Start();
  // The two quote marks weigh 0, so there is no total to share the clip's length by. Both are
  // there as soon as the picture has faded in, after about 1 s.
  StepUntil(engine.Time().TimeSeconds() + 1.05);
  EXPECT_EQ(Typed(), (Texts{u"第1行:“”"}));
}

TEST_F(HZuvoOpeningStoryTest, ASceneChangeEndsTheStoryWithoutItsFinish) {
  // By the timeline of the first test these fall in the fade-in, the typing, the growth of the
  // picked-out character and the time after it. Each phase has to cope with its objects vanishing.
  for (double at : {0.5, 1.5, 4.4, 5.5}) {
    SCOPED_TRACE(at);
    finishes.clear();
    Start();
    StepUntil(engine.Time().TimeSeconds() + at);
    // Takes the canvas and the story on it away at once, not at the end of the frame, as a change
    // of scene would.
    engine::DestroyImmediate(canvas.Get());
    canvas = engine::GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    // Longer than a whole story takes, so a finish that was merely late would be caught.
    StepSeconds(8);
    EXPECT_TRUE(finishes.empty());
    EXPECT_FALSE(Facade().IsOpeningStoryRunning()) << "a new story may start";
  }
}

}  // namespace
