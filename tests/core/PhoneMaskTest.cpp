/*
 * Checks how phone numbers are hidden, first a single number, then numbers found inside longer
 * text, then the text and number meant for reports. The report functions read the stored phone and
 * the agreement from the preferences, so the last test changes those between calls and expects the
 * output to follow.
 */
#include "core/PhoneMask.h"

#include <string>

#include "tests/core/FacadeFixture.h"

using zuvo::PhoneMask;

namespace {

class PhoneMaskTest : public zuvotest::FacadeTest {};

TEST_F(PhoneMaskTest, OneNumber) {
  EXPECT_EQ(PhoneMask::MaskPhone(u"13800138000"), u"138****8000");
  EXPECT_EQ(PhoneMask::MaskPhone(" 13800138000 "), "138****8000");
  // Seven characters are just the three leading and four trailing ones that would stay visible, so
  // the whole value is replaced.
  EXPECT_EQ(PhoneMask::MaskPhone("1234567"), "****");
  EXPECT_EQ(PhoneMask::MaskPhone("  "), "");
}

TEST_F(PhoneMaskTest, NumbersInsideTexts) {
  struct Row {
    const char* name;
    const char* text;
    const char* masked;
  };
  // A match is a run of exactly 11 digits, with 86 allowed in front. Letters may touch it but
  // further digits may not, and a second digit of 0 or 2 is refused.
  const Row rows[] = {
      {"a mobile number", "登录 13912345678 成功", "登录 139****5678 成功"},
      {"two of them, touching words", "a13912345678b,15000000001", "a139****5678b,150****0001"},
      {"with the country code", "+8613912345678", "+86139****5678"},
      {"twelve digits are no phone", "139123456789", "139123456789"},
      {"ten digits are no phone", "1391234567", "1391234567"},
      {"not a mobile prefix", "10012345678 12012345678", "10012345678 12012345678"},
      {"dates and counts", "20260307 3 1000", "20260307 3 1000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PhoneMask::MaskPhonesInText(std::string(row.text)), row.masked);
    // Masked text must not match again, so masking it a second time finds no number.
    EXPECT_EQ(PhoneMask::HasMobileNumber(row.masked), false);
  }
  EXPECT_EQ(
      PhoneMask::MaskPhonesInText(std::string("id test-user-42, 13912345678"), "test-user-42"),
      "id tes****r-42, 139****5678")
      << "the stored phone in any form";
  EXPECT_EQ(PhoneMask::MaskPhonesInText(std::string("我 13800138000 他 13912345678"), "13800138000",
                                        PhoneMask::Stored::KeepInClear),
            "我 13800138000 他 139****5678");
  EXPECT_EQ(PhoneMask::MaskPhonesInText(std::string("a 1234 b"), "1234"), "a 1234 b")
      << "a stored value too short to mask everything it matches";
}

TEST_F(PhoneMaskTest, ReportsShowTheOwnNumberOnlyWithTheParentsAgreement) {
  SetPref(u"手机号", u"13800138000");
  const std::string text = "我 13800138000 他 13912345678";
  EXPECT_EQ(PhoneMask::ForReport(text), "我 138****8000 他 139****5678");
  EXPECT_EQ(PhoneMask::ReportPhone(), "138****8000");
  zuvo::HPrefs::Me().SetReportsShowPhoneNumber(true);
  EXPECT_TRUE(zuvo::HPrefs::Me().ReportsShowPhoneNumber());
  EXPECT_EQ(PhoneMask::ForReport(text), "我 13800138000 他 139****5678");
  EXPECT_EQ(PhoneMask::ReportPhone(), "13800138000");
  // The agreement is tied to the number it was given for, so replacing the stored phone ends it
  // without any call to withdraw it.
  SetPref(u"手机号", u"13700000000");
  EXPECT_FALSE(zuvo::HPrefs::Me().ReportsShowPhoneNumber()) << "it was given for another number";
  zuvo::HPrefs::Me().SetReportsShowPhoneNumber(false);
  EXPECT_EQ(Pref(u"报告显示手机号"), u"");
  SetPref(u"手机号", u"");
  EXPECT_EQ(PhoneMask::ReportPhone(), "");
  zuvo::HPrefs::Me().SetReportsShowPhoneNumber(true);
  EXPECT_FALSE(zuvo::HPrefs::Me().ReportsShowPhoneNumber()) << "a guest cannot agree";
}

}  // namespace
