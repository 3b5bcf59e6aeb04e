// ZuvoBacktraceReporter's report texts and summary line, and the blocks they are built from.
// Functions of texts, except the link block, which refreshes the snapshot the summary line and
// the hang check read. The phone number shows as PhoneMask::ReportPhone gives it; the whole text
// is masked and cleared of secrets by the front before it leaves.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/LocalClock.h"
#include "core/PhoneMask.h"
#include "data/HPrefs.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"
#include "diagnostics/ZuvoFinishCallbackProbe_zandor_20260818.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "diagnostics/ZuvoReportOrigin_zandor_20260818.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
using Reporter = ZuvoBacktraceReporter;

constexpr const char* kFence = "```";
// The text tag stands only on the opening fence; the bare kFence closes either kind of block.
constexpr const char* kCodeFence = "```text";

// Empty text counts as blank too, because the search then finds nothing and returns npos.
bool Blank(std::string_view t) {
  return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The result is a view into the argument, so the caller's text must outlive it. For "  ab " a is 2
// and b is 3, which gives the two characters "ab".
std::string_view Trim(std::string_view t) {
  size_t a = t.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  size_t b = t.find_last_not_of(" \t\r\n");
  return t.substr(a, b - a + 1);
}

// Breaks are removed without a space in their place, so "a\nb" becomes "ab".
// Shorten_zandor_20260818 differs here: it turns them into spaces.
std::string WithoutLineBreaks(std::string_view text) {
  std::string out(text);
  std::erase_if(out, [](char c) { return c == '\n' || c == '\r'; });
  return out;
}

// Returns views into text, which must outlive them. A carriage return stays at the end of its
// line, so callers trim each one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The <= lets empty text yield one empty line and "a\n" yield "a" and "". Callers therefore have
  // to expect empty entries.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    // The last line has no break after it and ends with the text; start then becomes size + 1,
    // which ends the loop.
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string Attribute(const Reporter::CrashReport& r, std::string_view key) {
  return r.Attribute(key);
}

// The buffer takes 31 characters and the terminator; snprintf cuts a longer number instead of
// overrunning it.
std::string Fixed1(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  return buf;
}

// "-1" for a negative reading, else one decimal.
std::string Seconds1(double value) {
  return value < 0 ? std::string("-1") : Fixed1(value);
}

// A device fact; a failing platform bridge answers `fallback`.
template <class F>
std::string Ask(F&& call, std::string fallback = {}) {
  try {
    // Current() is evaluated inside the try as well, so a throw while getting the services gives
    // the fallback just like a throw from the reading itself.
    return call(engine::DeviceServices::Current());
  } catch (...) {
    return fallback;
  }
}

std::string Platform() {
  return Ask([](auto& d) { return d.Platform(); });
}
std::string OsDescription() {
  return Ask([](auto& d) { return d.OperatingSystem(); });
}
std::string Version() {
  return Ask([](auto& d) { return d.AppVersion(); });
}
std::string VersionWithoutDots() {
  std::string v = Version();
  // A dot would end the hashtag built from this, so "1.2.3" becomes "123" and the whole version
  // stays in the #ver tag.
  std::erase(v, '.');
  return v;
}
std::string EngineDeviceModel() {
  return Ask([](auto& d) { return d.Model(); }, "unknown");
}

std::string Now() {
  return engine::ToUtf8(LocalClock::NowText(u"yyyy.MM.dd HH:mm:ss"));
}
std::string SinceLine() {
  return "`since " + Now() + "`";
}
std::string CurrentWord() {
  // Reading the preferences may throw, and a report must still be built, so the word is then left
  // empty.
  try {
    return engine::ToUtf8(HPrefs::Me().CurrentWord());
  } catch (...) {
    return {};
  }
}
std::string ActiveScene() {
  // Reports can be built while no engine exists, so this is checked before Current() is used.
  if (!engine::Engine::HasCurrent()) return "?";
  return engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName());
}

// A plain decimal number, whatever the process locale.
std::string PlainNumber(float value) {
  char buf[32];
  // to_chars writes the shortest digits that read back as the same float and adds no terminator,
  // which is why the string is built from the range up to end. 326.5 gives "326.5".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Collects a report text. Line ends what it adds with a line break; Raw does not, because the
// section builders return blocks that already end with one, or an empty string that must leave no
// blank line.
struct Text {
  std::string s;
  Text& Line(std::string_view line) {
    s.append(line);
    s += '\n';
    return *this;
  }
  Text& Raw(std::string_view block) {
    s.append(block);
    return *this;
  }
};

// The part of a report text shared by the crash texts: message, call stack.
void ClassifierAndCallstack(Text& t, const Reporter::CrashReport& r) {
  t.Line("***Classifier***");
  t.Line(kCodeFence);
  // The closing fence sits on the same line as the message. That works because FenceSafe puts a
  // zero-width space after a final backtick, so the fence stays exactly three backticks.
  t.Line(Reporter::FenceSafe(WithoutLineBreaks(Attribute(r, "error.message"))) + kFence);
  t.Line("***Callstack***");
  t.Line(kCodeFence);
  // Escaping comes last, on the joined and numbered frames, so that backticks anywhere in the
  // block are covered.
  t.Line(Reporter::FenceSafe(Reporter::StackTraceLog(r)));
  t.Line(kFence);
}

void OpList(Text& t) {
  t.Line("oplist:");
  t.Line(kCodeFence);
  t.Line(Reporter::FenceSafe(
      Reporter::FormatRecentOpList_zandor_20260818(Reporter::OPLIST_ENTRIES_20260818)));
  t.Line(kFence);
}
}  // namespace

// Breaks up backtick runs so that text inside a block cannot close its fence. A zero-width space
// goes before every third backtick in a row: four backticks become two, a space, two, and then one
// more space for the end of the text.
std::string ZuvoBacktraceReporter::FenceSafe(std::string_view text) {
  static constexpr std::string_view kZeroWidthSpace = "\u200B";
  std::string out;
  // A lower bound, since each inserted zero-width space adds three bytes in UTF-8.
  out.reserve(text.size());
  int run = 0;
  for (char c : text) {
    if (c == '`') {
      if (run == 2) {
        out += kZeroWidthSpace;
        // The inserted space ends the run, and the current backtick then counts as the first of a
        // new one.
        run = 0;
      }
      ++run;
    } else {
      run = 0;
    }
    out += c;
  }
  // A closing fence written right after the text must not join a backtick of it.
  if (!out.empty() && out.back() == '`') out += kZeroWidthSpace;
  return out;
}

// ---- frames ----

std::string ZuvoBacktraceReporter::GetTopFrame_zandor_20260818(std::string_view stackTrace) {
  if (Blank(stackTrace)) return {};
  // Takes the first line that is not an exception header. "System.Exception: boom" has no
  // parenthesis and is passed over; "Game.Box.Open (Box.cpp:12)" is returned. A line with both
  // "Exception:" and a parenthesis counts as a frame. If no line qualifies the result is empty.
  for (std::string_view line : Lines(stackTrace)) {
    std::string_view t = Trim(line);
    if (t.empty()) continue;
    if (t.find("Exception:") == std::string_view::npos || t.find('(') != std::string_view::npos)
      return std::string(t);
  }
  return {};
}

// Shortens a frame to type, method and line number: "Game.Box.Open (Box.cpp:12)" becomes
// "Game.Box.Open:12". A line without a parenthesis, or without a dot before it, is returned
// unchanged, so nothing unfamiliar is lost from the report.
std::string ZuvoBacktraceReporter::FormatOneFrame_zandor_20260818(std::string_view frameLine) {
  size_t paren = frameLine.find('(');
  if (paren == std::string_view::npos) return std::string(frameLine);
  std::string_view head = Trim(frameLine.substr(0, paren));
  size_t dot = head.rfind('.');
  if (dot == std::string_view::npos) return std::string(frameLine);
  std::string typeAndMethod =
      std::string(head.substr(0, dot)) + "." + std::string(head.substr(dot + 1));
  // The last colon is used because a path may hold an earlier one, as in "(C:/a.cpp:7)".
  size_t colon = frameLine.rfind(':');
  if (colon == std::string_view::npos) return typeAndMethod;
  // This still carries the closing parenthesis, "12)", which the loop below strips.
  std::string_view line = frameLine.substr(colon + 1);
  while (!line.empty() && line.back() == ')') line.remove_suffix(1);
  return typeAndMethod + ":" + std::string(line);
}

// Numbers the frames as "[1].Game.Box.Open:12", one per line. Blank lines take no number, and the
// text has no break at its end because the break is written before each frame but the first.
std::string ZuvoBacktraceReporter::StackTraceLog(const CrashReport& report) {
  if (Blank(report.stackTrace)) return {};
  std::string out;
  int n = 0;
  for (std::string_view line : Lines(report.stackTrace)) {
    std::string_view t = Trim(line);
    if (t.empty()) continue;
    if (n > 0) out += '\n';
    // The counter is raised inside this expression, so the limit check after it compares the
    // number of frames already written.
    out += "[" + std::to_string(++n) + "]." + FormatOneFrame_zandor_20260818(t);
    if (n == STACK_FRAMES_20260818) break;
  }
  return out;
}

bool ZuvoBacktraceReporter::IsTaskStepFrame(std::string_view frame) {
  // "ns.Type.Method (task name) (file:line)": two groups, the last a source position; a web
  // request's callback frame names its request ("POST https://host") instead of a task.
  std::string_view t = Trim(frame);
  if (!t.ends_with(')')) return false;
  // The last group must be the source position. For "N.T.M (load) (f.cpp:12)" the view below drops
  // " (" and ")" and leaves "f.cpp:12".
  size_t last = t.rfind(" (");
  if (last == std::string_view::npos || last == 0) return false;
  std::string_view position = t.substr(last + 2, t.size() - last - 3);
  size_t colon = position.rfind(':');
  // Something must follow the colon, so "f.cpp:" is refused here; the loop then accepts digits
  // alone.
  if (colon == std::string_view::npos || colon + 1 >= position.size()) return false;
  for (char c : position.substr(colon + 1))
    if (c < '0' || c > '9') return false;
  std::string_view head = t.substr(0, last);
  // The name starts at the first " (" so that it may hold parentheses itself: "M (a (b)) (f:1)"
  // gives the name "a (b)". A frame with just one group has none left in head and is refused.
  size_t first = head.find(" (");
  if (first == std::string_view::npos || !head.ends_with(')')) return false;
  std::string_view name = head.substr(first + 2, head.size() - first - 3);
  if (name.empty()) return false;
  // A name that begins with a request method belongs to a web callback, not to a task.
  for (std::string_view method : {"GET ", "POST ", "PUT ", "DELETE ", "HEAD "})
    if (name.starts_with(method)) return false;
  return true;
}

// ---- small helpers ----

std::string ZuvoBacktraceReporter::Shorten_zandor_20260818(std::string_view text, size_t maximum) {
  if (Blank(text)) return {};
  std::string spaced(text);
  // Breaks become spaces before the trim, so those at the ends vanish and inner ones still part
  // the words: "\na\nb" becomes "a b".
  for (char& c : spaced)
    if (c == '\n' || c == '\r') c = ' ';
  // The limit counts UTF-16 units, not bytes, so Chinese text is not cut after a third of its
  // length.
  std::u16string wide = engine::ToUtf16(Trim(spaced));
  if (wide.size() <= maximum) return engine::ToUtf8(wide);
  size_t cut = maximum;
  // A cut right after a high surrogate would split a character, so it moves back one unit. With
  // maximum 3 and "ab" followed by an emoji, two units are kept. The ellipsis comes on top of the
  // limit.
  if (cut > 0 && wide[cut - 1] >= 0xD800 && wide[cut - 1] <= 0xDBFF) --cut;
  return engine::ToUtf8(std::u16string_view(wide).substr(0, cut)) + "…";
}

// Names an error by its class and place, such as "Exception·Game.Box.Open". The line number is
// left out, so the same method gives the same identity when its lines shift. Without a usable
// frame the class stands alone.
std::string ZuvoBacktraceReporter::Identity_zandor_20260818(const CrashReport& report) {
  std::string kind = Blank(report.classifier) ? std::string("Exception") : report.classifier;
  std::string shortFrame = FormatOneFrame_zandor_20260818(GetTopFrame_zandor_20260818(report));
  if (Blank(shortFrame)) return kind;
  size_t colon = shortFrame.rfind(':');
  if (colon != std::string::npos && colon != 0) shortFrame.resize(colon);
  return kind + "·" + Shorten_zandor_20260818(shortFrame, 48);
}

std::string ZuvoBacktraceReporter::FormatRecentOpList_zandor_20260818(int count) {
  std::u16string log;
  try {
    // A failed read leaves the log empty and goes on, so the report is still built.
    log = HPrefs::Me().OplistForLocal();
  } catch (...) {
  }
  if (HZuvoExtension::Zuvo_IsNull(log)) return "Null";
  auto pieces = HZuvoExtension::Zuvo_SplitByString(log, u" <- ", true);
  std::string out;
  // Takes pieces from the front of the log, at most count of them, one per line. The break is
  // written before each piece but the first.
  for (int i = 0; i < count && i < static_cast<int>(pieces.size()); ++i) {
    if (i > 0) out += '\n';
    out += engine::ToUtf8(pieces[i]);
  }
  return out;
}

// Judges the stored snapshot and measures nothing itself, so LinkAndStuckFields_zandor_20260818
// has to run first for the same report.
bool ZuvoBacktraceReporter::IsHangSuspect_zandor_20260818() {
  const int shields = _snapShield_zandor_20260818;
  // A negative count means the canvas could not be scanned, which is no evidence of a hang.
  if (shields < 0) return false;
  // Enough shields decide alone. Fewer, from the soft limit up, need both enough presses and
  // enough time since the link last changed.
  if (shields >= HANG_SHIELD_HARD_20260818) return true;
  return shields >= HANG_SHIELD_SOFT_20260818 &&
         _snapClicks_zandor_20260818 >= HANG_CLICKS_20260818 &&
         _snapSecSinceLinkChange_zandor_20260818 >= HANG_SEC_20260818;
}

// ---- blocks ----

std::string ZuvoBacktraceReporter::LinkAndStuckFields_zandor_20260818() {
  using Probe = ZuvoFlowProbe_zandor_20260818;
  // The dash stays when the dashboard is done, when its link counts as null, or when the facade
  // throws.
  std::string link = "-";
  try {
    HZuvo& facade = HZuvo::Me();
    // Asked first, so Dashboard() is reached only while the dashboard is not done.
    if (!facade.IsDashboardDone()) {
      const std::u16string& current = facade.Dashboard().currentPlayingLink;
      if (!HZuvoExtension::Zuvo_IsNull(current)) link = engine::ToUtf8(current);
    }
  } catch (...) {
  }
  const double sinceChange = Probe::SecSinceLastLinkChange_zandor_20260818();
  const double sinceFlow = Probe::SecSinceLastFlowCall_zandor_20260818();
  // The scan returns both counts through these references; -1 means unknown, as opposed to 0 for
  // an uncovered canvas.
  int shields = -1;
  int boxes = -1;
  Probe::ScanCanvasOverlays_zandor_20260818(shields, boxes);
  const int clicks = Probe::ClicksSinceLastLinkChange_zandor_20260818();
  const std::string lastLink = engine::ToUtf8(Probe::LastNonEmptyLink_zandor_20260818());

  // Stores the very values printed below, so a summary line made afterwards agrees with the text.
  // Made before this call, it would show the numbers of the previous report.
  _snapShield_zandor_20260818 = shields;
  _snapBox_zandor_20260818 = boxes;
  _snapSecSinceLinkChange_zandor_20260818 = sinceChange;
  _snapClicks_zandor_20260818 = clicks;
  _snapLastLink_zandor_20260818 = lastLink;

  Text t;
  t.Line("playingLink: *" + link + "*");
  t.Line("lastLink: *" + lastLink + "*");
  t.Line("secSinceLinkChange: *" + Seconds1(sinceChange) + "*");
  t.Line("secSinceLastFlowCall: *" + Seconds1(sinceFlow) + "*");
  t.Line("clicksSinceLinkChange: *" + std::to_string(clicks) + "*");
  t.Line("shieldCount: *" + std::to_string(shields) + "*");
  t.Line("dialogueBoxCount: *" + std::to_string(boxes) + "*");
  t.Line(std::string("isSynthetic: *") +
         (ZuvoReportOrigin_zandor_20260818::IsSynthetic_zandor_20260818 ? "true" : "false") + "*");
  return t.s;
}

// Adds two lines when the probe holds a recent note that fits this trace. Otherwise, or on a
// throw, it returns an empty string, which Raw appends without a trace.
std::string ZuvoBacktraceReporter::FinishCallbackSection_zandor_20260818(
    const CrashReport& report) {
  try {
    auto fresh =
        ZuvoFinishCallbackProbe_zandor_20260818::TryGetFresh_zandor_20260818(report.stackTrace);
    if (!fresh) return {};
    Text t;
    t.Line("finishCallback: *" + fresh->identity + "*");
    t.Line("finishCallbackTarget: *" + fresh->targetState + "*");
    return t.s;
  } catch (...) {
    return {};
  }
}

std::string ZuvoBacktraceReporter::CoroutineSection_zandor_20260818(const CrashReport& report) {
  using Tracker = ZuvoCoroutineTracker_zandor_20260818;
  try {
    const std::string top = GetTopFrame_zandor_20260818(report);
    std::optional<std::string> fresh =
        Tracker::GetFreshFailureContext_zandor_20260818(report.stackTrace);
    // Two things open this section: a recent failure context for this trace, or a top frame shaped
    // like a task step. The second catches coroutine errors for which no context was recorded.
    if (!fresh && (Blank(top) || !IsTaskStepFrame(top))) return {};
    Text t;
    t.Line("coroutine:");
    t.Line(kCodeFence);
    // Without a context the line says so openly, so that the launches listed below are not read as
    // belonging to a caught failure.
    t.Line(fresh ? "⚠️ " + FenceSafe(*fresh)
                 : std::string("(本次异常没被包装器接住,可能是未包装的协程或引擎内部协程)"));
    t.Line("最近启动点(新→旧):");
    t.Line(FenceSafe(Tracker::DumpRecentLaunches_zandor_20260818(COROUTINE_LAUNCHES_20260818)));
    t.Line(kFence);
    return t.s;
  } catch (...) {
    // The text is local to the try, so a failure halfway drops the whole section and leaves no
    // open fence behind.
    return {};
  }
}

// ---- the four texts ----

std::string ZuvoBacktraceReporter::TelegramMessageForGuest(const CrashReport& r) {
  // The guest text carries no phone number, and unlike TelegramMessage it takes no screenshot line
  // and no tags for the error class or device.
  Text t;
  t.Line("👤 *游客用户错误上报*");
  t.Line(SinceLine());
  t.Line("");
  ClassifierAndCallstack(t, r);
  t.Line("***Attributes***");
  t.Line("platform: *" + Platform() + "*");
  t.Line("os.version: *" + OsDescription() + "*");
  t.Line("device.model: *" + Attribute(r, "device.model") + "*");
  t.Line("currentWord: *" + CurrentWord() + "*");
  t.Line("version: *" + Version() + "*");
  t.Line("scene.active: *" + Attribute(r, "scene.active") + "*");
  // Needed for more than its lines: it also refreshes the snapshot from which the summary line is
  // made.
  t.Raw(LinkAndStuckFields_zandor_20260818());
  t.Raw(FinishCallbackSection_zandor_20260818(r));
  t.Raw(CoroutineSection_zandor_20260818(r));
  OpList(t);
  t.Line("#游客用户");
  t.Line("#" + Attribute(r, "scene.active"));
  t.Line("#ver" + VersionWithoutDots());
  return t.s;
}

std::string ZuvoBacktraceReporter::TelegramMessage(const CrashReport& r,
                                                   std::string_view screenshotLine) {
  // Read once, so the attribute line and the #ph tag below show the same value.
  const std::string phone = PhoneMask::ReportPhone();
  Text t;
  t.Line("*波莫识字*");
  t.Line(SinceLine());
  t.Line("");
  ClassifierAndCallstack(t, r);
  t.Line("***Attributes***");
  t.Line("platform: *" + Platform() + "*");
  t.Line("os.version: *" + OsDescription() + "*");
  t.Line("device.model: *" + Attribute(r, "device.model") + "*");
  t.Line("phone.number: *" + phone + "*");
  t.Line("currentWord: *" + CurrentWord() + "*");
  t.Line("version: *" + Version() + "*");
  t.Line("scene.active: *" + Attribute(r, "scene.active") + "*");
  t.Raw(LinkAndStuckFields_zandor_20260818());
  t.Raw(FinishCallbackSection_zandor_20260818(r));
  t.Raw(CoroutineSection_zandor_20260818(r));
  OpList(t);
  t.Line("#ph" + phone);
  t.Line("#" + Attribute(r, "scene.active"));
  t.Line("#" + r.classifier);
  t.Line("#" + Attribute(r, "error.type"));
  t.Line("#ver" + VersionWithoutDots());
  t.Line("#" + Attribute(r, "device.model"));
  t.Line(screenshotLine);
  return t.s;
}

// Sent on request, not for a crash: it gives a reason in place of a classifier and call stack,
// leaves out the operation list, and adds processor and screen facts.
std::string ZuvoBacktraceReporter::DeviceReportTelegramMessage(const CrashReport& r,
                                                               std::string_view screenshotLine) {
  const std::string phone = PhoneMask::ReportPhone();
  // Only a missing key reads as unknown. A key that is present with an empty value is shown empty.
  auto orUnknown = [&r](const char* key) {
    auto it = r.attributes.find(key);
    return it == r.attributes.end() ? std::string("未知") : it->second;
  };
  Text t;
  t.Line("🔧 *设备详情主动上报*");
  t.Line(SinceLine());
  t.Line("");
  t.Line("***上报原因***");
  t.Line(kCodeFence);
  t.Line(FenceSafe(WithoutLineBreaks(Attribute(r, "error.message"))));
  t.Line(kFence);
  t.Line("***完整设备信息***");
  t.Line("platform: *" + Platform() + "*");
  t.Line("os.version: *" + OsDescription() + "*");
  t.Line("device.model: *" + Attribute(r, "device.model") + "*");
  t.Line("operating.system: *" + orUnknown("uname.sysname") + "*");
  t.Line("phone.number: *" + phone + "*");
  t.Line("version: *" + Version() + "*");
  t.Line("scene.active: *" + Attribute(r, "scene.active") + "*");
  t.Raw(LinkAndStuckFields_zandor_20260818());
  t.Line("cpu.count: *" + orUnknown("cpu.count") + "*");
  // Width and height are asked separately, so one failing leaves the other intact; "0x0" means
  // that both failed.
  t.Line("screen.resolution: *" +
         Ask([](auto& d) { return std::to_string(d.ScreenWidth()); }, "0") + "x" +
         Ask([](auto& d) { return std::to_string(d.ScreenHeight()); }, "0") + "*");
  // PlainNumber keeps the decimal point the same under every locale.
  t.Line("screen.dpi: *" + Ask([](auto& d) { return PlainNumber(d.ScreenDpi()); }, "0") + "*");
  t.Line("");
  t.Line("#deviceReportException");
  t.Line("#设备详情上报");
  t.Line("#ph" + phone);
  t.Line("#" + Attribute(r, "scene.active"));
  t.Line("#ver" + VersionWithoutDots());
  t.Line("#" + Attribute(r, "device.model"));
  t.Line(screenshotLine);
  return t.s;
}

// There is no crash report behind this text, so the device model and the scene are read live from
// the engine instead of from report attributes.
std::string ZuvoBacktraceReporter::CustomMessageTelegramMessage(std::string_view message,
                                                                std::string_view screenshotLine,
                                                                std::string_view detail) {
  const std::string phone = PhoneMask::ReportPhone();
  Text t;
  t.Line("📋 *用户消息上报* (非异常)");
  t.Line(SinceLine());
  t.Line("");
  t.Line("***Classifier***");
  t.Line(kFence);
  // Line breaks in the message are kept here, since the closing fence has a line to itself.
  t.Line(FenceSafe("[CustomMessage] " + std::string(message)));
  t.Line(kFence);
  t.Line("***Attributes***");
  t.Line("platform: *" + Platform() + "*");
  t.Line("os.version: *" + OsDescription() + "*");
  t.Line("device.model: *" + EngineDeviceModel() + "*");
  t.Line("phone.number: *" + phone + "*");
  t.Line("version: *" + Version() + "*");
  t.Line("scene.active: *" + ActiveScene() + "*");
  t.Raw(LinkAndStuckFields_zandor_20260818());
  t.Line("currentWord: *" + CurrentWord() + "*");
  if (!Blank(detail)) {
    std::u16string wide = engine::ToUtf16(detail);
    // Text within the limit is kept byte for byte; it is replaced by a converted copy only when it
    // has to be cut.
    std::string kept(detail);
    if (wide.size() > DETAIL_MAX_20260818) {
      size_t cut = DETAIL_MAX_20260818;
      // As in Shorten_zandor_20260818, a character made of two units is dropped whole instead of
      // being split.
      if (wide[cut - 1] >= 0xD800 && wide[cut - 1] <= 0xDBFF) --cut;
      kept = engine::ToUtf8(std::u16string_view(wide).substr(0, cut)) + "…(截断)";
    }
    t.Line("detail:");
    t.Line(kFence);
    // Escaped after the cut, so the limit applies to the caller's text and not to the inserted
    // spaces.
    t.Line(FenceSafe(kept));
    t.Line(kFence);
  }
  OpList(t);
  t.Line("#customMessage");
  t.Line("#用户消息上报");
  t.Line("#ph" + phone);
  t.Line("#" + ActiveScene());
  t.Line("#ver" + VersionWithoutDots());
  t.Line(screenshotLine);
  return t.s;
}

// Builds the one-line digest. Head "H", identity "I", scene "Home", last link "a", version 1.2,
// with no device, phone, type tag or hang, gives "H I | Home>a | v1.2 | #ver12 #Home". The link
// and hang figures come from the snapshot, so the full text must be built first.
std::string ZuvoBacktraceReporter::SummaryLine_zandor_20260818(
    std::string_view head, std::string_view identity, std::string_view scene,
    std::string_view device, bool includePhone, std::string_view typeTag) {
  // Decided once, so the warning in the middle and the #hang tag at the end cannot disagree.
  const bool hang = IsHangSuspect_zandor_20260818();
  std::string s = std::string(head) + " " + std::string(identity);
  s += " | " + (Blank(scene) ? std::string("-") : std::string(scene)) + ">" +
       _snapLastLink_zandor_20260818;
  if (!Blank(device)) s += " | " + Shorten_zandor_20260818(device, SUMMARY_DEVICE_MAX_20260818);
  s += " | v" + Version();
  if (hang) {
    const double sec = _snapSecSinceLinkChange_zandor_20260818;
    // Rounded to whole seconds, 12.6 to 13. The question mark can appear because the hard shield
    // limit reports a hang even when no link change was recorded.
    std::string stopped = sec < 0 ? std::string("?") : std::to_string(std::lround(sec));
    s += " | ⚠️疑似卡死 遮罩" + std::to_string(_snapShield_zandor_20260818) + " 点击" +
         std::to_string(_snapClicks_zandor_20260818) + " 停" + stopped + "s";
  }
  if (includePhone) {
    const std::string phone = PhoneMask::ReportPhone();
    if (!Blank(phone)) s += " | 📱 " + phone;
    // This bar parts the facts from the tags and is written with or without a phone number, so the
    // tags begin the same way in every line.
    s += " |";
    if (!Blank(phone)) s += " #ph" + phone;
  } else {
    s += " |";
  }
  s += " #ver" + VersionWithoutDots();
  // A blank scene shows as a dash above but gets no tag, since a lone # would mean nothing.
  if (!Blank(scene)) s += " #" + std::string(scene);
  if (!Blank(typeTag)) s += " #" + std::string(typeTag);
  if (hang) s += " #hang";
  return s;
}

}  // namespace zuvo
