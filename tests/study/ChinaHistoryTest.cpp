// The history timeline on a small view built here (a wheel, a timeline, a map of a few points,
// the templates) and tables given as fixtures: the timeline's x, the tables read, turning either
// way, the places (a route, "=", old and modern names), the event name's lines and background,
// the dynasty labels, the population figure, the particles, the view's start and, with their
// inputs, the mended faults: over 20 places, empty tables, no point and no "北京", no 1368 event.
#include <cmath>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "study/06WiKi/ChinaHistory.h"
#include "study/06WiKi/ChinaHistoryRotateRudder.h"
#include "study/06WiKi/HistoryRegistration.h"
#include "study/06WiKi/WikiSideRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using Rudder = ChinaHistoryRotateRudder;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Fields are year, place, name and an optional idiom. In a place, | parts the old name from the
// modern one, > draws a route and = adds a place without one. The fixture has a comment line, a
// year with a leading space, a name over 13 characters and a 1368 row at index 2.
const char* kHistoryEvents =
    "// 大事年表\n"
    "-770：洛邑|洛阳：周平王迁都洛邑：烽火戏诸侯\n"
    " -138：洛阳 > 扬州 = 杭州：开凿运河：乘风破浪=一帆风顺\n"
    "1368：应天|南京：朱元璋建立明朝\n"
    "1405：南京 > 泉州：郑和第一次下西洋然后又去了很远的地方\n"
    "1644：北京：清朝定都北京\n";
// Fields are year, name, height above the baseline and the label's side. No event falls between 汉
// in -100 and 明 in 1368, so a walk through the events passes 汉 by.
const char* kHistoryDynasties =
    "-770：东周：40：上\n"
    " -100：汉：140：下\n"
    "1368：明：210：上\n"
    "1644：清：280：下\n";
// Fields are year, the figure as text and the size it is drawn from. Years between two rows are
// worked out from both.
const char* kHistoryPopulation =
    "-770：1000万：1300\n"
    "1000：6000万：2600\n"
    "1500：8000万：3000\n";

GameObject* HistoryChild(GameObject* parent, const std::u16string& name) {
  return GameObject::Create(name, parent);
}

engine::TextMesh* HistoryTextMesh(GameObject* parent, const std::u16string& name) {
  GameObject* g = HistoryChild(parent, name);
  auto* t = g->AddComponent<engine::TextMesh>();
  t->font = "FangZheng_Kaiti_SDF";
  return t;
}

}  // namespace

// Builds the view in code, so each test needs just its own tables and points. The usual order is
// Tables, MakeView, Entered, then Turn; the tables must be in place before the wheel sets itself
// up.
class ChinaHistoryTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterChinaHistory();
  }

  void Tables(const char* events, const char* dynasties, const char* population) {
    Table("Table/历史-年表", events);
    Table("Table/历史-朝代", dynasties);
    Table("Table/历史-人口", population);
  }
  void Table(const std::string& path, const char* text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->SetBytes(text);
    // The text is handed to the asset store under its resource path, standing where a loaded table
    // would.
    engine.Assets().Adopt(path, asset, {});
  }

  // The view: a canvas (the event's name), a camera, the view's root with the wheel two levels
  // down, the timeline, a map of points, the templates, the animal and the population figure.
  // `points` lists "province/point" entries.
  ChinaHistory* MakeView(std::vector<std::u16string> points = {
                             u"2-华北/北京", u"5-华中/洛阳", u"4-华东/扬州", u"4-华东/杭州",
                             u"4-华东/南京", u"4-华东/泉州", u"海/洛阳"}) {
    GameObject* cam = GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    // Half the visible height in world units. On a screen 1242 pixels high that makes 100 pixels a
    // unit: 2 x 6.21 x 100.
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.21f);
    GameObject* canvas = GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* back = HistoryChild(canvas, u"EventBack");
    back->AddComponent<engine::RectTransform>();
    back->AddComponent<engine::Image>();
    GameObject* eventText = HistoryChild(back, u"EventText");
    eventText->AddComponent<engine::RectTransform>()->SetSizeDelta({1200, 200});
    auto* et = eventText->AddComponent<engine::Text>();
    et->font = "FangZheng_Kaiti_SDF";
    et->fontSize = 40;

    GameObject* root = GameObject::Create(u"中国历史视图");
    // The root stays inactive until every reference is set, so its components do not start on a
    // half-built view. Activating it is the last step.
    root->SetActive(false);
    auto* view = root->AddComponent<ChinaHistory>();
    view->EventText.Reset(eventText);
    view->CenterText.Reset(HistoryTextMesh(root, u"CenterText")->gameObject());
    GameObject* holder = HistoryChild(root, u"HistoryRotation");
    // The holder starts hidden; the view itself turns it on after its centre text.
    holder->SetActive(false);
    GameObject* wheel = HistoryChild(holder, u"轮盘");
    wheel->SetPosition({-7, -3, 0});
    wheel->AddComponent<engine::AudioSource>();
    // The touch area reaches 1.5 units from the centre. At 100 pixels a unit that is 150 pixels,
    // so the touch test's finger at 100 pixels lands on it.
    auto* hit = wheel->AddComponent<engine::HitShape2D>();
    hit->shape = engine::HitShape2D::Shape::Circle;
    hit->radius = 1.5f;
    auto* rudder = wheel->AddComponent<Rudder>();
    GameObject* particles = HistoryChild(wheel, u"RotateParticle");
    HistoryChild(particles, u"粒子1")->AddComponent<engine::ParticleSystem>();
    HistoryChild(particles, u"粒子2")->AddComponent<engine::ParticleSystem>();
    rudder->RotateParticle.Reset(particles);
    view->HistoryRotation.Reset(holder);

    GameObject* line = HistoryChild(root, u"TimeLine");
    // At this scale 100 local units make one world unit, so the timeline from -1020 to 1020 spans
    // 20.4 units.
    line->SetLocalScale({0.01f, 0.01f, 1});
    HistoryChild(line, u"时间轴")->AddComponent<engine::LineRenderer>();
    GameObject* arrow = HistoryChild(line, u"箭头");
    HistoryTextMesh(arrow, u"YearText");
    engine::TextMesh* label = HistoryTextMesh(line, u"朝代模板");
    HistoryChild(label->gameObject(), u"Flag");
    HistoryTextMesh(label->gameObject(), u"ChaoDaiYear");
    // The template is kept hidden; the labels of the dynasties reached are separate objects,
    // listed by DynastyLabels.
    label->gameObject()->SetActive(false);
    view->TimeLine.Reset(line);
    view->ChaoDaiTextTemplete.Reset(label->gameObject());

    GameObject* map = HistoryChild(root, u"ChinaMap");
    for (const auto& entry : points) {
      const size_t slash = entry.find(u'/');
      const std::u16string province = entry.substr(0, slash);
      // A province named in several entries is made once and then found again, so its points share
      // one parent.
      GameObject* p = map->Find(province);
      if (!p) p = HistoryChild(map, province);
      GameObject* point = HistoryChild(p, entry.substr(slash + 1));
      point->AddComponent<engine::SpriteRenderer>();
      // Gives each point its own position: x counts the points in its province, y the provinces so
      // far. With the default list 扬州 is the first point of the third province, at (1, 3), and 杭州
      // follows at (2, 3).
      point->SetLocalPosition(
          {static_cast<float>(p->ChildCount()), static_cast<float>(map->ChildCount()), 0});
    }
    view->ChinaMap.Reset(map);
    GameObject* templates = HistoryChild(root, u"模板");
    templates->SetActive(false);
    view->IdiomTextTemplate.Reset(HistoryTextMesh(templates, u"成语")->gameObject());
    view->PlaceTextTemplate.Reset(HistoryTextMesh(templates, u"地名")->gameObject());
    view->GuideLine.Reset(HistoryChild(templates, u"引线"));
    GameObject* route = HistoryChild(templates, u"路线");
    route->AddComponent<engine::LineRenderer>();
    HistoryChild(route, u"箭头");
    view->LineByWay.Reset(route);
    view->EventPoint.Reset(HistoryChild(templates, u"闪烁点"));
    view->WillDieAnimal.Reset(HistoryChild(root, u"动物"));
    GameObject* people = HistoryChild(root, u"人口图");
    HistoryTextMesh(people, u"人口");
    view->PopulationSprite.Reset(people);
    root->SetActive(true);
    return view;
  }
  // Reaches the wheel through its holder, which works while the holder is still inactive.
  Rudder* Wheel(ChinaHistory* v) { return v->HistoryRotation->Child(0)->GetComponent<Rudder>(); }
  // The view entered (2.5 s) and the wheel set up.
  Rudder* Entered(ChinaHistory* v) {
    // The extra tenth passes the view's delay; the further frame lets the wheel, just activated,
    // set itself up.
    StepSeconds(ChinaHistory::kEnterDelaySeconds + 0.1);
    Step();
    return Wheel(v);
  }
  // The wheel's centre on the screen.
  Vec2 Centre(Rudder* w) {
    Vec3 s = engine::Camera::Main()->WorldToScreenPoint(w->gameObject()->Position());
    return {s.x, s.y};
  }
  // Turns the wheel by `degrees` (clockwise when positive) in steps of `step` degrees, the finger
  // 200 pixels from the centre, starting at its top.
  void Turn(Rudder* w, float degrees, float step = 3) {
    // Angles run from the top of the wheel. With x by sine and y by cosine a growing angle goes
    // clockwise on the screen.
    const Vec2 c = Centre(w);
    const float sign = degrees < 0 ? -1.f : 1.f;
    float at = _fingerAngle;
    auto put = [&](float a) {
      const float rad = a * 3.14159265f / 180.f;
      w->DragStep({c.x + 200 * std::sin(rad), c.y + 200 * std::cos(rad)});
    };
    // The first call places the finger where the last Turn left it. Without it the jump to a new
    // angle would itself count as turning.
    put(at);
    // The small tolerance avoids an extra step left over from float rounding.
    for (float done = 0; done < std::fabs(degrees) - 1e-3f; done += step) {
      // The last step is cut to what remains: 52 degrees by 3 gives 17 steps of 3 and one of 1.
      at += sign * std::min(step, std::fabs(degrees) - done);
      put(at);
    }
    _fingerAngle = at;
  }
  // The finger's angle lasts between calls of Turn, so several turns in a test join up as one
  // movement.
  float _fingerAngle = 0;
  // The null display (and the screen) at another size.
  void HistoryScreen(int width, int height) {
    // The present display is taken down before another is installed; the screen's size is then set
    // to match.
    engine::Display::Uninstall();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = width;
    display.height = height;
    engine::Display::Install(engine, display);
    engine::Screen::SetSize(width, height);
  }
  // Shared check for an empty table. The wheel must still finish its set-up and log its message
  // once, but 200 degrees of turning change neither the event nor the angle, and the arrow stays
  // on the baseline.
  void NoTurning(const char* events, const char* dynasties, const char* log) {
    Tables(events, dynasties, kHistoryPopulation);
    ChinaHistory* v = MakeView();
    Rudder* w = Entered(v);
    ASSERT_TRUE(w->IsSetUp());
    EXPECT_EQ(Logged(log), 1);
    Turn(w, 200);
    EXPECT_EQ(w->EventIndex(), 0);
    EXPECT_FLOAT_EQ(w->TotalRotateAngle(), 0);
    EXPECT_FLOAT_EQ(v->TimeLine->Find(u"箭头")->LocalPosition().y, w->Baseline());
  }
  // Reads world text and canvas text alike. The question mark for an object with neither makes a
  // wrong object show up in the failure message.
  std::u16string Text(GameObject* g) {
    if (auto* t = g->GetComponent<engine::TextMesh>()) return t->text;
    if (auto* t = g->GetComponent<engine::Text>()) return t->text;
    return u"?";
  }
  // Returning true keeps the walk going. The count is used for comparison before and after a
  // second walk, so its absolute value does not matter.
  static size_t Objects(GameObject* root) {
    size_t n = 0;
    root->Walk([&n](GameObject&) {
      ++n;
      return true;
    });
    return n;
  }
  // Counts messages so that a test can demand exactly one. A part found twice within one message
  // counts once.
  int Logged(const std::string& part) const {
    int n = 0;
    for (const auto& m : messages) n += m.text.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(ChinaHistoryTest, TimelineXOfAYear) {
  struct Case {
    int year;
    float x;
  };
  // The scale is linear: 2040 units over 2683 years, about 0.7603 a year. Year 0 lies 771 years
  // after the left end, at -1020 + 586.22 = -433.78.
  for (Case c : {Case{-771, -1020}, Case{1912, 1020}, Case{0, -433.78f}})
    EXPECT_NEAR(Rudder::X(c.year), c.x, 0.01f) << c.year;
}

TEST_F(ChinaHistoryTest, TablesReadByTheirRules) {
  Rudder::Chronology c = Rudder::ReadChronology(engine::ToUtf16(kHistoryEvents));
  ASSERT_EQ(c.events.size(), 5u);
  // Each place is worth 45 degrees of turning: three places give 135, two give 90.
  EXPECT_EQ(c.budgets, (std::vector<int>{45, 135, 45, 90, 45}));
  // The index of the 1368 event in the list of events, with the comment line not counted.
  EXPECT_EQ(c.animalDieIndex, 2);
  EXPECT_EQ(c.events[1].CurrentYear, -138) << "a leading space keeps a year beginning -1";
  // The idiom field is kept whole here, = included; it becomes two texts when the place is made.
  EXPECT_EQ(c.events[1].EventIdiom, u"乘风破浪=一帆风顺");
  EXPECT_EQ(c.events[0].EventIdiom, u"烽火戏诸侯");
  EXPECT_EQ(c.events[2].EventIdiom, u"");
  EXPECT_EQ(c.events[3].EventName, u"郑和第一次下西洋然后又去了\n很远的地方") << "after the 13th";
  // The outer spaces go before the counting, and the comma counts as a character, so the line
  // breaks after 的.
  EXPECT_EQ(Rudder::BreakName(u" 辛亥革命，结束了两千多年的帝制 "),
            u"辛亥革命，结束了两千多年的\n帝制");
  // Exactly 13 characters stay on one line; the break needs a fourteenth.
  EXPECT_EQ(Rudder::BreakName(u"十三个字的名字正好十三个字"), u"十三个字的名字正好十三个字");

  auto d =
      Rudder::ReadChaoDai(HZuvo::GetValidContentInText(engine::ToUtf16(kHistoryDynasties)), -500);
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[1].chaoDaiYear, -100);
  // Baseline plus the height in the table: -500 + 140.
  EXPECT_FLOAT_EQ(d[1].y, -360);
  EXPECT_FLOAT_EQ(d[1].x, Rudder::X(-100));
  EXPECT_EQ((std::vector<bool>{d[0].textUpOrDown, d[1].textUpOrDown, d[2].textUpOrDown}),
            (std::vector<bool>{true, false, true}));
}

TEST_F(ChinaHistoryTest, ArrowHeightFollowsTheDynasties) {
  auto d =
      Rudder::ReadChaoDai(HZuvo::GetValidContentInText(engine::ToUtf16(kHistoryDynasties)), -500);
  struct Case {
    int year;
    int dynasty;
    float y;
  };
  // Between two dynasties the height goes in proportion to x. For -400 that is 370 of 670 years,
  // about 0.552 of the way from -460 to -360, so about -404.8.
  const float mid = -460 + (-360 + 460) * (Rudder::X(-400) - d[0].x) / (d[1].x - d[0].x);
  // The cases outside the table matter too: 1700 keeps the height of 清, the last entry, and -800
  // takes that of 东周, the first.
  for (Case c : {Case{-770, 0, -460}, Case{-400, 0, mid}, Case{1368, 2, -290}, Case{1700, 3, -220},
                 Case{-800, 0, -460}}) {
    Rudder::ArrowPlace p = Rudder::TimelinePlace(d, c.year, -500);
    EXPECT_EQ(p.dynasty, c.dynasty) << c.year;
    EXPECT_NEAR(p.y, c.y, 0.01f) << c.year;
  }
  EXPECT_FLOAT_EQ(Rudder::TimelinePlace({}, 100, -510).y, -510) << "no dynasties: the baseline";
}

TEST_F(ChinaHistoryTest, PopulationBetweenRecords) {
  auto rec =
      Rudder::ReadPopulation(HZuvo::GetValidContentInText(engine::ToUtf16(kHistoryPopulation)));
  ASSERT_EQ(rec.size(), 3u);
  struct Case {
    int year;
    int r, n;
    std::u16string text;
  };
  // For 1250 the share is 250 / 501 of the step from 6000 to 8000, rounded down: 6000 + 998 =
  // 6998. In 1600, past the last record, both indexes point to that record and its figure stands.
  for (const Case& c :
       {Case{-770, 0, 1, u"1000万"}, Case{1250, 1, 2, u"6998万"}, Case{1600, 2, 2, u"8000万"}}) {
    Rudder::PopulationShown p = Rudder::PopulationAt(rec, c.year, 80);
    ASSERT_TRUE(p.changed) << c.year;
    EXPECT_EQ(p.r, c.r);
    EXPECT_EQ(p.n, c.n);
    EXPECT_EQ(p.text, c.text) << c.year;
    const auto& R = rec[c.r];
    const auto& N = rec[c.n];
    // The + 1 keeps the divisor from zero when both records are the same one. For 1600 the share
    // is then 100 / 1, but the sizes do not differ, so the result stays at 80 x 3000 / 10000 = 24.
    const float m =
        static_cast<float>(c.year - std::min(N.CurrentYear, R.CurrentYear)) /
        std::fabs(static_cast<float>(std::abs(N.CurrentYear) - std::abs(R.CurrentYear) + 1));
    const float s = 80 * (R.ShowSize + (N.ShowSize - R.ShowSize) * m) / 10000;
    EXPECT_NEAR(p.s, s, 1e-4f);
    EXPECT_NEAR(p.c, std::clamp(80 / (s / 80 * 100), 2.f, 6.5f), 1e-4f);
  }
  EXPECT_FALSE(Rudder::PopulationAt(rec, -800, 80).changed) << "before the first record";

  // The second row lacks its size. The third is well formed but is not read either, so one record
  // is left and not two.
  auto cut =
      Rudder::ReadPopulation({u"-770：1000万：1300", u"1000：6000万", u"1500：8000万：3000"});
  EXPECT_EQ(cut.size(), 1u) << "the reading ends at the bad line";
  EXPECT_EQ(Logged("历史-人口 Text数据有误"), 1);
}

TEST_F(ChinaHistoryTest, ViewShowsItsCentreTextThenTheTimeline) {
  Tables(kHistoryEvents, kHistoryDynasties, kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Step();
  EXPECT_TRUE(v->CenterText->ActiveSelf());
  EXPECT_FALSE(v->HistoryRotation->ActiveSelf());
  // A tenth short of the 2.5 seconds, so the view must still be waiting.
  StepSeconds(2.4);
  EXPECT_FALSE(v->Entered());
  Rudder* w = Entered(v);
  EXPECT_FALSE(v->CenterText->ActiveSelf());
  EXPECT_TRUE(v->HistoryRotation->ActiveSelf());
  ASSERT_TRUE(w->IsSetUp());
  EXPECT_EQ(v->PopulationSprite->Find(u"人口")->GetComponent<engine::TextMesh>()->sortingOrder, 12);
  // Event 0 at set-up: the arrow, the year, the first label, the line's one point, the name.
  GameObject* arrow = v->TimeLine->Find(u"箭头");
  EXPECT_NEAR(arrow->LocalPosition().x, -1019.24f, 0.01f);
  // 40 is the table's height for 东周; the arrow itself stands 30 above that point of the line.
  EXPECT_NEAR(arrow->LocalPosition().y, w->Baseline() + 40 + 30, 0.01f);
  EXPECT_EQ(Text(v->TimeLine->Find(u"箭头/YearText")), u"-770年");
  // The line has one point for each event reached, so its count follows the walk in both
  // directions.
  EXPECT_EQ(v->TimeLine->Find(u"时间轴")->GetComponent<engine::LineRenderer>()->PositionCount(), 1);
  ASSERT_EQ(w->DynastyLabels().size(), 1u);
  EXPECT_EQ(w->DynastyLabels()[0]->Name(), u"东周");
  // At zero degrees the first character is already red; the rest turn red as the event's budget is
  // used up.
  EXPECT_EQ(Text(v->EventText.Get()), u"<color=red>周</color>平王迁都洛邑");
  EXPECT_EQ(Text(v->PopulationSprite->Find(u"人口")), u"1000万");
  // Points are registered from provinces only, and hidden.
  EXPECT_TRUE(w->MapPoint(u"扬州"));
  EXPECT_FALSE(w->MapPoint(u"扬州")->ActiveSelf());
  EXPECT_EQ(w->MapPoint(u"洛阳")->Parent()->Name(), u"5-华中") << "海 is no province";
  // Every event's first place is made once at set-up; event 0's shows.
  ASSERT_EQ(w->FirstPlaces().size(), 5u);
  ASSERT_EQ(w->ShownPlaces().size(), 1u);
  const auto* first = w->ShownPlaces()[0];
  EXPECT_EQ(Text(first->OldPlaceText.Get()), u"洛邑");
  EXPECT_EQ(Text(first->NowPlaceText.Get()), u"今：洛阳");
  EXPECT_EQ(first->ParentTrans.Get(), w->MapPoint(u"洛阳")) << "at the modern name's point";
  EXPECT_EQ(first->EventPoint->Name(), u"洛阳闪烁点");
  EXPECT_EQ(first->GuideLine->Name(), u"周平王迁都洛邑");
  EXPECT_TRUE(first->IdiomText[0]->ActiveSelf());
}

TEST_F(ChinaHistoryTest, TurningWalksTheEventsAndBack) {
  Tables(kHistoryEvents, kHistoryDynasties, kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Rudder* w = Entered(v);
  ASSERT_TRUE(w->IsSetUp());
  // Anticlockwise at event 0 with nothing turned: counted once below zero, then no more.
  Turn(w, -30);
  EXPECT_EQ(w->EventIndex(), 0);
  EXPECT_LT(w->TotalRotateAngle(), 0);
  EXPECT_GT(w->TotalRotateAngle(), -4);
  const float stopped = w->gameObject()->LocalEulerAngles().z;
  Turn(w, -30);
  EXPECT_FLOAT_EQ(w->gameObject()->LocalEulerAngles().z, stopped) << "the wheel stopped";
  // Clockwise through event 0's 45 degrees: event 1.
  Turn(w, 52);
  EXPECT_EQ(w->EventIndex(), 1);
  EXPECT_EQ(Text(v->TimeLine->Find(u"箭头/YearText")), u"-138年");
  EXPECT_EQ(v->TimeLine->Find(u"时间轴")->GetComponent<engine::LineRenderer>()->PositionCount(), 2);
  // The three places of "洛阳 > 扬州 = 杭州" (135 degrees): all made on entering, the route from
  // 洛阳 to 扬州 shown from section 1 on, none to 杭州.
  Rudder::HightLightEvent* first = w->FirstPlaces()[1];
  ASSERT_EQ(first->HightLightEvents.size(), 2u);
  Rudder::HightLightEvent* yangzhou = first->HightLightEvents[0];
  Rudder::HightLightEvent* hangzhou = first->HightLightEvents[1];
  ASSERT_TRUE(yangzhou->LineByWay);
  EXPECT_EQ(yangzhou->LineByWay->Name(), u"今：洛阳-今：扬州");
  EXPECT_FALSE(hangzhou->LineByWay) << "joined with =";
  EXPECT_FALSE(yangzhou->LineByWay->ActiveSelf()) << "section 0";
  // About 51 degrees into event 1, inside its second section of 45 degrees, which belongs to 扬州.
  Turn(w, 47);
  EXPECT_EQ(w->EventIndex(), 1);
  EXPECT_TRUE(yangzhou->LineByWay->ActiveSelf()) << "section 1";
  EXPECT_TRUE(yangzhou->NowPlaceText->ActiveSelf());
  EXPECT_EQ(yangzhou->IdiomText.size(), 2u);
  EXPECT_NEAR(yangzhou->IdiomText[0]->Position().x, first->IdiomTextPos[0].x, 1e-4f)
      << "at the first place's idiom";
  // Now about 96 degrees in, beyond 90 and so in the third section. The route to 扬州 stays though
  // its place name gives way to that of 杭州.
  Turn(w, 45);
  EXPECT_TRUE(hangzhou->NowPlaceText->ActiveSelf()) << "section 2";
  EXPECT_FALSE(yangzhou->NowPlaceText->ActiveSelf());
  EXPECT_TRUE(yangzhou->LineByWay->ActiveSelf());
  // The red reveal runs over the event's budget.
  const int k = static_cast<int>(std::floor(w->RotateFromBefore() * 4 / 135));
  ASSERT_GE(k, 2);
  ASSERT_LT(k, 4);
  const std::u16string name = u"开凿运河";
  EXPECT_EQ(Text(v->EventText.Get()),
            u"<color=red>" + name.substr(0, k + 1) + u"</color>" + name.substr(k + 1));
  // Passes the 135 degrees of event 1 by about 11.
  Turn(w, 50);
  EXPECT_EQ(w->EventIndex(), 2);
  EXPECT_EQ(Text(v->PopulationSprite->Find(u"人口")), u"7469万")
      << "6000 + floor(368 / 501 * 2000)";
  EXPECT_FALSE(v->WillDieAnimal->ActiveSelf()) << "1368: the animal is gone";
  // 汉 was passed by no event: the next label is 明, placed as the second dynasty (below).
  ASSERT_EQ(w->DynastyLabels().size(), 2u);
  EXPECT_EQ(w->DynastyLabels()[1]->Name(), u"明");
  EXPECT_LT(w->DynastyLabels()[1]->LocalPosition().y, w->Dynasties()[2].y);
  // Back: event 1 again at the end of its budget, the 明 label hidden, the line shorter.
  Turn(w, -20);
  EXPECT_EQ(w->EventIndex(), 1);
  EXPECT_FALSE(w->DynastyLabels()[1]->ActiveSelf());
  EXPECT_TRUE(w->DynastyLabels()[0]->ActiveSelf());
  EXPECT_TRUE(v->WillDieAnimal->ActiveSelf());
  EXPECT_EQ(v->TimeLine->Find(u"时间轴")->GetComponent<engine::LineRenderer>()->PositionCount(), 2);
  // Forward again to the end: nothing new is made on the second walk.
  Turn(w, 100);
  // More than enough to finish: the five budgets add up to 360 degrees. The surplus must not log
  // the end again.
  Turn(w, 400);
  EXPECT_EQ(w->EventIndex(), 5) << "one past the last event";
  EXPECT_EQ(Logged("走完[5]"), 1);
  // Counted after a full walk, since places and labels are made as their events are first entered.
  const size_t afterOne = Objects(v->gameObject());
  Turn(w, -700);
  EXPECT_EQ(w->EventIndex(), 0);
  Turn(w, 700);
  EXPECT_EQ(w->EventIndex(), 5);
  EXPECT_EQ(Objects(v->gameObject()), afterOne) << "nothing new on the second walk";
  // 东周, 明 and 清; 汉 has no event of its own.
  EXPECT_EQ(w->DynastyLabels().size(), 3u);
}

TEST_F(ChinaHistoryTest, EventNameOfFourteenCharactersTakesTwoLines) {
  Tables("1405：南京：辛亥革命，结束了两千多年的帝制\n1406：南京：短名\n", kHistoryDynasties,
         kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Rudder* w = Entered(v);
  ASSERT_TRUE(w->IsSetUp());
  auto* text = v->EventText->GetComponent<engine::Text>();
  // The name is set without colour tags so that the measured advances belong to its characters
  // alone.
  text->SetText(w->Events()[0].EventName);
  std::vector<float> adv = text->CharacterAdvances();
  float width = 0, largest = 0;
  for (size_t i = 0; i < 13 && i < adv.size(); ++i) width += adv[i];
  for (float a : adv) largest = std::max(largest, a);
  const Vec2 size = v->EventText->Parent()->GetComponent<engine::RectTransform>()->SizeDelta();
  // The first line's 13 characters set the width, with 40 to spare. The height is two lines of the
  // largest advance, with 20 to spare.
  EXPECT_FLOAT_EQ(size.x, width + 40);
  EXPECT_FLOAT_EQ(size.y, 2 * largest + 20);
  EXPECT_GT(largest, 0);
  // Colours: even black on white, odd yellow on grey.
  auto* back = v->EventText->Parent()->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(text->color.r, 0);
  EXPECT_NEAR(back->color.a, 50 / 255.f, 1e-4f);
  // Three degrees past the first event's 45, so the odd colours of event 1 apply.
  Turn(w, 48);
  EXPECT_EQ(w->EventIndex(), 1);
  EXPECT_FLOAT_EQ(text->color.r, 1);
  EXPECT_NEAR(back->color.r, 90 / 255.f, 1e-4f);
}

TEST_F(ChinaHistoryTest, ParticlesSpeedUpWithFastTurnsAndRest) {
  Tables(kHistoryEvents, kHistoryDynasties, kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Rudder* w = Entered(v);
  auto systems = w->RotateParticle->GetComponentsInChildren<engine::ParticleSystem>(true);
  ASSERT_EQ(systems.size(), 2u);
  // Five fast steps of 6 degrees follow the touch, giving 1.5 + 5 x 0.2 = 2.5. The lower limit of
  // 1.5 is what raised the starting speed.
  Turn(w, 30, 6);  // the first touch (0 degrees) -0.2 from 1 to 1.5, then 6 degrees a step +0.2
  EXPECT_NEAR(systems[0]->main.simulationSpeed, 1.5f + 0.2f * 5, 1e-4f);
  EXPECT_EQ(w->RotateParticle->LocalEulerAngles().y, 180) << "clockwise";
  // The repeated starting point and five steps of 2 degrees take off 6 x 0.2. From 2.5 that would
  // be 1.3, but the speed stops at its lower limit of 1.5.
  Turn(w, 10, 2);  // slow: -0.2 each
  EXPECT_NEAR(systems[1]->main.simulationSpeed, 1.5f, 1e-4f);
  w->Release();
  EXPECT_FLOAT_EQ(systems[0]->main.simulationSpeed, 1.5f);
}

TEST_F(ChinaHistoryTest, TouchOnTheWheelTurnsItInThePhysicsStep) {
  Tables(kHistoryEvents, kHistoryDynasties, kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Rudder* w = Entered(v);
  const Vec2 c = Centre(w);
  // This test goes through injected input and the hit circle, where the others call DragStep
  // directly. The finger goes down straight above the centre.
  engine::Input::Inject(engine::InputEvent::Down({c.x, c.y + 100}));
  Step();
  EXPECT_TRUE(w->IsDragging());
  // One move a frame, 5 degrees each, up to 60: enough to pass the 45 degrees of event 0 but not
  // the 135 of event 1.
  for (int a = 5; a <= 60; a += 5) {
    const float rad = static_cast<float>(a) * 3.14159265f / 180.f;
    engine::Input::Inject(
        engine::InputEvent::Move({c.x + 100 * std::sin(rad), c.y + 100 * std::cos(rad)}));
    Step();
  }
  EXPECT_EQ(w->EventIndex(), 1);
  engine::Input::Inject(engine::InputEvent::Up({c.x, c.y}));
  Step();
  EXPECT_FALSE(w->IsDragging());
}

// ---- the mended faults, each with its input ----

TEST_F(ChinaHistoryTest, OverTwentyPlacesTheRestDropped) {
  std::u16string places = u"北京";
  // One place and 22 more make 23, three over the limit.
  for (int i = 0; i < 22; ++i) places += u" = 北京";
  Tables(engine::ToUtf8(u"100：" + places + u"：很多地方\n200：北京：下一个\n").c_str(),
         kHistoryDynasties, kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Rudder* w = Entered(v);
  ASSERT_TRUE(w->IsSetUp());
  ASSERT_EQ(w->FirstPlaces().size(), 2u);
  // The first place holds the others in its own list, so 20 places show as 19 here.
  EXPECT_EQ(w->FirstPlaces()[0]->HightLightEvents.size(), 19u) << "20 places in all";
  EXPECT_EQ(Logged("的地点超过20个"), 1) << "once";
  // The budget still counts the 23 places written in the table: 1035 degrees, and 10 more reach
  // event 1. With a budget for 20 places this turn would have run past event 1 as well.
  Turn(w, 45 * 23 + 10);
  EXPECT_EQ(w->EventIndex(), 1) << "walked on";
}

TEST_F(ChinaHistoryTest, EmptyChronologyNoTurningArrowOnTheBaseline) {
  // A table with just a comment line counts as empty.
  NoTurning("// 没有事件\n", kHistoryDynasties, "年表为空");
}

TEST_F(ChinaHistoryTest, EmptyDynastiesNoTurningArrowOnTheBaseline) {
  NoTurning(kHistoryEvents, "", "朝代表为空");
}

TEST_F(ChinaHistoryTest, NoPointForAPlaceShownAtBeijing) {
  Tables("100：长安|西安：没有这个点\n200：洛阳：有点\n", kHistoryDynasties, kHistoryPopulation);
  ChinaHistory* v = MakeView();
  Rudder* w = Entered(v);
  ASSERT_EQ(w->FirstPlaces().size(), 2u);
  // The modern name 西安 has no point on the map, so the place hangs on the point of 北京. It keeps
  // its own old name, and the missing city is noted in TempCityStr, one to a line.
  EXPECT_EQ(w->FirstPlaces()[0]->ParentTrans.Get(), w->MapPoint(u"北京"));
  EXPECT_FALSE(w->FirstPlaces()[0]->GuideLine->ActiveSelf()) << "no guide line";
  EXPECT_EQ(Text(w->FirstPlaces()[0]->OldPlaceText.Get()), u"长安");
  EXPECT_EQ(w->TempCityStr, u"西安 城市缺少\n");
}

TEST_F(ChinaHistoryTest, NoPointAndNoBeijingSkipped) {
  Tables("100：长安|西安：没有这个点\n200：洛阳：有点\n", kHistoryDynasties, kHistoryPopulation);
  // This map has neither 西安 nor 北京, so the first event has nowhere to be shown.
  ChinaHistory* v = MakeView({u"5-华中/洛阳"});
  Rudder* w = Entered(v);
  ASSERT_TRUE(w->IsSetUp());
  EXPECT_EQ(w->FirstPlaces().size(), 1u) << "skipped";
  EXPECT_EQ(Logged("也没有北京：不点亮"), 1);
  Turn(w, 50);
  EXPECT_EQ(w->EventIndex(), 1);
  ASSERT_EQ(w->ShownPlaces().size(), 1u);
  // The list closes up over the skipped place: entry 0 belongs to event 1. An event's index is
  // therefore not always its index in FirstPlaces.
  EXPECT_EQ(w->ShownPlaces()[0], w->FirstPlaces()[0]);
}

TEST_F(ChinaHistoryTest, NoYear1368EventNoAnimalDeathNoEarlyClose) {
  Tables("-770：洛阳：一\n100：洛阳：二\n", kHistoryDynasties, kHistoryPopulation);
  Host();
  ChinaHistory* v = MakeView();
  // The Ref tells whether the view still exists; the raw pointer could not be asked after its
  // destruction.
  engine::Ref<ChinaHistory> ref(v);
  Rudder* w = Entered(v);
  // Without a 1368 event the index is one past the last, so no event of the table has it.
  EXPECT_EQ(w->AnimalDieIndex(), 2) << "the event count";
  EXPECT_TRUE(v->WillDieAnimal->ActiveSelf());
  w->OnMouseDown();
  Turn(w, 20);
  w->Release();
  Step();
  EXPECT_TRUE(ref) << "a release in the study scene before the end keeps the view";
  // With the 20 degrees before, 70 in all: event 1 is entered and the animal is still there.
  Turn(w, 50);
  EXPECT_TRUE(v->WillDieAnimal->ActiveSelf());
  w->OnMouseDown();
  // 120 degrees pass the whole budget of 90, so the index is one past the last event and this
  // release closes the view.
  Turn(w, 50);
  EXPECT_EQ(w->EventIndex(), 2);
  w->Release();
  Step();
  EXPECT_FALSE(ref) << "closed at the walk's end";
}

// ---- the committed view and tables, in the scene 百科小游戏 ----

class ChinaHistoryContentTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterWikiSideGames();
    RegisterChinaHistory();
  }
};

TEST_F(ChinaHistoryContentTest, TablesParsePlacesHavePointsDynastiesMetInOrder) {
  ASSERT_TRUE(engine.Scenes().LoadNow(u"百科小游戏"));
  Step();
  GameObject* root = GameObject::FindInScenes(u"中国历史");
  ASSERT_TRUE(root);
  auto* view = root->GetComponent<ChinaHistory>();
  ASSERT_TRUE(view);
  // Pointers to the references let one loop check each binding of the view.
  for (const auto* ref :
       {&view->CenterText, &view->EventText, &view->HistoryRotation, &view->TimeLine,
        &view->ChinaMap, &view->ChaoDaiTextTemplete, &view->IdiomTextTemplate,
        &view->PlaceTextTemplate, &view->GuideLine, &view->LineByWay, &view->EventPoint,
        &view->WillDieAnimal, &view->PopulationSprite})
    EXPECT_TRUE(*ref);
  StepSeconds(ChinaHistory::kEnterDelaySeconds + 0.1);
  Step();
  Rudder* w = view->HistoryRotation->GetComponentInChildren<Rudder>();
  ASSERT_TRUE(w && w->IsSetUp());
  // The tables as their rules read them.
  EXPECT_EQ(w->Events().size(), 19u);
  // The dynasties here number fewer than the events, and the walk below must still meet each of
  // them.
  EXPECT_EQ(w->Dynasties().size(), 16u);
  EXPECT_EQ(w->Dynasties().front().chaoDaiName, u"东周");
  EXPECT_EQ(w->Dynasties().back().chaoDaiYear, 1644);
  EXPECT_EQ(w->PopulationRecords().size(), 9u);
  EXPECT_EQ(w->Events()[w->AnimalDieIndex()].CurrentYear, 1368);
  // The sides must alternate from the top, the same pattern that labels get when placed in the
  // order they are made.
  for (size_t i = 0; i < w->Dynasties().size(); ++i)
    EXPECT_EQ(w->Dynasties()[i].textUpOrDown, i % 2 == 0) << i;
  int idioms = 0, routes = 0, long_names = 0;
  for (const auto& e : w->Events()) {
    idioms += !e.EventIdiom.empty();
    routes += e.EventPlace.find(u'>') != std::u16string::npos;
    long_names += e.EventName.find(u'\n') != std::u16string::npos;
  }
  EXPECT_EQ(idioms, 6);
  EXPECT_GE(routes, 2);
  EXPECT_EQ(long_names, 1);
  // Walked to the end: every place had its point, every dynasty got its label, in order.
  const Vec2 c = [&] {
    Vec3 s = engine::Camera::Main()->WorldToScreenPoint(w->gameObject()->Position());
    return Vec2{s.x, s.y};
  }();
  float at = 0;
  // The cap of 2000 steps, 14000 degrees, ends the loop if the wheel stops counting, so the test
  // fails at the check below and does not hang.
  for (int i = 0; i < 2000 && w->EventIndex() < static_cast<int>(w->Events().size()); ++i) {
    at += 7;
    const float rad = at * 3.14159265f / 180.f;
    w->DragStep({c.x + 110 * std::sin(rad), c.y + 110 * std::cos(rad)});
  }
  EXPECT_EQ(w->EventIndex(), 19);
  // An empty string means that no place name lacked its point on the map.
  EXPECT_EQ(w->TempCityStr, u"");
  // One label for each dynasty, so each has an event that reaches it; the loop then compares the
  // names in order.
  ASSERT_EQ(w->DynastyLabels().size(), 16u);
  for (size_t i = 0; i < 16; ++i)
    EXPECT_EQ(w->DynastyLabels()[i]->Name(), w->Dynasties()[i].chaoDaiName) << i;
}

TEST_F(ChinaHistoryTest, BaselineByTheBoxOrTheScreen) {
  struct Case {
    int width, height;
    bool box;
    float baseline;
  };
  // With the box's two containers up: -(anchored y of 中国历史 - 0.7 x the map's x scale).
  for (const Case& c : {Case{2208, 1242, true, -(120 - 0.7f * 2)}, Case{2340, 1080, false, -460},
                        Case{2160, 1440, false, -610}, Case{2048, 1536, false, -710},
                        Case{2208, 1242, false, -510}}) {
    // The screen gets its size before the view is built, because the baseline is worked out at
    // set-up.
    HistoryScreen(c.width, c.height);
    Tables(kHistoryEvents, kHistoryDynasties, kHistoryPopulation);
    std::vector<GameObject*> made;
    if (c.box) {
      GameObject* history = GameObject::Create(u"小百科-中国历史");
      history->AddComponent<engine::RectTransform>()->SetAnchoredPosition({0, 120});
      GameObject* map = GameObject::Create(u"小百科-中国地理");
      map->SetLocalScale({2, 2, 1});
      made = {history, map};
    }
    ChinaHistory* v = MakeView();
    Rudder* w = Entered(v);
    ASSERT_TRUE(w->IsSetUp());
    EXPECT_NEAR(w->Baseline(), c.baseline, 1e-3f) << c.width << "x" << c.height;
    // The dynasties' heights move with the baseline; 40 is the table's value for 东周.
    EXPECT_NEAR(w->Dynasties()[0].y, c.baseline + 40, 1e-3f);
    made.push_back(v->gameObject());
    for (GameObject* g : made) engine::Destroy(g);
    // The canvas and the camera are roots of their own, so destroying the view leaves them. Old
    // ones would be found by their tags in the next round.
    for (GameObject* g : engine::GameObject::FindGameObjectsWithTag(u"Canvas")) engine::Destroy(g);
    for (GameObject* g : engine::GameObject::FindGameObjectsWithTag(u"MainCamera"))
      engine::Destroy(g);
    Step();
    // Run after the frame in which the objects go, so the next round starts with its own tables.
    engine.Assets().UnloadUnused();
  }
  // The reference size is put back for the tests that run after this one.
  HistoryScreen(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
}
