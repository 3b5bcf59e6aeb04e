/*
 * Turns a wheel dragged by the finger into a walk through dated history events, moving the arrow,
 * dynasty labels, animal, event name, population figure and map places along with it. The first
 * Update reads the tables through SetUp, and nothing reacts to a drag before that. While a drag
 * lasts, FixedUpdate hands the finger position to DragStep, which adds up the turned angle; once
 * the angle leaves the current event's budget, EventStep moves to the next or previous event and
 * refreshes the view. The events, their angle budgets and their per-place flags are parallel lists
 * under one event index. Map places are built on first use by LightPlace and afterwards only shown
 * or hidden.
 */
#include "study/06WiKi/ChinaHistoryRotateRudder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/GameManager.h"
#include "study/06WiKi/ChinaHistory.h"
#include "study/FlowLineGeneral.h"
#include "util/TextTrim.h"

namespace zuvo {

namespace {

using Rudder = ChinaHistoryRotateRudder;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kChinaHistoryPi = 3.14159265358979f;

// Whole values print without a decimal point, others in %g form with six significant digits:
// 1368.0 gives "1368", 0.5 gives "0.5".
std::u16string HistoryNumber(double v) {
  char buf[32];
  if (std::fabs(v - std::round(v)) < 1e-9)
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return engine::ToUtf16(buf);
}

std::u16string Trimmed(std::u16string_view s) {
  return std::u16string(TextTrim::Both(s));
}

// A name for a log line: its line break dropped.
std::u16string OneLine(std::u16string s) {
  std::erase(s, u'\n');
  return s;
}

// A whole decimal number (an optional sign, digits), after trimming.
bool HistoryWholeNumber(std::u16string_view text, int& out) {
  std::u16string_view t = TextTrim::Both(text);
  if (t.empty()) return false;
  size_t i = 0;
  bool negative = false;
  if (t[0] == u'-' || t[0] == u'+') {
    negative = t[0] == u'-';
    i = 1;
  }
  // A lone sign is not a number. On every failure out keeps the value the caller gave it.
  if (i >= t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
    v = v * 10 + (t[i] - u'0');
    // Checked after each digit, so v cannot overflow however long the text is. The limit applies
    // before the sign, so the lowest accepted value is -2147483647.
    if (v > 2147483647LL) return false;
  }
  out = static_cast<int>(negative ? -v : v);
  return true;
}

// The whole trimmed text must be used up by strtod. Unlike the whole-number reader, it may write
// out even when it fails: "12a" stores 12 and returns false, so callers must test the result
// first.
bool HistoryDecimal(std::u16string_view text, double& out) {
  const std::string s = engine::ToUtf8(std::u16string(TextTrim::Both(text)));
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == 0;
}

// Table columns are parted by the full-width colon; an ASCII colon stays part of the field.
std::vector<std::u16string> Fields(std::u16string_view line) {
  return HZuvoExtension::Zuvo_SplitByString(line, u"：");
}

// Cuts at both route signs and forgets which one stood there. The number of parts sets an event's
// angle budget and the number of its sections, so both must go on using this same split.
std::vector<std::u16string> PlaceParts(std::u16string_view places) {
  return HZuvoExtension::Zuvo_SplitByArray(places, {u">", u"="});
}

// Sets the text of a UI text or a text mesh; an unchanged text is left alone (no new layout).
void HistorySetText(GameObject* g, const std::u16string& text) {
  if (!g) return;
  if (auto* t = g->GetComponent<engine::Text>()) {
    if (t->text != text) t->SetText(text);
  } else if (auto* m = g->GetComponent<engine::TextMesh>()) {
    if (m->text != text) m->SetText(text);
  }
}

void HistorySetTextColour(GameObject* g, engine::Color c) {
  if (!g) return;
  if (auto* t = g->GetComponent<engine::Text>()) t->color = c;
  if (auto* t = g->GetComponent<engine::TextMesh>()) t->color = c;
}

void HistoryShow(const engine::Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// The guide line's sprite bounds in its parent's units.
Vec2 GuideBounds(GameObject* guide) {
  // World bounds include the scale of every ancestor, so they are divided by the parent's scale to
  // be usable as local offsets for its children. A scale of nearly zero counts as 1 to avoid
  // dividing by it.
  if (auto* r = guide->GetComponent<engine::SpriteRenderer>()) {
    engine::Rect b = r->WorldBounds();
    Vec3 s = guide->Parent() ? guide->Parent()->LossyScale() : Vec3::One();
    return {b.width / (std::fabs(s.x) > 1e-6f ? std::fabs(s.x) : 1.f),
            b.height / (std::fabs(s.y) > 1e-6f ? std::fabs(s.y) : 1.f)};
  }
  // Without a sprite renderer the size comes from the image's pixels: 200 pixels at 100 per unit
  // make 2 units. With neither component the size is zero and the place texts fall back to their
  // fixed offsets.
  if (auto* i = guide->GetComponent<engine::Image>())
    if (i->sprite) {
      Vec2 px = i->sprite->PixelSize();
      float ppu = i->sprite->PixelsPerUnit() > 0 ? i->sprite->PixelsPerUnit() : 100.f;
      return {px.x / ppu, px.y / ppu};
    }
  return {0, 0};
}

// Fills the guide to 1 in 0.3 s, from empty or from its present fill. The tween holds a checked
// reference, since the image can be gone while it still runs.
void GuideFill(GameObject* guide, bool fromZero) {
  auto* image = guide ? guide->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  engine::Ref<engine::Image> ref(image);
  if (fromZero) image->fillAmount = 0;
  engine::TweenFloat(
      ref, [ref] { return ref ? ref->fillAmount : 1.f; },
      [ref](float v) {
        if (ref) ref->fillAmount = v;
      },
      1.f, 0.3f)
      .SetTarget(guide);
}

}  // namespace

// ---- registration -------------------------------------------------------------------------------

void Rudder::Describe(engine::FieldList<Rudder>& f) {
  f.Field("RotateParticle", &Rudder::RotateParticle)
      .Field("R_PlaceRotate", &Rudder::R_PlaceRotate)
      .Field("R_PopulationSize", &Rudder::R_PopulationSize);
}

void Rudder::Register() {
  engine::ComponentType::Register<Rudder>("ChinaHistoryRotateRudder");
}

void Rudder::Log(const std::u16string& line) const {
  engine::Log::Info(u"[ChinaHistoryRotateRudder] " + line);
}

// ---- the tables ---------------------------------------------------------------------------------

float Rudder::X(int year) {
  // Maps LeftTimeYear to ArrowLeftPosX and RightTimeYear to ArrowRightPosx, linearly in between.
  // Years outside that span are not clamped and land beyond the ends.
  return static_cast<float>(year - LeftTimeYear) /
             static_cast<float>(RightTimeYear - LeftTimeYear) * (ArrowRightPosx - ArrowLeftPosX) +
         ArrowLeftPosX;
}

std::u16string Rudder::BreakName(std::u16string_view name) {
  std::u16string n = Trimmed(name);
  // A name of 15 units becomes lines of 13 and 2; one of exactly 13 stays whole. The broken form
  // is what gets stored, and it also names the guide lines that FirstPlaceOf compares, so the
  // break must not be added later.
  if (n.size() > 13) n.insert(13, u"\n");
  return n;
}

Rudder::Chronology Rudder::ReadChronology(std::u16string_view text) {
  Chronology c;
  for (const auto& line : HZuvo::GetValidContentInText(text)) {
    auto f = Fields(line);
    int year = 0;
    // Lines that do not start with a year are passed over silently; only a dated line with too few
    // columns earns a warning.
    if (f.empty() || !HistoryWholeNumber(f[0], year)) continue;
    if (f.size() < 3) {
      engine::Log::Warning(u"[ChinaHistoryRotateRudder] 年表行缺少地点或事件，跳过：" + line);
      continue;
    }
    HistoryAndEvent e;
    e.CurrentYear = year;
    e.EventPlace = Trimmed(f[1]);
    e.EventName = BreakName(f[2]);
    if (f.size() > 3) e.EventIdiom = Trimmed(f[3]);
    // Taken before the event is added, so it is that event's own index. If several events share
    // the year, the last one counts.
    if (year == AnimalDieYear) c.animalDieIndex = static_cast<int>(c.events.size());
    // Each place is worth 45 degrees of turning, so "A > B = C" has three parts and needs 135.
    // This list must grow in step with the events.
    c.budgets.push_back(static_cast<int>(45 * PlaceParts(e.EventPlace).size()));
    c.events.push_back(std::move(e));
  }
  bool found = false;
  for (const auto& e : c.events) found = found || e.CurrentYear == AnimalDieYear;
  // Without an event in that year the index lies one past the last event, so the animal stays
  // visible through all of them.
  if (!found) c.animalDieIndex = static_cast<int>(c.events.size());
  return c;
}

// Each row holds year, name, height above the baseline and an optional side mark. Bad rows are
// skipped and the rest kept. TimelinePlace takes the first row later than a year, so rows have to
// come in ascending years.
std::vector<Rudder::ChaoDai> Rudder::ReadChaoDai(const std::vector<std::u16string>& lines,
                                                 float baseline) {
  std::vector<ChaoDai> out;
  for (const auto& line : lines) {
    auto f = Fields(line);
    int year = 0;
    double height = 0;
    if (f.size() < 3 || !HistoryWholeNumber(f[0], year) || !HistoryDecimal(f[2], height)) {
      engine::Log::Warning(u"[ChinaHistoryRotateRudder] 朝代行有误，跳过：" + line);
      continue;
    }
    ChaoDai d;
    d.chaoDaiYear = year;
    d.chaoDaiName = Trimmed(f[1]);
    d.x = X(year);
    d.y = baseline + static_cast<float>(height);
    d.textUpOrDown = f.size() > 3 && TextTrim::Both(f[3]) == u"上";
    out.push_back(std::move(d));
  }
  return out;
}

// Reading ends at the first bad row, and the rows before it are still used. PopulationAt searches
// from the back and therefore needs ascending years.
std::vector<Rudder::Population> Rudder::ReadPopulation(const std::vector<std::u16string>& lines) {
  std::vector<Population> out;
  for (const auto& line : lines) {
    auto f = Fields(line);
    int year = 0;
    double size = 0;
    if (f.size() < 3) {
      engine::Log::Error(u"历史-人口 Text数据有误");
      break;
    }
    if (!HistoryWholeNumber(f[0], year) || !HistoryDecimal(f[2], size)) {
      engine::Log::Error(u"历史-人口 Text数据有误");
      break;
    }
    out.push_back({year, Trimmed(f[1]), static_cast<float>(size)});
  }
  return out;
}

// Finds the arrow's spot for a year and the dynasty it falls in. Between two rows the height is
// interpolated: with heights 10 at year 100 and 30 at year 200, year 150 gets 20. An empty table
// leaves the arrow on the baseline.
Rudder::ArrowPlace Rudder::TimelinePlace(const std::vector<ChaoDai>& d, int year, float baseline) {
  ArrowPlace p;
  p.x = X(year);
  p.y = baseline;
  if (d.empty()) return p;
  int i = -1;
  for (size_t k = 0; k < d.size(); ++k)
    if (d[k].chaoDaiYear > year) {
      i = static_cast<int>(k);
      break;
    }
  int a = 0;
  // No later row means the year is past the last dynasty, so the last row supplies the height. A
  // year before the first row likewise gets the first row's height, as both indices become 0.
  if (i < 0) {
    i = a = static_cast<int>(d.size()) - 1;
  } else {
    a = std::max(0, i - 1);
  }
  p.dynasty = a;
  // Two rows at the same x would make the division below fail, so the earlier row's height is
  // taken as it is.
  if (i == a || std::fabs(d[i].x - d[a].x) < 1e-6f)
    p.y = d[a].y;
  else
    p.y = d[a].y + (d[i].y - d[a].y) * (p.x - d[a].x) / (d[i].x - d[a].x);
  return p;
}

Rudder::PopulationShown Rudder::PopulationAt(const std::vector<Population>& rec, int year,
                                             float populationSize) {
  PopulationShown out;
  int r = -1;
  // The latest record at or before the year is the base. If the year precedes all records, the
  // result goes back without being marked changed and the caller leaves the sprite alone.
  for (int k = static_cast<int>(rec.size()) - 1; k >= 0; --k)
    if (rec[k].CurrentYear <= year) {
      r = k;
      break;
    }
  if (r < 0) return out;
  // The last record is paired with itself. The size difference is then zero, so the fraction below
  // has no effect and the size stays at that record's value.
  const int n = r + 1 < static_cast<int>(rec.size()) ? r + 1 : r;
  const Population& R = rec[r];
  const Population& N = rec[n];
  const float m =
      static_cast<float>(year - std::min(N.CurrentYear, R.CurrentYear)) /
      std::fabs(static_cast<float>(std::abs(N.CurrentYear) - std::abs(R.CurrentYear) + 1));
  out.changed = true;
  out.r = r;
  out.n = n;
  out.s = populationSize * (R.ShowSize + (N.ShowSize - R.ShowSize) * m) / 10000.f;
  // The label sits under the scaled sprite, so it is scaled inversely to stay readable. The
  // formula reduces to 64 / s, held between 2 and 6.5: s = 16 gives 4, and s = 40 gives 1.6,
  // raised to 2.
  out.c = out.s != 0 ? std::clamp(80.f / (out.s / 80.f * 100.f), 2.f, 6.5f) : 6.5f;
  // From the first record on its text is shown unchanged, although the size already grows towards
  // the second record.
  if (r == 0) {
    out.text = R.PeopleNum;
  } else {
    double pr = 0, pn = 0;
    // Cuts the last character off as the unit and reads the rest as a number. Halfway from "1000万"
    // to "2000万" the label says "1500万"; if either figure cannot be read, the base record's text
    // is shown verbatim.
    auto number = [](const std::u16string& p, double& v) {
      return !p.empty() && HistoryDecimal(std::u16string_view(p).substr(0, p.size() - 1), v);
    };
    if (!number(R.PeopleNum, pr) || !number(N.PeopleNum, pn)) {
      out.text = R.PeopleNum;
    } else {
      out.text = HistoryNumber(pr + std::floor(m * (pn - pr))) + u"万";
    }
  }
  return out;
}

// ---- set-up ---------------------------------------------------------------------------------

ChinaHistory* Rudder::View() const {
  // The view is looked up on the wheel's grandparent, so the wheel has to stay exactly two levels
  // below it. Callers must handle null.
  GameObject* p = gameObject()->Parent();
  GameObject* g = p ? p->Parent() : nullptr;
  return g ? g->GetComponent<ChinaHistory>() : nullptr;
}

// Indices outside the list use the nearest event's budget. This matters once the walk has ended,
// when the event index equals the number of events, and when stepping back from event 0.
int Rudder::Budget(int e) const {
  if (_hightLightEventRotate.empty()) return 0;
  e = std::clamp(e, 0, static_cast<int>(_hightLightEventRotate.size()) - 1);
  return _hightLightEventRotate[e];
}

float Rudder::ComputeBaseline() const {
  GameObject* history = GameObject::FindInScenes(Link_Wiki_ChinaHistory);
  GameObject* map = GameObject::FindInScenes(Link_Wiki_ChinaMap);
  // With both objects active, the baseline follows the view's position and the map's scale: y = 10
  // and scale 100 give -(10 - 70) = 60. Otherwise a fixed height is chosen by screen type, and the
  // first matching test wins.
  if (history && map && history->ActiveInHierarchy() && map->ActiveInHierarchy()) {
    float y = history->LocalPosition().y;
    if (auto* rt = history->GetComponent<engine::RectTransform>()) y = rt->AnchoredPosition().y;
    return -(y - 0.7f * map->LocalScale().x);
  }
  HZuvo& z = HZuvo::Me();
  if (z.IsWidePhone()) return -460;
  if (z.IsNewiPadmini_Deprecated()) return -610;
  if (z.IsPad()) return -710;
  return -510;
}

// When several points share a name, the one registered first is returned.
GameObject* Rudder::MapPoint(std::u16string_view name) const {
  for (const auto& [n, p] : _chinaMapDict)
    if (n == name) return p.Get();
  return nullptr;
}

void Rudder::RegisterMapPoints() {
  ChinaHistory* view = View();
  GameObject* map = view ? view->ChinaMap.Get() : nullptr;
  if (!map) return;
  for (size_t i = 0; i < map->ChildCount(); ++i) {
    GameObject* province = map->Child(i);
    auto parts = HZuvoExtension::Zuvo_SplitByString(province->Name(), u"-");
    // Only children named in two parts around a "-" count as provinces; their children are the
    // places that can be lit. Each point is hidden here until an event shows it.
    if (parts.size() < 2 || parts[1].empty()) continue;
    for (size_t k = 0; k < province->ChildCount(); ++k) {
      GameObject* point = province->Child(k);
      _chinaMapDict.emplace_back(point->Name(), engine::Ref<GameObject>(point));
      point->SetActive(false);
    }
  }
}

void Rudder::Update() {
  if (!_setUp) SetUp();
}

void Rudder::SetUp() {
  // Set before the work, so that empty tables do not cause a new attempt on each frame.
  _setUp = true;
  HZuvo& z = HZuvo::Me();
  Chronology c = ReadChronology(z.GetText_HistoryAndEvent());
  _historyAndEventsLst = std::move(c.events);
  _hightLightEventRotate = std::move(c.budgets);
  _animalDieIndex = c.animalDieIndex;
  // LightPlace indexes both lists by event without a check of their size, so they must be sized
  // together with the events.
  _isEventHappen.assign(_historyAndEventsLst.size(), {});
  _placesDropped.assign(_historyAndEventsLst.size(), false);
  if (GameObject* canvas = GameObject::FindWithTag(u"Canvas")) _canvas.Reset(canvas);
  RegisterMapPoints();
  // The baseline has to be known before the dynasties are read, because ReadChaoDai adds it into
  // every row's height.
  _baseline = ComputeBaseline();
  _chaoDaiLst = ReadChaoDai(z.GetChaoDaiByYear(), _baseline);
  _populationLst = ReadPopulation(HZuvo::GetValidContentInText(z.GetText_HistoryAndPopulation()));
  Log(u"年表[" + HistoryNumber(static_cast<double>(_historyAndEventsLst.size())) + u"] 朝代[" +
      HistoryNumber(static_cast<double>(_chaoDaiLst.size())) + u"] 人口[" +
      HistoryNumber(static_cast<double>(_populationLst.size())) + u"] 1368[" +
      HistoryNumber(_animalDieIndex) + u"]");
  _canTurn = !_historyAndEventsLst.empty() && !_chaoDaiLst.empty();
  if (!_canTurn) {
    engine::Log::Error(std::u16string(u"[ChinaHistoryRotateRudder] ") +
                       (_historyAndEventsLst.empty() ? u"年表为空" : u"朝代表为空") +
                       u"：轮盘不转，箭头停在基线上");
    ChinaHistory* view = View();
    if (GameObject* line = view ? view->TimeLine.Get() : nullptr)
      if (GameObject* arrow = line->Find(R_Arrow))
        arrow->SetLocalPosition({ArrowLeftPosX, _baseline, 0});
    return;
  }
  SetTimeLine(0);
  // Builds the first place of every event ahead of time and hides it. FirstPlaceOf can then find
  // it when the wheel arrives, and the event's further places attach to it.
  for (size_t e = 0; e < _historyAndEventsLst.size(); ++e) {
    auto parts = PlaceParts(_historyAndEventsLst[e].EventPlace);
    HightLightEvent* first =
        LightPlace(Trimmed(parts.empty() ? u"" : parts[0]), static_cast<int>(e), 0, false);
    if (first) HidePlace(*first);
  }
  _eventShowLst.clear();
  // Event 0 with place 0 has the key 0, so -1 is needed to make the first switch below really run.
  _shownKey = _routeKey = -1;
  UpdatePlaces(0, 0, true);
  SetEventNameBackground(0);
  SetEventColours(0);
  UpdatePopulationAndName(0);
  const auto& e0 = _historyAndEventsLst[0];
  Log(u"事件[0] 年[" + HistoryNumber(e0.CurrentYear) + u"] 名[" + OneLine(e0.EventName) + u"]");
}

// ---- the timeline -----------------------------------------------------------------------------

void Rudder::SetTimeLine(int e) {
  // Moves the arrow to event e and updates what hangs on it: animal, dynasty label, axis line and
  // year text.
  ChinaHistory* view = View();
  if (!view || !IsEvent(e)) return;
  const int year = _historyAndEventsLst[e].CurrentYear;
  ArrowPlace p = TimelinePlace(_chaoDaiLst, year, _baseline);
  GameObject* line = view->TimeLine.Get();
  if (GameObject* arrow = line ? line->Find(R_Arrow) : nullptr) {
    arrow->SetLocalPosition({p.x, p.y, 0});
    PoseAnimal(e, p.x, p.y);
    // The axis point is read while the arrow sits exactly on the curve. Only afterwards is the
    // arrow lifted by 30, so reading it later would raise the line too.
    Vec3 world = arrow->Position();
    arrow->SetLocalPosition({p.x, p.y + 30, 0});
    if (p.dynasty >= 0) ShowDynastyLabel(_chaoDaiLst[p.dynasty], p.dynasty);
    if (GameObject* axis = line->Find(R_TimeLine))
      if (auto* lr = axis->GetComponent<engine::LineRenderer>()) {
        // The line has one vertex per event reached, so stepping back shortens it. Only vertex e
        // is written, which relies on events being entered one after another.
        lr->SetPositionCount(e + 1);
        lr->SetPosition(e, lr->useWorldSpace ? world : axis->InverseTransformPoint(world));
      }
  }
  if (GameObject* yearText = line ? line->Find(R_Arrow_YearText) : nullptr)
    HistorySetText(yearText, HistoryNumber(year) + u"年");
}

void Rudder::ShowDynastyLabel(const ChaoDai& dynasty, int) {
  ChinaHistory* view = View();
  if (!view) return;
  bool passed = false;
  bool found = false;
  // Labels are kept in the order they were made. All up to the current dynasty's are shown and
  // those after it hidden, so walking back removes later dynasties without destroying their
  // labels.
  for (const auto& label : _chaoDaiTextLst) {
    if (!label) continue;
    label->SetActive(!passed);
    if (!passed && label->Name() == dynasty.chaoDaiName) {
      passed = true;
      found = true;
    }
  }
  if (found) return;
  GameObject* templ = view->ChaoDaiTextTemplete.Get();
  if (!templ) return;
  GameObject* label = engine::Instantiate(templ, templ->Parent());
  if (!label) return;
  // The side comes from the row numbered by how many labels exist already, capped at the last row.
  // It is the dynasty's own row as long as labels are made in table order.
  const size_t at = std::min(_chaoDaiTextLst.size(), _chaoDaiLst.size() - 1);
  const bool up = _chaoDaiLst[at].textUpOrDown;
  GameObject* flag = label->Find(R_ChaoDai_Flag);
  GameObject* year = label->Find(R_ChaoDai_Year);
  auto setY = [](GameObject* g, float y) {
    if (!g) return;
    Vec3 p = g->LocalPosition();
    g->SetLocalPosition({p.x, y, p.z});
  };
  // The label moves 45 off the curve and the flag takes the opposite 45 to point back at it. The
  // year goes to the same side as the flag, further out.
  if (up) {
    label->SetLocalPosition({dynasty.x + 15, dynasty.y + 45, 0});
    setY(flag, -45);
    setY(year, -80);
  } else {
    label->SetLocalPosition({dynasty.x - 15, dynasty.y - 45, 0});
    setY(flag, 45);
    setY(year, 80);
  }
  label->SetActive(true);
  // The name is the key by which the loop above recognises an existing label, so it must equal the
  // dynasty's name.
  label->SetName(dynasty.chaoDaiName);
  HistorySetText(label, dynasty.chaoDaiName);
  HistorySetText(year, HistoryNumber(dynasty.chaoDaiYear));
  _chaoDaiTextLst.emplace_back(label);
  Log(u"朝代[" + dynasty.chaoDaiName + u"] " + (up ? u"上" : u"下"));
}

void Rudder::PoseAnimal(int e, float x, float y) {
  ChinaHistory* view = View();
  GameObject* animal = view ? view->WillDieAnimal.Get() : nullptr;
  if (!animal) return;
  // From this event on the animal is hidden; walking back below it shows the animal again.
  if (e >= _animalDieIndex) {
    animal->SetActive(false);
    return;
  }
  animal->SetActive(true);
  engine::TweenLocalMove(animal, {x + 80, y + 50, 0}, 0.1f);
  auto* animator = animal->GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetEnabled(true);
  const float length = animator->CurrentStateLength();
  // The pose follows the events left, counted as frames at 30 per second: 30 events left in a 2 s
  // clip give 30 / 60 = 0.5, and the value falls to 0 as the event nears.
  const float t = length > 0 ? static_cast<float>(_animalDieIndex - e) / (length * 30.f) : 0.f;
  animator->Play(animator->DefaultStateName(), 0, t);
  // A zero-length update applies the pose at once. Disabling the animator then freezes it, which
  // is why it is enabled again at the start of each call.
  animator->Update(0);
  animator->SetEnabled(false);
}

// ---- the event's name ---------------------------------------------------------------------------

void Rudder::SetEventNameBackground(int e) {
  ChinaHistory* view = View();
  GameObject* g = view ? view->EventText.Get() : nullptr;
  if (!g || !IsEvent(e)) return;
  const std::u16string& name = _historyAndEventsLst[e].EventName;
  // The text must be set before it is measured, since the advances below belong to the text now
  // shown.
  HistorySetText(g, name);
  auto* text = g->GetComponent<engine::Text>();
  GameObject* back = g->Parent();
  if (!text || !back) return;
  auto* rect = back->GetComponent<engine::RectTransform>();
  if (!rect) return;
  std::vector<float> adv = text->CharacterAdvances();
  const size_t brk = name.find(u'\n');
  float width = 0, largest = 0;
  // Only the first line counts for the width, while the widest character stands in for the line
  // height and is doubled for two lines. Fifteen characters of advance 30 give 13 * 30 + 40 = 430
  // by 60 + 20 = 80.
  for (size_t i = 0; i < adv.size() && i < name.size(); ++i) {
    if (name[i] == u'\n') continue;
    if (i < brk) width += adv[i];
    largest = std::max(largest, adv[i]);
  }
  if (brk != std::u16string::npos) largest *= 2;
  rect->SetSizeDelta({width + 40, largest + 20});
}

// Neighbouring events alternate between yellow on grey and black on white, so each step is
// visible.
void Rudder::SetEventColours(int e) {
  ChinaHistory* view = View();
  GameObject* g = view ? view->EventText.Get() : nullptr;
  if (!g) return;
  const bool odd = e % 2 != 0;
  HistorySetTextColour(g, odd ? engine::Color(1, 0.92f, 0.016f, 1) : engine::Color(0, 0, 0, 1));
  if (GameObject* back = g->Parent())
    if (auto* img = back->GetComponent<engine::Image>())
      img->color = odd ? engine::Color(90 / 255.f, 90 / 255.f, 90 / 255.f, 50 / 255.f)
                       : engine::Color(1, 1, 1, 50 / 255.f);
}

void Rudder::UpdatePopulationAndName(int e) {
  if (!IsEvent(e)) return;
  ChinaHistory* view = View();
  if (!view) return;
  const HistoryAndEvent& ev = _historyAndEventsLst[e];
  PopulationShown p = PopulationAt(_populationLst, ev.CurrentYear, R_PopulationSize);
  if (p.changed)
    if (GameObject* sprite = view->PopulationSprite.Get()) {
      sprite->SetLocalScale({p.s, p.s, 1});
      if (GameObject* label = sprite->Find(R_Population)) {
        label->SetLocalScale({p.c, p.c, 1});
        HistorySetText(label, p.text);
      }
    }
  const std::u16string& name = ev.EventName;
  const int budget = Budget(e);
  if (budget <= 0) return;
  // Colours the name red in proportion to the angle turned within the event. With 9 characters and
  // a budget of 45, 20 degrees give k = 4 and five red characters; at 0 the first one is already
  // red.
  const int k = static_cast<int>(
      std::floor(_rotateFromBefore * static_cast<float>(name.size()) / static_cast<float>(budget)));
  if (k >= 0 && k < static_cast<int>(name.size()))
    HistorySetText(view->EventText.Get(),
                   u"<color=red>" + name.substr(0, k + 1) + u"</color>" + name.substr(k + 1));
}

// ---- places -----------------------------------------------------------------------------------

Rudder::HightLightEvent* Rudder::FirstPlaceOf(int e) const {
  // A first place is recognised by its year and by its guide line's name, so a place without a
  // guide line is not found. Later places of an event are not in this list; they hang on the first
  // one.
  if (!IsEvent(e)) return nullptr;
  const HistoryAndEvent& ev = _historyAndEventsLst[e];
  for (HightLightEvent* p : _hightLighEventLst)
    if (p && p->CurrentYear == ev.CurrentYear && p->GuideLine &&
        p->GuideLine->Name() == ev.EventName)
      return p;
  return nullptr;
}

// Lights the section of event e that the angle r has reached. A place text without a space is a
// single place; with spaces it is a list such as "A > B = C".
void Rudder::UpdatePlaces(int e, float r, bool atSetUp) {
  if (!IsEvent(e)) return;
  const std::u16string& text = _historyAndEventsLst[e].EventPlace;
  if (text.find(u' ') == std::u16string::npos) {
    _morePlaceEvent = false;
    LightPlace(text, e, 0, false);
    return;
  }
  _morePlaceEvent = true;
  std::vector<std::u16string> tokens;
  for (auto& t : HZuvoExtension::Zuvo_SplitByString(text, u" "))
    if (!TextTrim::Both(t).empty()) tokens.push_back(Trimmed(t));
  auto parts = PlaceParts(text);
  // The budget is shared evenly among the places: 135 degrees over three gives 45 each, so r = 50
  // falls in section 1. A sound and a vibration mark each change of section.
  const int per = std::max(1, Budget(e) / static_cast<int>(parts.size()));
  const int s = static_cast<int>(std::fabs(r / static_cast<float>(per)));
  if (s != _preEventIndex) {
    _preEventIndex = s;
    if (auto* audio = gameObject()->GetComponent<engine::AudioSource>()) audio->Play();
    GameManager::Instance().Vibration();
  }
  if (s >= static_cast<int>(parts.size())) return;
  HightLightEvent* first = FirstPlaceOf(e);
  const size_t places = std::min(parts.size(), static_cast<size_t>(kMaxPlaces));
  // The first place is not in its own list, hence the + 1. While places are still lacking, all of
  // them are built in one pass; later calls only switch between them.
  if (first && first->HightLightEvents.size() + 1 < places) {
    bool route = false;
    int k = 0;
    for (const auto& t : tokens) {
      // A ">" draws route lines to the places after it, and a "=" ends that until the next ">".
      if (t == u">") {
        route = true;
        continue;
      }
      if (t == u"=") {
        route = false;
        continue;
      }
      LightPlace(t, e, k, route);
      if (!atSetUp) ShowByWayOfRoute(e, k);
      ++k;
    }
    if (atSetUp) {
      // Lighting place 0 in the loop has already recorded this key, so it is cleared or the switch
      // would return early. Set-up ends with only the first place shown.
      _shownKey = -1;
      SwitchShownPlaces(e, 0);
    }
    return;
  }
  LightPlace(Trimmed(parts[s]), e, s, false);
  if (!atSetUp) ShowByWayOfRoute(e, s);
}

// Builds the objects for place k of event e under its map point, on the first call only. Returns
// null if the place was built before, exceeds the limit or has no point; a repeated call switches
// the view to that place instead. The text may be "old name|present name", and a single name
// serves as both.
Rudder::HightLightEvent* Rudder::LightPlace(std::u16string_view text, int e, int k,
                                            bool routeMode) {
  ChinaHistory* view = View();
  if (!view || !IsEvent(e)) return nullptr;
  const HistoryAndEvent& ev = _historyAndEventsLst[e];
  std::u16string oldName, nowName;
  if (size_t bar = text.find(u'|'); bar != std::u16string_view::npos) {
    oldName = Trimmed(text.substr(0, bar));
    nowName = Trimmed(text.substr(bar + 1));
  } else {
    oldName = nowName = Trimmed(text);
  }
  GameObject* point = MapPoint(nowName);
  bool showGuide = true;
  if (!point) {
    // Each missing city is gathered in TempCityStr so that it is logged once. Its place is put on
    // 北京 instead, with the guide line hidden because the position is not the real one.
    const bool firstMiss = TempCityStr.find(nowName) == std::u16string::npos;
    if (firstMiss) TempCityStr += nowName + u" 城市缺少\n";
    point = MapPoint(u"北京");
    showGuide = false;
    if (!point) {
      if (firstMiss)
        engine::Log::Error(u"[ChinaHistoryRotateRudder] 地图上没有[" + nowName +
                           u"]，也没有北京：不点亮");
      return nullptr;
    }
    if (firstMiss) Log(u"地图上没有[" + nowName + u"]，点在北京");
  }
  if (auto* sr = point->GetComponent<engine::SpriteRenderer>()) {
    engine::Ref<engine::SpriteRenderer> ref(sr);
    engine::TweenFloat(
        ref, [ref] { return ref ? ref->color.a : 0.f; },
        [ref](float a) {
          if (ref) ref->color.a = a;
        },
        0.f, 0.1f)
        .SetTarget(point);
  }
  // Has to come before the flag is read below, as k would otherwise run past the event's flags.
  // The warning is given once per event.
  if (k >= kMaxPlaces) {
    if (!_placesDropped[e]) {
      _placesDropped[e] = true;
      engine::Log::Warning(u"[ChinaHistoryRotateRudder] 事件[" + OneLine(ev.EventName) +
                           u"]的地点超过" + HistoryNumber(kMaxPlaces) + u"个，其余不点亮");
    }
    return nullptr;
  }
  if (_isEventHappen[e][k]) {
    SwitchShownPlaces(e, k);
    return nullptr;
  }
  _isEventHappen[e][k] = true;
  auto owned = std::make_unique<HightLightEvent>();
  HightLightEvent* place = owned.get();
  // This store owns the places, while the other lists hold plain pointers. Each place is allocated
  // on its own, so the pointers stay valid when the store grows.
  _placeStore.push_back(std::move(owned));
  place->CurrentYear = ev.CurrentYear;
  place->ParentTrans.Reset(point);
  place->ShowGuide = showGuide;
  Vec2 wh{0, 0};
  if (GameObject* t = view->GuideLine.Get())
    if (GameObject* guide = engine::Instantiate(t, point)) {
      guide->SetName(ev.EventName);
      guide->SetLocalScale({0.01f, 0.01f, 0});
      guide->SetLocalPosition({0, 0, 0});
      guide->SetActive(showGuide);
      GuideFill(guide, false);
      // Measured after the scale is set, because a sprite's bounds include the guide's own scale.
      wh = GuideBounds(guide);
      place->GuideLine.Reset(guide);
    }
  if (GameObject* t = view->PlaceTextTemplate.Get()) {
    GameObject* oldText = engine::Instantiate(t, point);
    GameObject* nowText = engine::Instantiate(t, point);
    if (oldText) {
      oldText->SetLocalPosition({wh.x - 0.2f, wh.y + 0.5f, 0});
      place->OldPlaceText.Reset(oldText);
    }
    if (nowText) {
      nowText->SetLocalPosition({wh.x - 0.2f, wh.y - 0.6f, 0});
      place->NowPlaceText.Reset(nowText);
    }
    if (!oldName.empty() || !nowName.empty()) {
      if (oldText) {
        oldText->SetName(oldName);
        HistorySetText(oldText, oldName);
        oldText->SetActive(true);
      }
      if (nowText) {
        nowText->SetName(u"今：" + nowName);
        HistorySetText(nowText, u"今：" + nowName);
        nowText->SetActive(true);
      }
    }
  }
  if (GameObject* t = view->EventPoint.Get())
    if (GameObject* blink = engine::Instantiate(t, point)) {
      blink->SetName(point->Name() + u"闪烁点");
      blink->SetLocalPosition({0, 0, 0});
      blink->SetLocalScale({0.01f, 0.01f, 0});
      place->EventPoint.Reset(blink);
    }
  // For k = 0 this stays null, and the new place itself becomes the event's first one.
  HightLightEvent* first = k > 0 ? FirstPlaceOf(e) : nullptr;
  if (!ev.EventIdiom.empty())
    if (GameObject* t = view->IdiomTextTemplate.Get()) {
      auto idioms = HZuvoExtension::Zuvo_SplitByString(ev.EventIdiom, u"=");
      for (size_t i = 0; i < idioms.size(); ++i) {
        GameObject* idiom = engine::Instantiate(t, point);
        if (!idiom) continue;
        const std::u16string name = Trimmed(idioms[i]);
        idiom->SetName(name);
        HistorySetText(idiom, name);
        // Idioms start at zero size and grow only when ShowPlace picks them.
        idiom->SetLocalScale({0, 0, 0});
        // Later places put their idioms at the world positions saved by the first, so an idiom
        // begins from the same spot on the map whichever place is shown.
        if (first && i < first->IdiomTextPos.size())
          idiom->SetPosition(first->IdiomTextPos[i]);
        else
          idiom->SetLocalPosition({-2.5f, 0.8f, 0});
        place->IdiomText.emplace_back(idiom);
        place->IdiomTextPos.push_back(idiom->Position());
      }
    }
  if (first && routeMode) {
    // The route line comes from the place before this one. The first place's list begins with
    // place 1, so place 2 starts from entry 0 and place 1 from the first place itself.
    HightLightEvent* prev = nullptr;
    if (k == 1)
      prev = first;
    else if (k - 2 >= 0 && k - 2 < static_cast<int>(first->HightLightEvents.size()))
      prev = first->HightLightEvents[k - 2];
    GameObject* t = view->LineByWay.Get();
    if (prev && prev->ParentTrans && t)
      if (GameObject* line = engine::Instantiate(t, point)) {
        const std::u16string from = prev->NowPlaceText ? prev->NowPlaceText->Name() : u"";
        const std::u16string to = place->NowPlaceText ? place->NowPlaceText->Name() : u"";
        line->SetName(from + u"-" + to);
        Vec3 a = prev->ParentTrans->Position();
        Vec3 b = point->Position();
        if (auto* lr = line->GetComponent<engine::LineRenderer>()) {
          lr->useWorldSpace = true;
          lr->SetPositionCount(2);
          lr->SetPosition(0, a);
          lr->SetPosition(1, b);
        }
        // The angle lies between 0 and 180 because the height difference is taken as positive; the
        // direction is restored below. Up and right at 45 degrees gives z = -45, down and right
        // gives 225, for an arrow that points up when unturned.
        const float angle = std::atan2(std::fabs(b.y - a.y), b.x - a.x) * 180.f / kChinaHistoryPi;
        if (GameObject* arrow = line->Find(u"箭头")) {
          arrow->SetPosition(b);
          const float z = b.y > a.y ? angle - 90 : 180 - (angle - 90);
          arrow->SetLocalEulerAngles({0, 0, z});
        }
        place->LineByWay.Reset(line);
      }
  }
  // Places are appended in the order of k, which the switch relies on when it reads place k from
  // entry k - 1.
  if (first)
    first->HightLightEvents.push_back(place);
  else
    _hightLighEventLst.push_back(place);
  Log(u"地点[" + nowName + u"] 事件[" + HistoryNumber(e) + u"] 第[" + HistoryNumber(k) + u"]处" +
      (place->LineByWay ? u" 路线" : u""));
  return place;
}

// The children are switched off one by one as well as their map point. Several events can share a
// point, and showing it for another event would otherwise bring these back. Running tweens on the
// blinking point and the idioms are stopped first.
void Rudder::HidePlace(HightLightEvent& p) {
  auto& tweens = engine::TweenManager::Current();
  HistoryShow(p.ParentTrans, false);
  HistoryShow(p.OldPlaceText, false);
  HistoryShow(p.NowPlaceText, false);
  HistoryShow(p.GuideLine, false);
  HistoryShow(p.LineByWay, false);
  if (p.EventPoint) {
    tweens.Kill(p.EventPoint.Get());
    p.EventPoint->SetActive(false);
  }
  for (auto& i : p.IdiomText)
    if (i) {
      tweens.Kill(i.Get());
      i->SetActive(false);
    }
}

void Rudder::ShowPlace(HightLightEvent& p, int idiomIndex) {
  HistoryShow(p.ParentTrans, true);
  HistoryShow(p.OldPlaceText, true);
  HistoryShow(p.NowPlaceText, true);
  HistoryShow(p.GuideLine, p.ShowGuide);
  if (p.GuideLine && p.ShowGuide) GuideFill(p.GuideLine.Get(), true);
  HistoryShow(p.LineByWay, true);
  HistoryShow(p.EventPoint, true);
  for (auto& i : p.IdiomText) HistoryShow(i, true);
  // Idiom number k belongs to place k, and only that one slides and grows over 2 s. If there are
  // fewer idioms than places, the extra places show none.
  if (idiomIndex >= 0 && idiomIndex < static_cast<int>(p.IdiomText.size()))
    if (GameObject* idiom = p.IdiomText[idiomIndex].Get()) {
      engine::TweenLocalMove(idiom, {-5.5f, 1, 0}, 2.f);
      engine::TweenScale(idiom, 1.f, 2.f);
    }
  // Every shown place must be recorded here, since the next switch hides only what this list
  // holds.
  _eventShowLst.push_back(&p);
}

void Rudder::SwitchShownPlaces(int e, int k) {
  HightLightEvent* first = FirstPlaceOf(e);
  if (!first) return;
  // The places already show this section (with or without the route shown after it): the
  // readings of one section switch once.
  const int key = e * kMaxPlaces + k;
  if (_shownKey == key) return;
  _shownKey = key;
  // The switch hides the route as well, so its key is cleared to let ShowByWayOfRoute draw it
  // again.
  _routeKey = -1;
  for (HightLightEvent* p : _eventShowLst)
    if (p) HidePlace(*p);
  _eventShowLst.clear();
  if (k == 0) {
    ShowPlace(*first, 0);
  } else if (k - 1 < static_cast<int>(first->HightLightEvents.size())) {
    ShowPlace(*first->HightLightEvents[k - 1], k);
  }
}

// Adds all points of the event to the view, with the route travelled so far. Entry i is place i +
// 1, so k = 2 shows the lines leading to places 1 and 2. Repeated calls for the same section
// return early.
void Rudder::ShowByWayOfRoute(int e, int k) {
  HightLightEvent* first = FirstPlaceOf(e);
  if (!first) return;
  const int key = e * kMaxPlaces + k;
  if (_shownKey == key && _routeKey == key) return;
  if (_shownKey != key) _shownKey = -1;  // a mixed state: the next switch runs in full
  _routeKey = key;
  HistoryShow(first->ParentTrans, true);
  HistoryShow(first->EventPoint, true);
  if (std::find(_eventShowLst.begin(), _eventShowLst.end(), first) == _eventShowLst.end())
    _eventShowLst.push_back(first);
  for (size_t i = 0; i < first->HightLightEvents.size(); ++i) {
    HightLightEvent* p = first->HightLightEvents[i];
    HistoryShow(p->ParentTrans, true);
    HistoryShow(p->EventPoint, true);
    HistoryShow(p->LineByWay, static_cast<int>(i) < k);
    if (std::find(_eventShowLst.begin(), _eventShowLst.end(), p) == _eventShowLst.end())
      _eventShowLst.push_back(p);
  }
}

// ---- the wheel ------------------------------------------------------------------------------

void Rudder::FixedUpdate() {
  if (!_setUp || !_isDrag) return;
  if (!engine::Input::GetMouseButton(0)) {
    Release();
    return;
  }
  DragStep(engine::Input::MousePosition());
}

// Positive degrees turn the wheel clockwise, matching a forward drag.
void Rudder::TurnWheel(float degrees) {
  Vec3 e = gameObject()->LocalEulerAngles();
  gameObject()->SetLocalEulerAngles({e.x, e.y, e.z - degrees});
}

// Runs on each drag step: turning more than 4.5 degrees speeds the particles up by 0.2, anything
// slower slows them down by 0.2, within 1.5 to 10.
void Rudder::SetParticleSpeed(float angle) {
  GameObject* holder = RotateParticle.Get();
  if (!holder) return;
  for (auto* ps : holder->GetComponentsInChildren<engine::ParticleSystem>(true))
    ps->main.simulationSpeed =
        std::clamp(ps->main.simulationSpeed + (angle > 4.5f ? 0.2f : -0.2f), 1.5f, 10.f);
}

void Rudder::DragStep(Vec2 screen) {
  if (!_setUp || !_canTurn) return;
  GameObject* canvas = _canvas.Get();
  auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
  auto* cv = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
  if (!rect || !cv) return;
  Vec2 finger, centre;
  // Finger and wheel centre are both brought into the canvas's own coordinates, so their
  // difference is a true direction from the centre.
  if (!rect->ScreenPointToLocal(screen, finger)) return;
  Vec2 wheelScreen;
  if (engine::Camera* cam = engine::Camera::Main()) {
    Vec3 s = cam->WorldToScreenPoint(gameObject()->Position());
    wheelScreen = {s.x, s.y};
  } else {
    wheelScreen = cv->WorldToScreen(gameObject()->Position());
  }
  if (!rect->ScreenPointToLocal(wheelScreen, centre)) return;
  const Vec2 v{finger.x - centre.x, finger.y - centre.y};
  const Vec2 b = _beforeFingerPos;
  // The sign of this cross product gives the direction: positive when the finger moved clockwise
  // since the last step. The angle below has no sign of its own.
  const float c = v.x * b.y - v.y * b.x;
  const float lv = std::sqrt(v.x * v.x + v.y * v.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
  float angle = 0;
  // A finger exactly on the centre has no direction and counts as no turn. The clamp keeps
  // rounding from pushing the cosine outside what acos accepts.
  if (lv * lb > 1e-12f)
    angle = std::acos(std::clamp((v.x * b.x + v.y * b.y) / (lv * lb), -1.f, 1.f)) * 180.f /
            kChinaHistoryPi;
  ChinaHistory* view = View();
  GameObject* animal = view ? view->WillDieAnimal.Get() : nullptr;
  float total = 0;
  for (int x : _hightLightEventRotate) total += static_cast<float>(x);
  // Forward turning is accepted until the sum of all budgets is passed, backward turning until the
  // total falls below zero. Past those ends the wheel stands still.
  if (c > 0) {
    if (_totalRotateAngle <= total) {
      _totalRotateAngle += angle;
      _rotateFromBefore += angle;
      TurnWheel(angle);
      if (GameObject* p = RotateParticle.Get()) p->SetLocalEulerAngles({0, 180, 0});
      if (animal) animal->SetLocalEulerAngles({0, 180, 0});
    }
  } else if (c < 0) {
    if (_totalRotateAngle >= 0) {
      _totalRotateAngle -= angle;
      _rotateFromBefore -= angle;
      TurnWheel(-angle);
      if (GameObject* p = RotateParticle.Get()) p->SetLocalEulerAngles({0, 0, 0});
      if (animal) animal->SetLocalEulerAngles({0, 0, 0});
    }
  }
  SetParticleSpeed(angle);
  const int n = static_cast<int>(_historyAndEventsLst.size());
  if ((std::fabs(_rotateFromBefore) >= static_cast<float>(Budget(_eventIndex)) ||
       _rotateFromBefore < 0) &&
      _totalRotateAngle >= 0)
    EventStep(c);
  // Done after a possible event step, so it uses the new index and angle. After the last event the
  // index equals n and the updates are skipped.
  if (_morePlaceEvent && IsEvent(_eventIndex)) UpdatePlaces(_eventIndex, _rotateFromBefore, false);
  if (_eventIndex < n) UpdatePopulationAndName(_eventIndex);
  // Kept as the reference for the next step; a step that returned early leaves the old one in
  // place.
  _beforeFingerPos = v;
}

void Rudder::EventStep(float c) {
  const int n = static_cast<int>(_historyAndEventsLst.size());
  const float r = _rotateFromBefore;
  _morePlaceEvent = false;
  const int direction = r > 0 ? 1 : -1;
  float T = 0;
  const int upTo = std::clamp(_eventIndex - 1, 0, n - 1);
  for (int i = 0; i <= upTo; ++i) T += static_cast<float>(_hightLightEventRotate[i]);
  T = std::max(T, static_cast<float>(_hightLightEventRotate[0]));
  // Going back enters the previous event one degree before its end. With budgets 45 and 90,
  // stepping from event 1 to event 0 sets both angles to 44, so a small forward turn crosses into
  // event 1 again.
  if (c < 0 && r < 0) {
    _totalRotateAngle = T - 1;
    _rotateFromBefore = T - 1 < 0 ? 0 : static_cast<float>(Budget(_eventIndex - 1)) - 1;
  } else {
    _rotateFromBefore = 0;
    _totalRotateAngle = T + 1;
  }
  _eventIndex += direction;
  if (_eventIndex < 0) {
    _eventIndex = 0;
    return;
  }
  // The index rests one past the last event, which IsEvent rejects. The flag keeps the end from
  // being logged again until a real event has been entered.
  if (_eventIndex >= n) {
    _eventIndex = n;
    if (!_walkEnded) {
      _walkEnded = true;
      Log(u"走完[" + HistoryNumber(n) + u"]");
    }
    return;
  }
  _walkEnded = false;
  if (auto* audio = gameObject()->GetComponent<engine::AudioSource>()) audio->Play();
  GameManager::Instance().Vibration();
  SetEventNameBackground(_eventIndex);
  SetTimeLine(_eventIndex);
  SetEventColours(_eventIndex);
  UpdatePlaces(_eventIndex, _rotateFromBefore, false);
  // A new event opens on its first place. For one with several places, DragStep calls UpdatePlaces
  // again in the same step and shows the section the angle falls in.
  SwitchShownPlaces(_eventIndex, 0);
  const auto& ev = _historyAndEventsLst[_eventIndex];
  Log(std::u16string(direction > 0 ? u"" : u"回到") + u"事件[" + HistoryNumber(_eventIndex) +
      u"] 年[" + HistoryNumber(ev.CurrentYear) + u"] 名[" + OneLine(ev.EventName) + u"]" +
      (_eventIndex >= _animalDieIndex ? u" 动物不见了" : u""));
}

void Rudder::Release() {
  const bool was = _isDrag;
  _isDrag = false;
  if (GameObject* holder = RotateParticle.Get())
    for (auto* ps : holder->GetComponentsInChildren<engine::ParticleSystem>(true))
      ps->main.simulationSpeed = 1.5f;
  // Only the end of a real drag may close the view; a repeated release stops here.
  if (!was) return;
  // In the study scene, letting go at or after the animal's last event closes the view. If the
  // table lacks that year, this happens only once the walk has gone past the final event.
  if (FlowLineGeneral::Instance().studySceneMono.Get() && _eventIndex >= _animalDieIndex)
    if (ChinaHistory* view = View()) view->CloseChinaHistory();
}

}  // namespace zuvo
