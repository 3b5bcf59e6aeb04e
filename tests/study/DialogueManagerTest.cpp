// The story dialogue: speakers and figures, narration, lines without clips, the "创建NPC" pause,
// and one end per StartDialogue.
#include "study/DialogueManager.h"

#include "tests/study/StudyFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prototype.h"

using namespace zuvo;

namespace {

class DialogueManagerTest : public zuvotest::StudyTest {
 protected:
  // Loads the scene, puts a copy of the dialogue box under the canvas and replaces its lines with
  // the test's own. Nothing plays yet: the caller still has to call StartDialogue.
  DialogueManager* Open(std::vector<DataDayScript::CurrentItem> lines) {
    Load(u"03小狗场景");
    auto model = Facade().MyLoad<engine::Template>(u"每轮剧情/对话框", UserType::CurrentScene);
    EXPECT_TRUE(model);
    engine::GameObject* box = engine::Instantiate(model->Root(), Facade().GetCanvas(), false);
    auto* m = box->GetComponent<DialogueManager>();
    m->currentSentences = std::move(lines);
    return m;
  }
  // Looks the figure up by object name among the speakers. A name that is not there also gives
  // false, so EXPECT_FALSE on its own does not prove that the figure exists.
  bool Shown(DialogueManager* m, std::u16string_view figure) {
    for (auto& s : m->speakers)
      if (s.Get() && s->Name() == figure) return s->ActiveSelf();
    return false;
  }
};

TEST_F(DialogueManagerTest, SpeakersFiguresNarrationAndOneEnd) {
  SetPref(u"性别", u"男");
  auto clip = Facade().MyLoad<engine::AudioClip>(u"音频/剧情/默认轮-我", UserType::CurrentScene);
  ASSERT_TRUE(clip);
  DialogueManager* m = Open({{u"我：我都记住啦。", clip},
                             {u"一行旁白，没有说话人", nullptr},
                             {u"创建NPC：狗", nullptr},
                             {u"狗：汪汪！", nullptr}});
  int ends = 0;
  m->StartDialogue();
  m->doWhenFinish = [&] { ++ends; };
  EXPECT_EQ(m->speakerText->text, u"我");
  EXPECT_TRUE(Shown(m, u"男孩"));
  // Steps a tenth of a second past the clip's length, so the typing that runs along with the clip
  // has reached the last character.
  StepSeconds(clip->Length() + 0.1);
  EXPECT_EQ(m->dialogueText->text, u"我都记住啦。") << "typed over the clip";
  m->DisplayNextSentence();
  EXPECT_EQ(m->speakerText->text, u"");
  EXPECT_EQ(m->dialogueText->text, u"一行旁白，没有说话人") << "no clip: at once";
  EXPECT_FALSE(Shown(m, u"男孩"));
  m->DisplayNextSentence();  // "创建NPC": closes and goes on by itself
  StepSeconds(0.2);
  EXPECT_EQ(m->speakerText->text, u"狗");
  EXPECT_TRUE(Shown(m, u"狗"));
  // The dog's line was the last of the four, so this call finds nothing more to show and runs
  // doWhenFinish.
  m->DisplayNextSentence();
  EXPECT_EQ(ends, 1);
  m->DisplayNextSentence();
  m->DisplayNextSentence();
  EXPECT_EQ(ends, 1) << "a tap after the end ends nothing again";
}

// The text before the colon is the speaker and the colon itself is dropped. Without a colon the
// speaker is empty and the whole line is the text, which is how narration is recognised.
TEST_F(DialogueManagerTest, SplitAtTheFullWidthColon) {
  EXPECT_EQ(DialogueManager::Split(u"狗：汪汪"),
            (std::pair<std::u16string, std::u16string>{u"狗", u"汪汪"}));
  EXPECT_EQ(DialogueManager::Split(u"旁白"),
            (std::pair<std::u16string, std::u16string>{u"", u"旁白"}));
}

}  // namespace

namespace {

class DialogueManagerDogTest : public zuvotest::StudyTest {};

TEST_F(DialogueManagerDogTest, TheDogCrossesTheScreenThenTheNextLine) {
  Load(u"03小狗场景");
  auto model = Facade().MyLoad<engine::Template>(u"每轮剧情/对话框", UserType::CurrentScene);
  engine::GameObject* box = engine::Instantiate(model->Root(), Facade().GetCanvas(), false);
  auto* m = box->GetComponent<DialogueManager>();
  m->currentSentences = {{u"旁白：小狗来了。", nullptr}, {u"狗：汪汪！", nullptr}};
  m->StartDialogue();
  // No DisplayNextSentence follows: the crossing itself has to bring up the second line, which is
  // there by 2.6 s. The dog object is gone by 2.6 + 0.6 = 3.2 s.
  m->CreateNPC_Dog();
  ASSERT_TRUE(engine::GameObject::FindInScenes(u"NPC-狗(Clone)"));
  StepSeconds(2.6);
  EXPECT_EQ(m->speakerText->text, u"狗");
  StepSeconds(0.6);
  EXPECT_FALSE(engine::GameObject::FindInScenes(u"NPC-狗(Clone)"));
}

}  // namespace
