#pragma once
// Masking of phone numbers in texts that leave the device or reach a screen: error reports and
// their documents and file names, log excerpts, the memory watcher's snapshots, the log console.
// A number keeps its first three and last four digits ("13800138000" -> "138****8000").
//
// What counts as a phone number: a run of exactly 11 ASCII digits "1[3-9]…" (a mainland mobile
// number; "86" or "+86" in front is part of it), and every occurrence of the stored phone
// number ("手机号") when it has at least 5 characters, whatever its form. Longer or shorter digit
// runs (dates, ids, counts) are left alone.
//
// Reports name the user's own number in clear only while the parent agreed to it
// (HPrefs::ReportsShowPhoneNumber, set in the parents' area); other numbers are masked always.
// Server sync, login and the parents' area mask their log lines with MaskPhonesInText.
//
// Pure functions except ForReport/ReportPhone, which read the preference layer (main thread).
#include <string>
#include <string_view>

namespace zuvo {

class PhoneMask {
 public:
  PhoneMask() = delete;

  enum class Stored { Mask, KeepInClear };

  // First three + "****" + last four; shorter than 8 characters: "****"; blank: "".
  static std::u16string MaskPhone(std::u16string_view phone);
  static std::string MaskPhone(std::string_view phone);

  // Every mobile number of `text` masked, and every occurrence of `storedPhone` (trimmed, at
  // least 5 characters) masked too, or left in clear with Stored::KeepInClear.
  static std::u16string MaskPhonesInText(std::u16string_view text,
                                         std::u16string_view storedPhone = {},
                                         Stored stored = Stored::Mask);
  static std::string MaskPhonesInText(std::string_view text, std::string_view storedPhone = {},
                                      Stored stored = Stored::Mask);

  // What a report may carry: the stored phone in clear only with the parent's agreement.
  static std::string ForReport(std::string_view text);
  // The stored phone as reports show it ("" for a guest).
  static std::string ReportPhone();
  // True when `text` holds a mobile number (tests and audits).
  static bool HasMobileNumber(std::string_view text);
};

}  // namespace zuvo
