// ZuvoBacktraceReporter's details document, its file name and the screenshot. Documents live in
// the reporter's own folder; a screenshot exists only in memory until the image relay has it.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <nlohmann/json.hpp>

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "core/PhoneMask.h"
#include "util/TextTrim.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/core/Settings.h"
#include "engine/net/Address.h"
#include "engine/core/Utf.h"
#include "engine/render/Display.h"

namespace zuvo {

namespace {
using Debug = IDebug::Debug;

// These three limits apply to ordinary reports; device reports write the lists and the log buffer
// in full.
constexpr size_t kOpListEntries = 30;
constexpr size_t kExceptionEntries = 10;
constexpr size_t kDocumentLogLines = 15;
constexpr int kScreenshotDivisor = 3;
constexpr int kScreenshotQuality = 60;

bool Blank(std::string_view t) {
  return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The underscore is left out on purpose of the format: in document names it separates the parts,
// so no cleaned part can contain one.
bool IsAsciiWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// The front is trimmed only on request, because a text that was cut at its end already has a clean
// start.
std::string TrimHyphens(std::string s, bool front) {
  while (!s.empty() && s.back() == '-') s.pop_back();
  if (front) {
    size_t a = s.find_first_not_of('-');
    s = a == std::string::npos ? std::string() : s.substr(a);
  }
  return s;
}

bool Whitelisted(std::u16string_view key) {
  const auto& list = ZuvoBacktraceReporter::PREFS_WHITELIST_20260818;
  return std::find(list.begin(), list.end(), key) != list.end();
}

// The result points into the caller's text, which must outlive it. Only space, tab, carriage
// return and line feed count as white.
std::u16string_view TrimView(std::u16string_view s) {
  auto white = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  size_t a = 0, b = s.size();
  while (a < b && white(s[a])) ++a;
  while (b > a && white(s[b - 1])) --b;
  return s.substr(a, b - a);
}

ZuvoBacktraceReporter::PrefsMap::iterator FindKey(ZuvoBacktraceReporter::PrefsMap& prefs,
                                                  std::u16string_view key) {
  return std::find_if(prefs.begin(), prefs.end(),
                      [key](const auto& kv) { return kv.first == key; });
}
}  // namespace

// ---- names ----

std::string ZuvoBacktraceReporter::Ascii_zandor_20260818(std::string_view text, size_t maximum) {
  // Keeps ASCII letters, digits and hyphens and turns each run of anything else into one hyphen.
  // "Xiaomi 14 (Pro)" becomes "Xiaomi-14-Pro"; with a maximum of 10 it is cut to "Xiaomi-14-" and
  // trimmed to "Xiaomi-14". A text without a usable character gives "unknown", whatever the
  // maximum.
  if (Blank(text)) return "unknown";
  std::string out;
  for (char c : text) {
    if (IsAsciiWordChar(c)) {
      out += c;
    } else if (!out.empty() && out.back() != '-') {
      // Every byte of a multi-byte character lands here; the check keeps one hyphen per run.
      out += '-';
    }
  }
  out = TrimHyphens(out, true);
  if (out.empty()) return "unknown";
  // A cut can end right on a hyphen, so the end is trimmed once more.
  if (out.size() > maximum) out = TrimHyphens(out.substr(0, maximum), false);
  return out.empty() ? std::string("unknown") : out;
}

std::filesystem::path ZuvoBacktraceReporter::BuildReportFilePath_zandor_20260818(
    std::string_view kind, std::string_view deviceModel) const {
  const std::filesystem::path folder = ReportFolder();
  // Without a report folder there is no path; WriteDocument takes the empty path as "no document".
  if (folder.empty()) return {};
  const bool guest = HZuvoExtension::Zuvo_IsNull(HPrefs::Me().UserPhoneNumber());
  const std::string owner = Ascii_zandor_20260818(guest ? "guest" : PhoneMask::ReportPhone(), 13);
  const std::string time = engine::ToUtf8(LocalClock::NowText(u"MMdd-HHmmss"));
  const std::string prefix = owner + "_details_" + Ascii_zandor_20260818(kind, 24);
  // What is left for the device part with its underscore. For "guest_details_crash" (19) and an
  // 11-character time it is 30, so the base has at most 19 + 30 + 1 + 11 = 61 characters, and 65
  // with ".txt".
  const int budget = 60 - static_cast<int>(prefix.size()) - static_cast<int>(time.size());
  std::string device;
  // With too little room the device is dropped. The check also keeps a negative budget from
  // turning into a huge size_t.
  if (budget > 4)
    device = "_" + Ascii_zandor_20260818(deviceModel, static_cast<size_t>(budget - 1));
  std::string base = prefix + device + "_" + time;
  // Still needed because "unknown" ignores the maximum: a prefix of 44 leaves a budget of 5, but
  // "_unknown" takes 8, so the base has 64 characters and is cut to 61.
  if (base.size() + 4 > kDocumentNameMax) base.resize(TG_FILENAME_BUDGET_20260818);
  // Two reports of one kind in one second: the later gets its own name.
  auto taken = [&](const std::string& name) {
    std::error_code ec;
    // Queued names count as taken even when their file is not on disk, since the outbox finds a
    // document by its name.
    return std::filesystem::exists(folder / name, ec) || outbox_.IsQueuedDocument(name);
  };
  std::string name = base + ".txt";
  for (int n = 2; taken(name) && n < 1000; ++n) {
    const std::string suffix = "-" + std::to_string(n);
    // Each suffix is put on the original base, so suffixes do not pile up. A base of 61 characters
    // is cut to 59 for "-2" and comes back to 61.
    std::string cut = base;
    if (cut.size() + suffix.size() > TG_FILENAME_BUDGET_20260818)
      cut.resize(TG_FILENAME_BUDGET_20260818 - suffix.size());
    name = cut + suffix + ".txt";
  }
  return folder / name;
}

// ---- the document ----

ZuvoBacktraceReporter::PrefsMap ZuvoBacktraceReporter::CollectPrefsAsDict(bool deviceReport) {
  HPrefs& prefs = HPrefs::Me();
  // A device report names every stored value only with the parent's agreement.
  const bool everyKey = deviceReport && prefs.ReportsShowPhoneNumber();
  PrefsMap out;
  // The table drives the loop, so a whitelisted key that has no row in it is not collected.
  for (const auto& row : AllConst::PrefsDefaultValue_2D) {
    if (!everyKey && !Whitelisted(row[0])) continue;
    out.emplace_back(std::u16string(row[0]), prefs.GetPrefsByKey(row[0]));
  }
  return out;
}

void ZuvoBacktraceReporter::AppendSlicedSection_zandor_20260818(
    std::string& builder, PrefsMap& prefs, std::u16string_view key, std::string_view title,
    std::u16string_view separator, int count) {
  auto it = FindKey(prefs, key);
  if (it == prefs.end()) return;
  // The value is moved out and its entry erased before the null check, so an empty list neither
  // gets a title here nor shows up later among the plain prefs.
  std::u16string value = std::move(it->second);
  prefs.erase(it);
  if (HZuvoExtension::Zuvo_IsNull(value)) return;
  auto pieces = HZuvoExtension::Zuvo_SplitByString(value, separator, true);
  builder += '\n';
  builder.append(title);
  builder += '\n';
  // Takes pieces from the front, where the section titles place the newest entries. "a <- b <- c"
  // with a count of 2 writes a and b, one per line.
  for (int i = 0; i < count && i < static_cast<int>(pieces.size()); ++i) {
    builder += engine::ToUtf8(TrimView(pieces[i]));
    builder += '\n';
  }
}

std::string ZuvoBacktraceReporter::BuildDocumentText_zandor_20260818(std::string_view reportText,
                                                                     PrefsMap& prefs,
                                                                     bool deviceReport) {
  std::string s(reportText);
  s += "\n\n==================== 附加现场（原 JSON 附件的内容）====================\n";
  // Both list sections must come before the prefs loop below: they take their keys out of the map,
  // and otherwise the lists would appear a second time there, uncut.
  AppendSlicedSection_zandor_20260818(s, prefs, u"本地OpList", "【本地 opList（因果链，新→旧）】",
                                      u" <- ", deviceReport ? INT_MAX : kOpListEntries);
  AppendSlicedSection_zandor_20260818(s, prefs, u"报错手动记录", "【前序异常（新→旧）】", u"\n",
                                      deviceReport ? INT_MAX : kExceptionEntries);
  s += "\n【prefs（白名单）】\n";
  for (const auto& [key, value] : prefs)
    s += engine::ToUtf8(key) + ": " + engine::ToUtf8(value) + "\n";
  s += "\n【最近 Debug.Log】\n";
  // The copy is taken under the buffer's lock; the lines are written after it is released.
  std::vector<std::string> lines = LogBufferLines();
  size_t from =
      !deviceReport && lines.size() > kDocumentLogLines ? lines.size() - kDocumentLogLines : 0;
  // For an ordinary report with 50 buffered lines, from is 35 and the last 15 are written. The
  // size is compared before subtracting, because a shorter buffer would wrap around below zero.
  for (size_t i = from; i < lines.size(); ++i) s += lines[i] + "\n";
  return s;
}

std::string ZuvoBacktraceReporter::AddExtraFieldsToJson(std::string_view json, PrefsMap prefs,
                                                        bool deviceReport) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::string(json);
  for (const char* member : {"annotations", "threads", "sourceCode", "classifiers"})
    doc.erase(member);
  auto sliced = [&](std::u16string_view key, std::u16string_view separator, size_t limit) {
    std::optional<nlohmann::ordered_json> list;
    auto it = FindKey(prefs, key);
    if (it == prefs.end()) return list;
    if (!HZuvoExtension::Zuvo_IsNull(it->second)) {
      list = nlohmann::ordered_json::array();
      auto pieces = HZuvoExtension::Zuvo_SplitByString(it->second, separator, true);
      for (size_t i = 0; i < pieces.size() && (deviceReport || i < limit); ++i)
        list->push_back(engine::ToUtf8(pieces[i]));
    }
    prefs.erase(it);
    return list;
  };
  auto opList = sliced(u"本地OpList", u" <- ", kOpListEntries);
  auto records = sliced(u"报错手动记录", u"\n", kExceptionEntries);
  nlohmann::ordered_json prefsObject = nlohmann::ordered_json::object();
  for (const auto& [key, value] : prefs) prefsObject[engine::ToUtf8(key)] = engine::ToUtf8(value);
  doc["prefs"] = prefsObject;
  std::vector<std::string> lines = LogBufferLines();
  size_t from =
      !deviceReport && lines.size() > kDocumentLogLines ? lines.size() - kDocumentLogLines : 0;
  nlohmann::ordered_json logFile = nlohmann::ordered_json::array();
  for (size_t i = from; i < lines.size(); ++i) logFile.push_back(lines[i]);
  doc["logFile"] = logFile;
  if (opList) doc["本地OpList"] = *opList;
  if (records) doc["报错手动记录"] = *records;
  return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Runs the whole document road: name, prefs, text, clean-up, file. Each way it can fail ends in an
// empty string, and the report then goes out without a document.
std::string ZuvoBacktraceReporter::WriteDocument(std::string_view kind, std::string_view device,
                                                 std::string_view text, bool deviceReport) {
  // Checked first, so no file is left on disk that no relay could take.
  if (!engine::http::HasAddress("report_document_url")) return {};
  try {
    const std::filesystem::path path = BuildReportFilePath_zandor_20260818(kind, device);
    if (path.empty()) return {};
    PrefsMap prefs = CollectPrefsAsDict(deviceReport);
    // Secrets and phone numbers are taken out of the finished document, not of the report text
    // alone, because the prefs and log lines added while building it can hold them too. A section
    // added after this point would miss both steps.
    const std::string document = PhoneMask::ForReport(HZuvoExtension::Zuvo_WithoutSecrets(
        BuildDocumentText_zandor_20260818(text, prefs, deviceReport)));
    std::string error;
    // On failure the empty path is returned, so the report does not refer to a document that was
    // not written.
    if (!ReportOutbox::WriteFileAtomically(path, document, &error)) {
      Debug::LogWarning("[ZuvoBacktraceReporter] details document not written (" + error +
                        "): the report goes as text only");
      return {};
    }
    return path.string();
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[ZuvoBacktraceReporter] details document failed: ") + e.what());
  } catch (...) {
    Debug::LogWarning("[ZuvoBacktraceReporter] details document failed");
  }
  return {};
}

// ---- the screenshot ----

bool ZuvoBacktraceReporter::ScreenshotsAllowed() {
  HPrefs& prefs = HPrefs::Me();
  // All three must hold: the parent's agreement, a stored phone number, which becomes part of the
  // picture's name, and an upload address.
  return prefs.ReportsShowPhoneNumber() && !HZuvoExtension::Zuvo_IsNull(prefs.UserPhoneNumber()) &&
         engine::http::HasAddress("image_upload_url");
}

std::string ZuvoBacktraceReporter::ScreenshotName(std::string_view part,
                                                  std::string_view deviceName) {
  // The random id makes the public address of a picture unguessable.
  return "login/" + engine::ToUtf8(TextTrim::Both(HPrefs::Me().UserPhoneNumber())) + "." +
         std::string(deviceName) + "." + std::string(part) + "." +
         engine::ToUtf8(LocalClock::NowText(u"yyyy.MM.dd.HH.mm.ss")) + "." +
         ReportOutbox::NewId().substr(0, 16) + ".jpg";
}

std::string ZuvoBacktraceReporter::ScreenshotLine(std::string_view screenshotName) {
  // Base and name are joined without a separator, so the setting must bring its own final slash.
  // The line depends on the name alone, not on whether the upload has succeeded.
  const std::string base = engine::Settings::Current().Get("screenshot_view_base");
  if (screenshotName.empty() || base.empty()) return {};
  return "📸 [screenshot](" + base + std::string(screenshotName) + ")";
}

// The name is taken by value because this task goes on after its caller has returned. The caller
// chooses it beforehand, so the same name can be used for ScreenshotLine.
engine::Task ZuvoBacktraceReporter::CaptureAndAttachScreenshot(std::string screenshotName) {
  // Waits until the frame is drawn, so that the capture sees a complete picture.
  co_await engine::EndOfFrame();
  std::string jpeg;
  try {
    // A filled hook replaces the display. With neither of them the bytes stay empty and the check
    // below logs the one warning.
    if (seams().CaptureJpeg) {
      jpeg = seams().CaptureJpeg();
    } else if (engine::Display* display = engine::Display::Current()) {
      jpeg = display->CaptureJpeg(kScreenshotDivisor, kScreenshotQuality);
    }
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[ZuvoBacktraceReporter] screenshot failed: ") + e.what());
    co_return;
  } catch (...) {
    Debug::LogWarning("[ZuvoBacktraceReporter] screenshot failed");
    co_return;
  }
  if (jpeg.empty()) {
    Debug::LogWarning("[ZuvoBacktraceReporter] screenshot failed: no picture");
    co_return;
  }
  // The upload is a task of its own on this component, so this one ends without waiting for it,
  // and the log line below reports the hand-over, not a finished upload. The picture's bytes are
  // moved and must not be used afterwards; the name is still needed for the log, where its phone
  // number is masked.
  StartCoroutine(HZuvoExtension::Zuvo_UploadImageToR2(this, std::move(jpeg), screenshotName),
                 "ZuvoBacktraceReporter.Screenshot");
  Debug::Log(
      "📸 截图已交给 R2: " +
      PhoneMask::MaskPhonesInText(screenshotName, engine::ToUtf8(HPrefs::Me().UserPhoneNumber())));
}

}  // namespace zuvo
