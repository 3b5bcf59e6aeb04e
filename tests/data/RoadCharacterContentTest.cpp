// The child on the road as content: the parts list the character's template is built from, its
// sheet, its controller and clips. The character's code sets these parameters, waits for these
// states and asks for these clip names; every state comes back to "Idle"; clips pose only the
// parts' transforms, so both dresses hold in every state.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/AnimationClip.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/anim/AnimatorController.h"
#include "engine/render/ui/Methods.h"
#include "tests/core/FacadeFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using Type = AnimatorController::ParameterType;

// Counts the take-offs the clips ask for.
class JumpProbe : public engine::Component {
 public:
  int jumps = 0;
  void Jump() { ++jumps; }
};

// Loads the parts list and the controller afresh for each test. The fatal checks in SetUp matter
// because the tests index into the JSON and dereference the controller without checking again.
class RoadCharacterContentTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(ZUVO_CONTENT_DIR "/角色-路面/parts.json", parts, error))
        << error;
    controller = engine.Assets().Load<AnimatorController>("角色-路面/角色-路面");
    ASSERT_TRUE(controller);
  }

  // The character's tree as its template has it: bones, then parts, each under its parent.
  engine::GameObject* BuildCharacter() {
    auto* root = engine::GameObject::Create(u"角色-路面");
    // The root is entered under the empty name, so a node whose parent is "" hangs directly from
    // it.
    std::map<std::string, engine::GameObject*> byName{{"", root}};  // parents are named uniquely
    // Creates one node below a parent that was created before it, so the order in the JSON
    // matters: a node listed ahead of its parent fails. Names must be unique because they are the
    // keys by which later nodes find their parent.
    auto place = [&](const nlohmann::json& node) {
      const std::string name = node["name"];
      EXPECT_FALSE(byName.count(name)) << name;
      auto parent = byName.find(node["parent"].get<std::string>());
      EXPECT_NE(parent, byName.end()) << name << ": its parent comes first";
      // The check above does not stop the function, so this return keeps the end iterator from
      // being dereferenced.
      if (parent == byName.end()) return;
      auto* go = engine::GameObject::Create(engine::ToUtf16(name), parent->second);
      byName[name] = go;
      const auto& at = node["localPosition"];
      go->SetLocalPosition({at[0].get<float>(), at[1].get<float>(), at[2].get<float>()});
      go->SetActive(node.value("active", true));
    };
    // Bones go first because parts may name them as parents.
    for (const auto& bone : parts["bones"]) place(bone);
    for (const auto& part : parts["parts"]) place(part);
    return root;
  }

  nlohmann::json parts;
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(RoadCharacterContentTest, EveryPartHasBothDressesOnTheSheet) {
  std::set<std::string> names;
  for (const auto& part : parts["parts"]) {
    const std::string name = part["name"];
    SCOPED_TRACE(name);
    names.insert(name);
    const std::string boy = part["boySprite"], girl = part["girlSprite"];
    EXPECT_TRUE(engine::Sprite::Find(engine.Assets(), boy));
    EXPECT_TRUE(engine::Sprite::Find(engine.Assets(), girl));
    for (const char* key : {"boyColor", "girlColor", "localPosition", "sortingOrder"})
      EXPECT_TRUE(part.contains(key)) << key;
  }
  // The dress-up moves these two by name; a child tells boy from girl by hair and clothes.
  for (const char* dressed : {"body sprite", "chest sprite", "hair"}) {
    // The dressed parts have to exist before their sprites are compared; otherwise the loop below
    // would match nothing and pass.
    ASSERT_TRUE(names.count(dressed)) << dressed;
    for (const auto& part : parts["parts"])
      if (part["name"] == dressed) {
        EXPECT_NE(part["boySprite"], part["girlSprite"]) << dressed;
      }
  }
  for (const char* part : {"head", "arm back", "arm front", "leg back", "leg front", "bow", "stick"})
    EXPECT_TRUE(names.count(part)) << part;
  // The sprites are cut for the places the dress-up moves these two to; the boy is the default.
  const struct {
    const char* part;
    const char* dress;
    float x, y;
  } places[] = {{"body sprite", "boy", -0.017f, 0.16f},  {"body sprite", "girl", 0.024f, 0.14f},
                {"chest sprite", "boy", -0.026f, 0.145f}, {"chest sprite", "girl", -0.001f, 0.133f}};
  // The positions are compared as floats, since JSON numbers are read as doubles and values such
  // as 0.16 differ slightly between the two types.
  for (const auto& p : places) {
    const auto& at = parts["dressPositions"][p.part][p.dress];
    EXPECT_FLOAT_EQ(at[0].get<float>(), p.x) << p.part << " " << p.dress;
    EXPECT_FLOAT_EQ(at[1].get<float>(), p.y) << p.part << " " << p.dress;
    // The template places each part by its own localPosition, so for the default dress that has to
    // equal the boy's entry. The whole JSON value is compared here, not just x and y.
    if (std::string(p.dress) == "boy")
      for (const auto& part : parts["parts"])
        if (part["name"] == p.part) {
          EXPECT_EQ(part["localPosition"], at) << p.part;
        }
  }
  // Looking up the sprites above must not have logged any "[Sprite]" message.
  EXPECT_FALSE(Logged("[Sprite]"));
}

TEST_F(RoadCharacterContentTest, ControllerHasWhatTheCharacterUses) {
  const struct {
    const char* name;
    Type type;
  } parameters[] = {
      {"Speed", Type::Float},         {"Direction", Type::Float},     {"Yvelocity", Type::Float},
      {"IsJumping", Type::Bool},      {"IsPunching", Type::Bool},     {"Kaixin", Type::Trigger},
      {"Cuole", Type::Trigger},       {"Wuliao", Type::Trigger},      {"QianFan", Type::Trigger},
      {"HouKongFan", Type::Trigger},  {"HouKongFan_t", Type::Trigger}, {"HouKongFan_h", Type::Trigger},
      {"OnGround", Type::Trigger},    {"Bow Load", Type::Trigger},    {"Bow Release", Type::Trigger},
      {"ChuQuan_l", Type::Trigger},   {"DouZi", Type::Trigger},       {"GunZi", Type::Trigger},
      {"Gong", Type::Trigger},
  };
  for (const auto& p : parameters) {
    // A negative index means that the name is unknown. The fatal check has to come before the
    // index is used, and the type is compared because a trigger and a bool of the same name are
    // driven by different calls.
    const int i = controller->FindParameter(p.name);
    ASSERT_GE(i, 0) << p.name;
    EXPECT_EQ(controller->Parameters()[i].type, p.type) << p.name;
  }
  EXPECT_EQ(controller->States()[controller->DefaultState()].name, "Idle");
  // The bow's shot waits for the state "Bow Release"; the reset to Idle asks for these clips.
  for (const char* state : {"Idle", "Bow Release", "Bow Load Side", "PlayerPlayGunZi",
                            "PlayerPlayGong"}) {
    const int s = controller->FindState(state);
    ASSERT_GE(s, 0) << state;
    auto clip = controller->ClipOf(s);
    ASSERT_TRUE(clip) << state;
    // State and clip must carry the same name, because some callers go by the state and others by
    // the clip.
    EXPECT_EQ(clip->ClipName(), state);
  }
  // Sprites are the dress's: no clip swaps one.
  for (int s = 0; s < static_cast<int>(controller->States().size()); ++s) {
    auto clip = controller->ClipOf(s);
    ASSERT_TRUE(clip) << controller->States()[s].name;
    EXPECT_TRUE(clip->spriteTracks.empty()) << controller->States()[s].name;
  }
}

// Plays each case on a new character: stand in Idle, give the input, check the state entered, give
// the follow-up input, then step until Idle returns. The states passed on the way are collected,
// so ones that no case names as its target, such as "Fall", can still be covered.
TEST_F(RoadCharacterContentTest, EveryStateIsReachedAndComesBackToIdle) {
  Animator::Register();
  // Makes the name "Jump" callable on the probe, so that a clip's call by that name is counted.
  engine::Methods::Register<JumpProbe>("Jump", &JumpProbe::Jump);
  using Step = std::function<void(Animator&)>;
  // The returned function keeps only the pointer to the name, which is fine for the string
  // literals passed here but not for a temporary string.
  auto trigger = [](const char* t) { return [t](Animator& a) { a.SetTrigger(t); }; };
  auto none = [](Animator&) {};
  // The number at the end of a row is how often the clips must call Jump: once for each of the
  // back flips and the held jump, and 0 for the others. "rise and fall" expects 0 although it
  // enters the state "Jump", since state and method merely share a name.
  const struct {
    const char* name;
    Step start;
    const char* state;  // entered at the next step
    Step then;          // after it was entered
    int jumps;
  } cases[] = {
      {"walk", [](Animator& a) { a.SetFloat("Speed", 3); }, "Walk",
       [](Animator& a) { a.SetFloat("Speed", 0); }, 0},
      {"rise and fall", [](Animator& a) { a.SetFloat("Yvelocity", 15); }, "Jump",
       [](Animator& a) { a.SetFloat("Yvelocity", -20); }, 0},
      {"happy", trigger("Kaixin"), "Kaixin", none, 0},
      {"sad", trigger("Cuole"), "Cuole", none, 0},
      {"bored", trigger("Wuliao"), "Wuliao", none, 0},
      {"dash flip", trigger("QianFan"), "QianFan", none, 0},
      {"back flip", trigger("HouKongFan"), "HouKongFan", none, 1},
      {"double back flip", trigger("HouKongFan_t"), "HouKongFan_t", none, 1},
      {"held jump",
       [](Animator& a) {
         a.SetBool("IsJumping", true);
         a.SetTrigger("HouKongFan_h");
       },
       "HouKongFan_h", [](Animator& a) { a.SetBool("IsJumping", false); }, 1},
      {"landing", trigger("OnGround"), "Land", none, 0},
      {"bow", trigger("Bow Load"), "Bow Load Side", trigger("Bow Release"), 0},
      {"bow with nothing to shoot", trigger("Bow Load"), "Bow Load Side", none, 0},
      {"shot", trigger("Bow Release"), "Bow Release", none, 0},
      {"stick swing", trigger("GunZi"), "PlayerPlayGunZi", none, 0},
      {"bow twang", trigger("Gong"), "PlayerPlayGong", none, 0},
      {"stick thrust", trigger("ChuQuan_l"), "ChuQuan_l", none, 0},
      {"stick twirl", trigger("DouZi"), "DouZi", none, 0},
      {"punches", [](Animator& a) { a.SetBool("IsPunching", true); }, "PunchLoop",
       [](Animator& a) { a.SetBool("IsPunching", false); }, 0},
  };
  // Idle is where each case begins, so it counts as reached from the start.
  std::set<std::string> reached{"Idle"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = BuildCharacter();
    auto* probe = root->AddComponent<JumpProbe>();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetFloat("Yvelocity", -0.6f);  // standing: one frame of gravity
    animator->Update(1.0f / 30);
    // A case that does not begin in Idle would prove nothing about its input, so the test stops
    // here.
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    c.start(*animator);
    // A single step must be enough to enter the state; a transition that waits for an exit time
    // would fail the next check.
    animator->Update(1.0f / 30);
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    reached.insert(animator->CurrentStateName());
    // Three more frames, a tenth of a second, let the state run a little before the follow-up
    // input arrives.
    for (int i = 0; i < 3; ++i) animator->Update(1.0f / 30);
    c.then(*animator);
    // The limit of 150 frames is 5 seconds at 30 frames a second. A state that never leaves for
    // Idle ends the loop there and fails the check below instead of hanging the test.
    for (int i = 0; i < 150 && !animator->IsInState("Idle"); ++i) {
      animator->Update(1.0f / 30);
      reached.insert(animator->CurrentStateName());
      // No physics runs here, so the loop supplies the vertical speed itself: downwards as soon as
      // the character is in "Jump", then the standing value once "Fall" has played through.
      // Without these two lines a case that goes through the air could not land.
      if (animator->IsInState("Jump")) animator->SetFloat("Yvelocity", -20);
      if (animator->IsInState("Fall") && animator->NormalizedTime() >= 1)
        animator->SetFloat("Yvelocity", -0.6f);  // landed
    }
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The count is exact, so a clip that calls Jump twice fails just like one that never calls it.
    EXPECT_EQ(probe->jumps, c.jumps);
    // Removes this case's character, so the next one starts with only its own.
    engine::Destroy(root);
  }
  // A state added to the controller needs a case that passes through it, or this check names it as
  // not reached.
  for (const auto& state : controller->States()) EXPECT_TRUE(reached.count(state.name)) << state.name;
  // Every track found its part.
  EXPECT_FALSE(Logged("[Animator]"));
}

}  // namespace
