/*
 * Turns the lesson plan and the learned characters into minutes, and those into a slider fill and
 * two lines of text. ReadPlan rebuilds the plan from the preferences on each call, and
 * GeContentByCount derives both the planned and the learned minutes from it, so the two figures
 * share one basis. CalculateProgressing divides them for UpdateRate, which tweens the slider,
 * while OnClickSlider shows the two texts in a box.
 */
#include "study/ProgressBarOnStudyScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/StringMap.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {

std::u16string Num(double v) {
  // Whole minutes are written without decimals.
  if (v == std::floor(v)) return engine::ToUtf16(std::to_string(static_cast<long long>(v)));
  return HZuvoExtension::Zuvo_ToString_WithPoint(static_cast<float>(v));
}

// Case does not matter: "True" and "TRUE" count as on. Only ASCII is lowered, because std::tolower
// is undefined for values outside unsigned char.
bool IsOn(std::u16string_view value) {
  std::u16string lower;
  for (char16_t c : value) lower.push_back(c < 128 ? static_cast<char16_t>(std::tolower(c)) : c);
  return lower == u"true";
}

// N is the number of characters, M the minutes to learn them, R whether the review is on, V the
// review's minutes and P the total of M and V.
struct Plan {
  int C = 0;  // seconds per character
  int N = 0;
  int M = 0;
  bool R = false;
  int V = 3;
  int P = 0;
};

Plan ReadPlan() {
  Plan p;
  const StringMap plan = HPrefs::Me().LinkConfig();
  // The walk ends at the review entry, so only links that come before it in the map's order add
  // their seconds.
  for (const auto& [name, value] : plan) {
    if (name == AllConst::Link_XiaoFuXi) {
      p.R = IsOn(value);
      break;
    }
    if (!IsOn(value)) continue;
    for (const auto& [costName, seconds] : AllConst::LinkNameAndCosting)
      if (costName == name) p.C += seconds;
  }
  if (const std::u16string* review = plan.Find(AllConst::Link_XiaoFuXi)) p.R = IsOn(*review);
  p.N = HPrefs::Me().MaxWordNumByParent();
  // Dividing by 60.0 keeps the fraction for the ceiling. With C 90 and N 10, 900 seconds give M
  // 15, and P is 18 without the review or 21 with it.
  p.M = static_cast<int>(std::ceil(p.C * p.N / 60.0));
  p.V = p.R ? 6 : 3;
  p.P = p.M + p.V;
  return p;
}

// The learned characters are stored as one string, one UTF-16 unit each, so its size is the count.
int LearnedCount() {
  return static_cast<int>(HPrefs::Me().LearnedWordsInThisRound().size());
}

}  // namespace

void ProgressBarOnStudyScene::Register() {
  engine::ComponentType::Register<ProgressBarOnStudyScene>("ProgressBarOnStudyScene");
  engine::Methods::Register<ProgressBarOnStudyScene>("OnClickSlider",
                                                     &ProgressBarOnStudyScene::OnClickSlider);
}

int ProgressBarOnStudyScene::ElapsedWholeMinutes() {
  // The whole period in minutes (hours included), not the minutes of the hour.
  if (DashboardMono::seams().EyeProtectionElapsedSeconds)
    return static_cast<int>(std::floor(DashboardMono::seams().EyeProtectionElapsedSeconds() / 60));
  // Without the seam the minutes are the text before the first colon: "75:30" gives 75. With no
  // colon the whole text is converted.
  const std::u16string elapsed = HZuvo::Me().Dashboard().ElapsedTime();
  const size_t colon = elapsed.find(u':');
  return HZuvoExtension::Zuvo_ToInt_Maybe_0(elapsed.substr(0, colon));
}

// The planned branch ignores count and takes N from the plan. The learned branch depends on the
// link being played.
std::pair<float, std::u16string> ProgressBarOnStudyScene::GeContentByCount(std::u16string_view type,
                                                                           int count) {
  const Plan p = ReadPlan();
  std::u16string a, b;
  float minutes = 0;
  if (type == u"要学") {
    a = u"要学：" + Num(p.N) + u"个字(" + Num(p.M) + u"分钟) + 1次复习(" + Num(p.V) + u"分钟)";
    b = u"，预计需要" + Num(p.P) + u"分钟";
    minutes = static_cast<float>(p.P);
  } else {
    const std::u16string playing = HZuvo::Me().GetPlayingLinkName();
    const int capped = std::min(count, p.N);
    if (playing == AllConst::Link_ThisRoundIsEnd) {
      minutes = static_cast<float>(p.M);
      if (p.R) {
        minutes += 3;
        a += u" + 1次复习";
      }
    } else if (playing == AllConst::Link_XFXIsEnd) {
      minutes = static_cast<float>(p.M);
      a = u"已学：" + Num(count) + u"个字";
      if (p.R) {
        minutes += 3;
        a += u" + 1次复习";
      }
    } else {
      // During the links the minutes grow with the count, capped at N so they cannot pass M: with
      // C 90 and 4 characters, 360 seconds give 6.
      minutes = static_cast<float>(std::ceil(p.C * capped / 60.0));
      a = u"已学：" + Num(capped) + u"个字";
    }
    b = u"，本次连续学了" + Num(ElapsedWholeMinutes()) + u"分钟";
  }
  return {minutes, HZuvoExtension::Zuvo_ReplaceSpace(a) + b};
}

// With C 90, N 10, no review and 4 characters learned during the links, this is 6 / 18, about
// 0.33.
float ProgressBarOnStudyScene::CalculateProgressing() {
  const float planned = GeContentByCount(u"要学", ReadPlan().N).first;
  if (planned <= 0) return 0;
  return GeContentByCount(u"已学", LearnedCount()).first / planned;
}

engine::Tween ProgressBarOnStudyScene::UpdateRate() {
  if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
  const float fill = CalculateProgressing();
  const std::u16string learned = HPrefs::Me().LearnedWordsInThisRound();
  std::u16string joined;
  for (size_t i = 0; i < learned.size(); ++i) {
    if (i) joined += u", ";
    joined.push_back(learned[i]);
  }
  if (engine::Text* t = showText.Get()) t->SetText(joined);
  const Plan plan = ReadPlan();
  engine::Log::Info(u"[ProgressBarOnStudyScene] " +
                    Num(GeContentByCount(u"已学", LearnedCount()).first) + u"/" + Num(plan.P) +
                    u" \"" + joined + u"\"");
  engine::Slider* slider = _slider.Get();
  if (!slider) return {};
  // The tween's getter and setter run on later frames, when the slider may be gone; the Ref then
  // tests false and they do nothing.
  engine::Ref<engine::Slider> held(slider);
  return HZuvoExtension::Zuvo_DoSmoothly(
      engine::TweenFloat([held] { return held ? held->Value() : 0.f; },
                         [held](float v) {
                           if (held) held->SetValue(v);
                         },
                         fill, 1)
          // The bar's own: a refresh made inside a link's handler outlives that link.
          .SetTarget(held)
          .SetLink(gameObject()));
}

void ProgressBarOnStudyScene::OnClickSlider() {
  const Plan p = ReadPlan();
  HZuvo::Me().CreateBox_OneButtonWithTitle(u"本节课进度",
                                           GeContentByCount(u"要学", p.N).second + u"\n\n" +
                                               GeContentByCount(u"已学", LearnedCount()).second,
                                           engine::TextAnchor::MiddleLeft, 60, false);
}

}  // namespace zuvo
