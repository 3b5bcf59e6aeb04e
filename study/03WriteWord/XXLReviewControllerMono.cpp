/*
 * Runs the review one character at a time from the front of the shared `xxlRemaningWords`. The
 * first Update keeps a copy of that list in `_allWords` and calls CreateXXL, which ends in one of
 * three ways: back to the previous scene, a skip, or a new match held in `_match`. A skip and the
 * next button both go through the end step of FlowLineGameWriting, so moving the list on is left
 * to that one place.
 */
#include "study/03WriteWord/XXLReviewControllerMono.h"

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/Methods.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingXiaoXiaoLeMonoNew.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {
constexpr char16_t kXXLReviewLog[] = u"[XXLReviewControllerMono] ";
}  // namespace

void XXLReviewControllerMono::Describe(engine::FieldList<XXLReviewControllerMono>& f) {
  f.Field("parent", &XXLReviewControllerMono::parent)
      .Field("xxlPrefab", &XXLReviewControllerMono::xxlPrefab);
}

void XXLReviewControllerMono::RegisterMethods() {
  using R = XXLReviewControllerMono;
  engine::Methods::Register<R>("CreateXXL", &R::CreateXXL);
  engine::Methods::Register<R>("OnClickNext", &R::OnClickNext);
  engine::Methods::Register<R>("OnClickPrevious", &R::OnClickPrevious);
}

XXLReviewControllerMono* XXLReviewControllerMono::OnStudyScene() {
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  return scene ? scene->gameObject()->GetComponent<XXLReviewControllerMono>() : nullptr;
}

void XXLReviewControllerMono::Update() {
  if (_started) return;
  _started = true;
  // Copied before the first match because the shared list shrinks as matches end; OnClickNext
  // needs the full set to recognise a character of the review.
  _allWords = HZuvo::Me().Dashboard().xxlRemaningWords;
  engine::Log::Info(std::u16string(kXXLReviewLog) + u"开始 [" + _allWords + u"]");
  CreateXXL();
}

void XXLReviewControllerMono::CreateXXL() {
  HZuvo& facade = HZuvo::Me();
  DashboardMono& dashboard = facade.Dashboard();
  if (dashboard.xxlRemaningWords.empty()) {
    // The library always passes a character; without one there is nothing to write here.
    engine::Log::Warning(std::u16string(kXXLReviewLog) + u"没有要写的字：回到上一个场景");
    facade.LoadPreviousSceneOrHome();
    return;
  }
  // Only read here, not removed: with "永和" the match gets "永" and the log names "和" as what is
  // left.
  const std::u16string word = dashboard.xxlRemaningWords.substr(0, 1);
  if (!GameWritingXiaoXiaoLeMonoNew::HasFruitLayout(word)) {
    IDebug::Debug::Log(HZuvoExtension::Zuvo_AddColor(word, u"", true) +
                       u"没有水果配置，跳过消消乐复习");
    FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_EndOfGame);
    return;
  }
  auto made = xxlPrefab.empty()
                  ? nullptr
                  : facade.MyLoad<engine::Template>(xxlPrefab, UserType::CurrentScene);
  engine::GameObject* place = parent.Get();
  if (!made || !made->Root() || !place) {
    engine::Log::Error(std::u16string(kXXLReviewLog) + u"没有消消乐模板或位置 [" + xxlPrefab +
                       u"]：回到上一个场景");
    facade.LoadPreviousSceneOrHome();
    return;
  }
  engine::Log::Info(std::u16string(kXXLReviewLog) + u"题目[" + word + u"] 还剩[" +
                    dashboard.xxlRemaningWords.substr(1) + u"]");
  engine::GameObject* copy = engine::Instantiate(made->Root(), place);
  // Stored before activation, so code run by SetActive already finds this match through
  // CurrentMatch().
  _match.Reset(copy);
  if (copy) copy->SetActive(true);
}

void XXLReviewControllerMono::OnClickNext() {
  const std::u16string& name = gameObject()->Name();
  // The empty name needs its own test: find() of an empty string returns 0 and would pass as a
  // hit.
  if (name.empty() || _allWords.find(name) == std::u16string::npos) return;
  engine::Log::Info(std::u16string(kXXLReviewLog) + u"下一个：跳过[" + name + u"]");
  FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_EndOfGame);
}

void XXLReviewControllerMono::OnClickPrevious() {}

}  // namespace zuvo
