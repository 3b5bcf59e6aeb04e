/*
 * Drives the springy button through presses, state changes and jumps, and checks its colours, face
 * position, sounds, vibration and events. Make builds the parts on an inactive object, activates
 * it and steps one frame, so a test receives a button that has already measured its depth and
 * painted itself. Press and Release call the pointer handlers directly; time is then stepped so
 * that the tweens settle before positions and colours are read. Sounds are read from the host's
 * call log and vibration from the device services that the fixture installs. The last test covers
 * a separate handler that turns pointer presses and enters into one event.
 */
#include "pinyin/JuicyButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LessonTestSupport.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/PassiveJuicyButton.h"
#include "pinyin/PointerDownAndEnterHandler.h"

namespace zuvo::pinyin {
namespace {

using engine::Color;

// Alpha is compared as well. One step of a hex channel is 1/255, about 0.004, so a channel two
// steps off still passes and one three steps off (0.012) fails.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f &&
         std::fabs(a.b - b.b) < 0.01f && std::fabs(a.a - b.a) < 0.01f;
}
Color Hex(std::u16string_view t) {
  return HZuvoExtension::Zuvo_ToColor(t);
}

// A springy button built as its template is: FaceGroup (outline, MainFace, Label) over Shadow.
struct Parts {
  JuicyButton* button = nullptr;
  engine::RectTransform* face = nullptr;
  engine::RectTransform* shadow = nullptr;
  engine::Image* main = nullptr;
  engine::GameObject* object = nullptr;
};

class JuicyButtonTest : public testing::LessonTest {
 protected:
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. The
  // tests read recorded vibrations through it.
  JuicyButtonTest() {
    auto services = std::make_unique<engine::DesktopDeviceServices>();
    device = services.get();
    engine::DeviceServices::Install(std::move(services));
  }
  // Takes this test's services out again, so the next test does not inherit its device or recorded
  // calls.
  ~JuicyButtonTest() override { engine::DeviceServices::Install(nullptr); }

  // T selects the button class, so the passive variant gets the same parts. The setUp callback
  // runs once the parts exist but before activation, so colours set there are already present when
  // the button fills in its looks.
  template <class T = JuicyButton>
  Parts Make(float faceY = 6, float shadowY = -6, bool shadow = true,
             const std::function<void(T&)>& setUp = {}, bool groupInteractable = true) {
    Parts p;
    p.object = testing::MakeUi(u"Option", canvas, {300, 150});
    // Kept inactive until all the parts are in place, so the button starts up on a finished
    // template and not on a half-built one.
    p.object->SetActive(false);
    if (shadow) {
      auto* s = testing::MakeUi(u"Shadow", p.object, {300, 138}, {0, shadowY});
      s->AddComponent<engine::Image>()->color = Hex(u"C7C7C7");
      p.shadow = s->GetComponent<engine::RectTransform>();
    }
    auto* face = testing::MakeUi(u"FaceGroup", p.object, {300, 138}, {0, faceY});
    face->AddComponent<engine::Image>()->color = Hex(u"C7C7C7");
    p.face = face->GetComponent<engine::RectTransform>();
    p.main = testing::MakeUi(u"MainFace", face)->AddComponent<engine::Image>();
    testing::MakeUi(u"Label", face)->AddComponent<engine::Text>()->color = {0.2f, 0.2f, 0.2f, 1};
    // A group is added only for the refusing case; the other buttons have no CanvasGroup at all.
    if (!groupInteractable) p.object->AddComponent<engine::CanvasGroup>()->interactable = false;
    T* button = p.object->AddComponent<T>();
    if (setUp) setUp(*button);
    p.button = button;
    p.object->SetActive(true);
    Step();  // the first frame: press depth and the painted look
    return p;
  }
  // No hit test takes place here, so a press reaches the button even under a group that is not
  // interactable, and the button itself has to refuse it.
  void Press(JuicyButton* b) {
    engine::PointerEventData e;
    b->OnPointerDown(e);
  }
  void Release(JuicyButton* b) {
    engine::PointerEventData e;
    b->OnPointerUp(e);
  }
  int Clicks() const { return host.Count("SystemSound 2/4"); }
  int CorrectSounds() const { return host.Count("PlaySystemSound 14/6"); }
  // A destroyed child can stay in the list until its destruction is carried out, so children
  // pending destruction count as gone.
  bool HasBase(const Parts& p) const {
    for (const auto& c : p.object->Children())
      if (c->Name() == JuicyButton::kTempBaseShadowName && !c->IsDestroyPending()) return true;
    return false;
  }

  engine::DesktopDeviceServices* device = nullptr;
  engine::GameObject* canvas = testing::MakeCanvas();
};

TEST_F(JuicyButtonTest, PartsAreFoundAndLooksFilledIn) {
  Parts p = Make();
  EXPECT_EQ(p.button->_faceRect.Get(), p.face);
  EXPECT_EQ(p.button->_mainImage.Get(), p.main);
  ASSERT_TRUE(p.button->_contentText.Get());
  EXPECT_FLOAT_EQ(p.button->PressDepth(), 12);  // face 6 above, shadow 6 below
  // The normal look comes from the parts; an unset part colour gets its default.
  EXPECT_TRUE(Near(p.button->_normalTheme.FaceColor, Color::White()));
  EXPECT_TRUE(Near(p.button->_normalTheme.TextColor, {0.2f, 0.2f, 0.2f, 1}));
  struct Row {
    const char* name;
    const JuicyColors& theme;
    std::u16string face, rest;
  };
  const Row rows[] = {{"selected", p.button->_selectedTheme, u"DEF5FF", u"1CB0F6"},
                      {"correct", p.button->_correctTheme, u"E3FFDE", u"58CC19"},
                      {"wrong", p.button->_wrongTheme, u"FFDEDE", u"ED4A4A"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(Near(row.theme.FaceColor, Hex(row.face)));
    EXPECT_TRUE(Near(row.theme.StrokeColor, Hex(row.rest)));
    EXPECT_TRUE(Near(row.theme.ShadowColor, Hex(row.rest)));
    EXPECT_TRUE(Near(row.theme.TextColor, Hex(row.rest)));
  }
  // A look with one visible colour is the template's own, entirely.
  Parts own = Make<JuicyButton>(6, -6, true, [](JuicyButton& b) {
    b._wrongTheme.FaceColor = {1, 0, 0, 1};
  });
  EXPECT_TRUE(Near(own.button->_wrongTheme.FaceColor, {1, 0, 0, 1}));
  // Alpha 0 shows that the stroke was left unset: the default ED4A4A is not mixed into a look that
  // the template has started itself.
  EXPECT_EQ(own.button->_wrongTheme.StrokeColor.a, 0);
}

TEST_F(JuicyButtonTest, PressDepthFollowsTheTemplate) {
  struct Row {
    const char* name;
    float faceY, shadowY, depth;
  };
  // The depth is face height minus shadow height: 6 - (-6) = 12. Distances of 0.5 and -3 are too
  // small to press, so both fall back to 5.
  const Row rows[] = {{"face 12 above", 6, -6, 12},
                      {"less than 1 above", 0.5f, 0, 5},
                      {"below the shadow", -3, 0, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FLOAT_EQ(Make(row.faceY, row.shadowY).button->PressDepth(), row.depth);
  }
}

TEST_F(JuicyButtonTest, APressSinksBuzzesClicksAndHighlights) {
  Parts p = Make();
  Press(p.button);
  EXPECT_TRUE(p.button->IsPressed());
  EXPECT_EQ(device->CountOf("Vibrate"), 1);
  EXPECT_EQ(device->LastDetail("Vibrate"), "0,20");  // no wait, then 20 ms
  EXPECT_EQ(Clicks(), 1);
  StepSeconds(0.15);
  // The face rests at 6 and sinks by the full depth of 12, which puts it at -6, level with the
  // shadow.
  EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, 6 - 12);
  EXPECT_TRUE(Near(p.main->color, Hex(u"DEF5FF")));
  EXPECT_EQ(p.button->CurrentState(), JuicyState::Normal);  // the look, not the state
  Release(p.button);
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, 6);
  EXPECT_TRUE(Near(p.main->color, Color::White()));
  EXPECT_EQ(device->CountOf("Vibrate"), 1) << "once per press";
  Press(p.button);
  EXPECT_EQ(device->CountOf("Vibrate"), 2);
}

TEST_F(JuicyButtonTest, PressesThatDoNothingOrKeepTheirLook) {
  struct Row {
    const char* name;
    bool groupInteractable;
    JuicyState state;
    // True when the press moves the face, vibrates and clicks; false when it does none of the
    // three.
    bool sinks;
    std::u16string faceAfter;  // the look while held
  };
  const Row rows[] = {
      {"group not interactable", false, JuicyState::Normal, false, u"FFFFFF"},
      {"correct keeps its look", true, JuicyState::Correct, true, u"E3FFDE"},
      {"wrong keeps its look", true, JuicyState::Wrong, true, u"FFDEDE"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Parts p = Make<JuicyButton>(6, -6, true, {}, row.groupInteractable);
    JuicyButton* b = p.button;
    b->SetState(row.state, false);
    StepSeconds(0.5);
    // Entering the state may have made a sound of its own, so both logs are emptied here and the
    // counts below belong to the press alone.
    device->ClearCalls();
    host.calls.clear();
    Press(b);
    StepSeconds(0.15);
    EXPECT_EQ(device->CountOf("Vibrate"), row.sinks ? 1 : 0);
    EXPECT_EQ(Clicks(), row.sinks ? 1 : 0);
    EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, row.sinks ? -6 : 6);
    EXPECT_TRUE(Near(p.main->color, Hex(row.faceAfter)));
  }
}

TEST_F(JuicyButtonTest, ClickSoundAndMute) {
  struct Row {
    const char* name;
    SoundType sound;
    bool mute;
    int clicks;
  };
  // SoundType::None does not silence the button; muteSound does.
  const Row rows[] = {{"none still clicks", SoundType::None, false, 1},
                      {"the click", SoundType::UI_Click, false, 1},
                      {"muted", SoundType::UI_Click, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Parts p = Make();
    p.button->clickSound = row.sound;
    p.button->muteSound = row.mute;
    host.calls.clear();
    Press(p.button);
    EXPECT_EQ(Clicks(), row.clicks);
  }
}

TEST_F(JuicyButtonTest, StatesChangeLooksSoundsAndEvents) {
  Parts p = Make();
  std::vector<JuicyState> events;
  p.button->OnStateChanged.Add([&](JuicyState s) { events.push_back(s); });
  p.button->SetState(JuicyState::Normal, true);  // the state it has: nothing at all
  StepSeconds(0.2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(host.calls.size(), 0u);
  // Setting the current state again must not start a colour tween either.
  EXPECT_FALSE(engine::TweenManager::Current().IsTweening(p.main));

  p.button->SetState(JuicyState::Correct, false);  // sound and jump, no event
  EXPECT_EQ(CorrectSounds(), 1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(HasBase(p));
  StepSeconds(0.6);
  EXPECT_FALSE(HasBase(p)) << "the base goes when the jump ends";
  EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, 6);
  EXPECT_TRUE(Near(p.main->color, Hex(u"E3FFDE")));

  p.button->SetWrong();
  EXPECT_EQ(host.Count("SystemSound 0/5"), 1);
  // One event in total: SetWrong raised it, and the earlier SetState call with false as its second
  // argument added none.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], JuicyState::Wrong);
  StepSeconds(0.5);
  // The wrong animation has to leave the button upright, without a remaining tilt.
  EXPECT_FLOAT_EQ(p.object->LocalEulerAngles().z, 0);
  p.button->SetIsSelected(true);
  EXPECT_TRUE(p.button->IsSelected());
  p.button->SetIsSelected(false);
  // Deselecting leads to Normal, not back to the Wrong state held before the selection.
  EXPECT_EQ(p.button->CurrentState(), JuicyState::Normal);
}

TEST_F(JuicyButtonTest, APressInTheMiddleOfTheJumpLeavesNoBaseAndTheShadowAtRest) {
  Parts p = Make();
  // Read before the jump starts, since the jump moves the shadow along with the face.
  const float shadowRest = p.shadow->AnchoredPosition().y;
  p.button->SetCorrect();
  StepSeconds(0.2);  // in the air
  ASSERT_TRUE(HasBase(p));
  // Proves that the jump is really under way; otherwise the press below would interrupt nothing
  // and the test would pass without showing anything.
  ASSERT_GT(p.shadow->AnchoredPosition().y, shadowRest + 10);
  Press(p.button);
  Step();
  EXPECT_FALSE(HasBase(p));
  EXPECT_FLOAT_EQ(p.shadow->AnchoredPosition().y, shadowRest);
  EXPECT_FLOAT_EQ(p.shadow->gameObject()->LocalScale().y, 1);
  // Long enough for the whole jump to have played. An interrupted jump that was still running
  // would lift the shadow or bring the base back in this time.
  StepSeconds(0.6);
  EXPECT_FALSE(HasBase(p));
  EXPECT_FLOAT_EQ(p.shadow->AnchoredPosition().y, shadowRest);
  EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, 6 - 12) << "the press holds the face down";
  Release(p.button);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, 6);
  // Shadow and FaceGroup only, so the jump left no extra child behind.
  EXPECT_EQ(p.object->ChildCount(), 2u);
}

TEST_F(JuicyButtonTest, WithoutAFaceOrShadow) {
  Parts noShadow = Make(6, -6, false);
  noShadow.button->SetCorrect();
  EXPECT_EQ(CorrectSounds(), 1) << "the sound still plays";
  EXPECT_FALSE(HasBase(noShadow)) << "no jump";

  auto* bare = testing::MakeUi(u"Bare", canvas, {100, 100});
  auto* image = bare->AddComponent<engine::Image>();
  auto* b = bare->AddComponent<JuicyButton>();
  Step();
  // There is no FaceGroup to find an image in, so the main image is assigned by hand, after the
  // first frame.
  b->_mainImage = image;
  b->SetState(JuicyState::Selected, true);
  StepSeconds(0.2);
  EXPECT_TRUE(Near(image->color, Hex(u"DEF5FF"))) << "colours still change";
  EXPECT_NO_THROW(Press(b));
}

TEST_F(JuicyButtonTest, PassiveButtonsNeverTintOnPress) {
  Parts p = Make<PassiveJuicyButton>();
  EXPECT_FALSE(p.button->HighlightOnPress());
  Press(p.button);
  StepSeconds(0.15);
  // An ordinary button would show DEF5FF at this point.
  EXPECT_TRUE(Near(p.main->color, Color::White()));
  EXPECT_FLOAT_EQ(p.face->AnchoredPosition().y, -6) << "it still sinks";
}

TEST_F(JuicyButtonTest, PointerDownAndEnterRaisesOneEvent) {
  auto* g = testing::MakeUi(u"Item", canvas);
  auto* handler = g->AddComponent<PointerDownAndEnterHandler>();
  int raised = 0;
  handler->OnInteract.AddListener([&] { ++raised; });
  engine::PointerEventData e;
  handler->OnPointerEnter(e);
  EXPECT_EQ(raised, 0) << "entering counts only while selected";
  handler->OnPointerDown(e);
  EXPECT_EQ(raised, 1);
  // The same enter that raised nothing above now counts, which brings the total from 1 to 2.
  handler->SetSelected(true);
  handler->OnPointerEnter(e);
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace zuvo::pinyin
