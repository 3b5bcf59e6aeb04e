/*
 * Checks that a Note's sibling references lead to objects inside the instantiated copy, and that
 * an index without a living object gives nullptr.
 */
#include "core/Note.h"

#include "engine/core/Prototype.h"
#include "tests/core/FacadeFixture.h"

using namespace engine;
using zuvo::Note;

namespace {

class NoteTest : public zuvotest::FacadeTest {};

TEST_F(NoteTest, SiblingsPointIntoTheCopyOfATemplate) {
  ComponentType::Register<Note>("Note");
  nlohmann::json json = {
      {"name", "登录框"},
      {"components",
       {{{"type", "Note"}, {"mySiblings", {{{"ref", 1}}, {{"ref", 2}}, {{"ref", 3}}}}}}},
      {"children",
       {{{"name", "提示"}, {"id", 1}},
        {{"name", "文字"}, {"id", 2}},
        {{"name", "光标"}, {"id", 3}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "登录框.json", error);
  ASSERT_TRUE(proto) << error;
  EXPECT_TRUE(proto->Warnings().empty());
  GameObject* copy = Instantiate(proto->Root());
  auto* note = copy->GetComponent<Note>();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Sibling(0), copy->Find(u"提示"));
  EXPECT_EQ(note->Sibling(2), copy->Find(u"光标"));
  // Three siblings make 0 to 2 the valid indexes; one past the end and a negative index both read
  // as none.
  EXPECT_EQ(note->Sibling(3), nullptr);
  EXPECT_EQ(note->Sibling(-1), nullptr);
  // This is the object behind index 1. The entry keeps its place after the destroy, so index 1
  // turns empty instead of moving on to the next sibling.
  DestroyImmediate(copy->Find(u"文字"));
  EXPECT_EQ(note->Sibling(1), nullptr) << "a gone sibling reads as none";
}

}  // namespace
