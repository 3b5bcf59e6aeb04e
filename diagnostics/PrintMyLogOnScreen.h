#pragma once
// The on-screen log console of test devices, on the state object (HZuvo::PrintLogOnScreen adds
// it once): the newest engine log messages in a column, the current character and the eye-lock
// period's elapsed time, and two buttons: "模拟报错" raises an unhandled error (to try the error
// reports) and "跳过该环节" skips the study link being played (sends "SkipCurrentLink" to the
// object "总控" when something there takes it).
//
// It draws on a top overlay canvas of its own, "[LogConsole]" (canvas units are screen pixels,
// origin top-left as laid out below), kept across scene loads and destroyed with the component.
//
//   HandleLog  every main-thread log message while enabled: the entry is formatted, put first;
//              the shown text joins the list (newest first) before the list is cut to 13, so a
//              full console shows 14 entries. A warning takes its place as an empty entry.
//   Update     a short press (< 0.2 s) starts the double-tap check (0.3 s, unscaled): when the
//              last press was the second of a double tap, the console clears.
//   LateUpdate the texts and the colour (white on "00Agree", "00Load", "02二级菜单之字") reach
//              the widgets, before layout.
// Phone numbers in entries are masked. Main thread only.
#include <functional>
#include <list>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace engine {
class Text;
}

namespace zuvo {

class PrintMyLogOnScreen : public engine::Component {
 public:
  struct Seams {
    // The store-review flag (HZuvo.IsInAppleReviewing); empty: false.
    engine::Hook<bool()> IsInAppleReviewing{"PrintMyLogOnScreen.IsInAppleReviewing"};
  };
  // The current engine's.
  static Seams& seams();

  static constexpr int kFontSize = 25;
  static constexpr size_t kKeptEntries = 13;
  static constexpr std::u16string_view kObjectName = u"[LogConsole]";
  static constexpr std::u16string_view kTestErrorMessage = u"Bingo，在手机日志上模拟的报错";
  static constexpr int kSortingOrder = 31000;

  std::u16string logColor = u"43423C";

  void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);
  void ClearLog();
  // The buttons' actions.
  void RaiseTestError();
  void SkipCurrentLink();

  const std::u16string& ShownText() const { return _myLog; }
  const std::list<std::u16string>& Entries() const { return _myLogList; }
  // The root of the console's canvas (null once gone).
  engine::GameObject* Overlay() const { return overlay_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void BuildOverlay();
  engine::Task DoubleTapCheck(int sequence);
  static std::u16string FormatEntry(std::string_view message, engine::LogType type);

  std::u16string _myLog;
  std::list<std::u16string> _myLogList;
  float _touchDuration = 0;
  int _touchTapCount = 0;  // tap count of the last press
  engine::TaskHandle _IETouchDetect;
  int checkSequence_ = 0;
  int listener_ = 0;
  bool listening_ = false;
  std::thread::id mainThread_;
  bool dirty_ = true;
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::Text> logText_;
  engine::Ref<engine::Text> wordText_;
  engine::Ref<engine::Text> timeText_;
};

}  // namespace zuvo
