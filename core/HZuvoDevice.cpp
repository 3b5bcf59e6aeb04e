// HZuvo's device and platform queries: platform and build channel, brand, model, identifier and
// version, the screen's shape class, and the jump to the store page that suits the device.
#include <stdexcept>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/AllConst.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Address.h"
#include "engine/render/DeviceServices.h"

namespace zuvo {

namespace {
constexpr float kPadMaxRatio = 1.55f;
constexpr float kWidePhoneMinRatio = 1.95f;
constexpr std::u16string_view kUnknownBrand = u"UNKNOWN";

std::u16string Upper(std::string_view text) {
  std::string up(text);
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return engine::ToUtf16(up);
}

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// A device call that throws (a broken platform bridge) answers `fallback`.
template <class F>
std::string Ask(F&& call, std::string fallback) {
  try {
    return call(engine::DeviceServices::Current());
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[HZuvo] device query failed: ") + e.what());
  } catch (...) {
    engine::Log::Warning("[HZuvo] device query failed");
  }
  return fallback;
}

// Every part of a version: "2.3.10" -> 2, 3, 10.
std::vector<long long> VersionParts(std::u16string_view v) {
  std::vector<long long> parts;
  for (const auto& piece : HZuvoExtension::Zuvo_SplitByString(v, u".")) {
    long long n = 0;
    bool digits = !piece.empty();
    for (char16_t c : piece) {
      if (c < u'0' || c > u'9') {
        digits = false;
        break;
      }
      n = std::min<long long>(n * 10 + (c - u'0'), 1LL << 40);
    }
    parts.push_back(digits ? n : 0);
  }
  return parts;
}
}  // namespace

std::u16string HZuvo::WhichPlatform() {
  const std::string platform = Ask([](auto& d) { return d.Platform(); }, "");
  const std::string os = Ask([](auto& d) { return d.OperatingSystem(); }, "");
  if (platform == "IOS" || os.starts_with("iOS") || os.starts_with("Darwin") ||
      os.starts_with("macOS") || os.starts_with("Mac OS"))
    return std::u16string(AllConst::PLATFORM_IOS);
  if (os.find("Windows") != std::string::npos) return std::u16string(AllConst::PLATFORM_WINDOWS_PC);
  return std::u16string(AllConst::PLATFORM_ANDROID);
}

bool HZuvo::isIOS_or_DoAsIOS() {
  std::u16string p = WhichPlatform();
  return p != AllConst::PLATFORM_WINDOWS_PC && p == AllConst::PLATFORM_IOS;
}

bool HZuvo::isAndroid() {
  return WhichPlatform() == AllConst::PLATFORM_ANDROID;
}

std::u16string HZuvo::GetDeviceBrand_UpperCase() {
  std::string manufacturer = Ask([](auto& d) { return d.Manufacturer(); }, "");
  if (!manufacturer.empty()) return Upper(manufacturer);
  std::string brand = Ask([](auto& d) { return d.Brand(); }, "");
  if (!brand.empty()) return Upper(brand);
  return std::u16string(kUnknownBrand);
}

bool HZuvo::IsBrandHuawei() {
  return Contains(GetDeviceBrand_UpperCase(), u"HUAWEI");
}
bool HZuvo::IsBrandXiaomi() {
  std::u16string b = GetDeviceBrand_UpperCase();
  return Contains(b, u"XIAOMI") || Contains(b, u"REDMI");
}
bool HZuvo::IsBrandOppo() {
  std::u16string b = GetDeviceBrand_UpperCase();
  return Contains(b, u"OPPO") || Contains(b, u"REALME");
}
bool HZuvo::IsBrandVivo() {
  return Contains(GetDeviceBrand_UpperCase(), u"VIVO");
}

std::u16string HZuvo::GetDeviceModel_Equip_Types() {
  return Upper(Ask([](auto& d) { return d.Model(); }, "UNKNOWN"));
}

std::u16string HZuvo::GetDeviceUID_Equip_Num() {
  std::string id = Ask([](auto& d) { return d.DeviceId(); }, "n/a");
  return id == "n/a" ? u"NA" : engine::ToUtf16(id);
}

std::u16string HZuvo::GetLocalVersionOfZuvo() {
  return engine::ToUtf16(Ask([](auto& d) { return d.AppVersion(); }, ""));
}

int HZuvo::GetLocalVersionOfZuvo_INT() {
  std::u16string v = GetLocalVersionOfZuvo();
  std::erase(v, u'.');
  return HZuvoExtension::Zuvo_ToInt_Maybe_0(v);
}

int HZuvo::CompareVersionsByComponent(std::u16string_view a, std::u16string_view b) {
  std::vector<long long> pa = VersionParts(a), pb = VersionParts(b);
  for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    long long x = i < pa.size() ? pa[i] : 0;
    long long y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool HZuvo::IsPad() {
  return GetRatioOfWidthAndHeight() <= kPadMaxRatio;
}
bool HZuvo::IsNormalPhone() {
  float r = GetRatioOfWidthAndHeight();
  return r > kPadMaxRatio && r < kWidePhoneMinRatio;
}
bool HZuvo::IsWidePhone() {
  return GetRatioOfWidthAndHeight() >= kWidePhoneMinRatio;
}
bool HZuvo::IsNewiPadmini_Deprecated() {
  float r = GetRatioOfWidthAndHeight();
  return r > 1.4f && r <= kPadMaxRatio;
}

namespace {
// The maker's download page, or "" (logged) when no address is set.
std::string DownloadPage() {
  engine::Settings& settings = engine::Settings::Current();
  if (std::string page = settings.Get("store_download_page"); !page.empty()) return page;
  if (std::string site = engine::http::AddressSetting("server_address"); !site.empty())
    return site + engine::ToUtf8(AllConst::PGYER);
  engine::Log::Warning("[HZuvo] no download page set (store_download_page): nothing opens");
  return {};
}

void OpenDownloadPage() {
  std::string page = DownloadPage();
  if (page.empty()) return;
  if (!engine::DeviceServices::Current().OpenUrl(page))
    engine::Log::Warning("[HZuvo] the download page did not open");
}
}  // namespace

void HZuvo::JumpIntoAppStoreDifference() {
  if (!isIOS_or_DoAsIOS()) {
    AndroidMasket();
    return;
  }
  std::string link = engine::Settings::Current().Get("app_store_link");
  if (link.empty()) {
    engine::Log::Warning("[HZuvo] no App Store link set (app_store_link): nothing opens");
    return;
  }
  try {
    engine::DeviceServices::Current().OpenUrl(link);
  } catch (...) {
    RecordException(std::current_exception(), u"APP内跳转到各大应用商店出错");
  }
}

void HZuvo::AndroidMasket() {
  try {
    std::u16string_view market;
    if (IsBrandHuawei()) {
      market = AllConst::HUAWEI;
    } else if (IsBrandXiaomi()) {
      market = AllConst::XIAOMI;
    } else if (IsBrandOppo()) {
      market = AllConst::OPPO;
    } else if (IsBrandVivo()) {
      market = AllConst::VIVO;
    }
    if (market.empty()) {
      OpenDownloadPage();
      return;
    }
    if (!RateToOther(AllConst::M_PACKAGE_NAME, market))
      throw std::runtime_error("no market app " + engine::ToUtf8(market) + " handled the page");
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    IDebug::Debug::Log(u"phone_Type：" + GetDeviceModel_Equip_Types() +
                       u"；APP内跳转到各大应用商店出错：\n" +
                       engine::ToUtf16(ExceptionText::Message(error)));
    RecordException(error, u"APP内跳转到各大应用商店出错");
    try {
      OpenDownloadPage();
    } catch (...) {
      engine::Log::Warning("[HZuvo] the download page failed as well");
    }
  }
}

bool HZuvo::RateToOther(std::u16string_view appPkg, std::u16string_view marketPkg) {
  return engine::DeviceServices::Current().OpenMarketPage(engine::ToUtf8(appPkg),
                                                          engine::ToUtf8(marketPkg));
}

}  // namespace zuvo
