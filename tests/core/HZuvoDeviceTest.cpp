// Device and platform queries over the device services, and the store jump by brand.
#include <stdexcept>

#include "core/HZuvo.h"
#include "engine/core/Settings.h"
#include "tests/services/DeviceFixture.h"

using namespace zuvo;

namespace {

// A device whose market jump fails (false, or a throw from a broken bridge) and whose brand
// query can throw.
class BrokenMarketDevice : public engine::DesktopDeviceServices {
 public:
  // The two flags are off by default. A market jump then fails by returning false, and the brand
  // query answers as usual.
  bool throwOnMarket = false;
  bool throwOnBrand = false;
  bool OpenMarketPage(std::string_view app, std::string_view market) override {
    // The base is called first so that the attempt is recorded even when this method throws; the
    // tests count these calls.
    DesktopDeviceServices::OpenMarketPage(app, market);
    if (throwOnMarket) throw std::runtime_error("ActivityNotFoundException");
    return false;
  }
  std::string Manufacturer() const override {
    if (throwOnBrand) throw std::runtime_error("no android.os.Build");
    return DesktopDeviceServices::Manufacturer();
  }
};

// Fixture for device and platform queries. A test describes a device through Pose or SetInfo,
// makes the facade call, then reads what the device recorded as opened and what was logged.
// InstallBroken exchanges the device for one whose services fail.
class HZuvoDeviceTest : public zuvotest::DeviceTest {
 protected:
  void TearDown() override {
    // The settings are shared by the whole process, so an address set in one test would otherwise
    // reach the next and open a page there.
    engine::Settings::Current().Clear();
    DeviceTest::TearDown();
  }
  // Describes an Android device, because the brand decides about the store only there. The other
  // tests fill in the record themselves.
  void Pose(std::string manufacturer, std::string brand, std::string model = "m1") {
    engine::DesktopDeviceServices::Info info;
    info.platform = "ANDROID";
    info.manufacturer = std::move(manufacturer);
    info.brand = std::move(brand);
    info.model = std::move(model);
    info.operatingSystem = "Android OS 13 / API-33";
    device->SetInfo(info);
  }
  BrokenMarketDevice* InstallBroken() {
    auto owned = std::make_unique<BrokenMarketDevice>();
    // The raw pointer is taken before ownership moves into Install, which empties the unique_ptr.
    // It stays usable as long as this device remains installed.
    BrokenMarketDevice* broken = owned.get();
    engine::DeviceServices::Install(std::move(owned));
    // Points the fixture at the new device, so Pose and the call checks reach the one that the
    // facade now asks.
    device = broken;
    return broken;
  }
};

TEST_F(HZuvoDeviceTest, BrandTestsAndTheirMarkets) {
  engine::Settings::Current().Set("store_download_page", "https://maker.example/downloadurl");
  struct Row {
    const char* manufacturer;
    const char* brand;
    const char16_t* upper;
    const char* market;  // "" for the download page
  };
  // The manufacturer decides, and the brand is read when the manufacturer is empty; with both
  // empty the answer is UNKNOWN. Letter case is levelled first, so mixed spellings give the same
  // market.
  const Row rows[] = {
      {"HUAWEI", "", u"HUAWEI", "com.huawei.appmarket"},
      {"Xiaomi", "Redmi", u"XIAOMI", "com.xiaomi.market"},
      {"", "Redmi", u"REDMI", "com.xiaomi.market"},  // no manufacturer: the brand
      {"realme", "", u"REALME", "com.oppo.market"},
      {"OPPO", "", u"OPPO", "com.oppo.market"},
      {"vivo", "", u"VIVO", "com.bbk.appstore"},
      {"HONOR", "HONOR", u"HONOR", ""},  // no brand test holds
      {"", "", u"UNKNOWN", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.manufacturer + std::string("/") + row.brand);
    Pose(row.manufacturer, row.brand);
    // Drops the calls of the row before, so the zero counts below speak for this row alone.
    device->ClearCalls();
    EXPECT_EQ(Facade().GetDeviceBrand_UpperCase(), row.upper);
    Facade().JumpIntoAppStoreDifference();
    // An empty market string means that no brand test matched. Exactly one of the two ways may
    // then be used: the market page or the download page.
    if (*row.market) {
      EXPECT_EQ(device->LastDetail("OpenMarketPage"),
                std::string("market://details?id=com.Dakri.TV5521 in ") + row.market);
      EXPECT_EQ(device->CountOf("OpenUrl"), 0);
    } else {
      EXPECT_EQ(device->CountOf("OpenMarketPage"), 0);
      EXPECT_EQ(device->LastDetail("OpenUrl"), "https://maker.example/downloadurl");
    }
  }
}

TEST_F(HZuvoDeviceTest, AFailingMarketJumpIsLoggedRecordedAndEndsOnTheDownloadPage) {
  // No download page is set here, only the server address. The page opened at the end is that
  // address with /downloadurl added.
  engine::Settings::Current().Set("server_address", "https://maker.example");
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "throws" : "answers false");
    BrokenMarketDevice* broken = InstallBroken();
    broken->throwOnMarket = throws;
    // Comes after the installation, because the description belongs to the device and the new one
    // starts without it.
    Pose("Xiaomi", "", "mi 13");
    // Both rounds log the same text, so a message left from the first would let the second pass
    // unearned.
    messages.clear();
    Facade().JumpIntoAppStoreDifference();
    EXPECT_EQ(broken->CountOf("OpenMarketPage"), 1);
    EXPECT_TRUE(Logged("phone_Type：MI 13；APP内跳转到各大应用商店出错：\n"));
    // The failure is also written to the preferences, where it can be read after the log is gone.
    EXPECT_NE(Pref(u"报错手动记录").find(u"APP内跳转到各大应用商店出错"), std::u16string::npos);
    EXPECT_EQ(broken->LastDetail("OpenUrl"), "https://maker.example/downloadurl");
  }
}

TEST_F(HZuvoDeviceTest, WithoutAddressesNothingOpens) {
  // This brand has no market of its own, so the call goes for the download page, and with no
  // address set it logs and opens nothing.
  Pose("HONOR", "");
  Facade().JumpIntoAppStoreDifference();
  EXPECT_EQ(device->CountOf("OpenUrl"), 0);
  EXPECT_TRUE(Logged("no download page set"));
  engine::DesktopDeviceServices::Info ios;
  ios.platform = "IOS";
  device->SetInfo(ios);
  Facade().JumpIntoAppStoreDifference();
  EXPECT_TRUE(Logged("no App Store link set"));
  engine::Settings::Current().Set("app_store_link", "https://apps.example/zuvo");
  // On iOS the link comes from a setting of its own and is opened as a plain address, without any
  // brand test.
  Facade().JumpIntoAppStoreDifference();
  EXPECT_EQ(device->LastDetail("OpenUrl"), "https://apps.example/zuvo");
}

TEST_F(HZuvoDeviceTest, ABrokenBrandQueryReadsUnknown) {
  BrokenMarketDevice* broken = InstallBroken();
  broken->throwOnBrand = true;
  // The exception stays inside the query: the caller gets UNKNOWN, and the brand test after it
  // answers false.
  EXPECT_EQ(Facade().GetDeviceBrand_UpperCase(), u"UNKNOWN");
  EXPECT_FALSE(Facade().IsBrandHuawei());
}

TEST_F(HZuvoDeviceTest, PlatformsByWhatTheDeviceReports) {
  struct Row {
    const char* platform;
    const char* os;
    const char16_t* name;
    bool ios, android;
  };
  // A desktop is sorted by its system text: Linux is treated as Android and macOS as iOS, so the
  // flows of both can run there. Windows is neither, and both of its flags are false.
  const Row rows[] = {
      {"ANDROID", "Android OS 13 / API-33", u"ANDROID", false, true},
      {"DESKTOP", "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))", u"ANDROID", false, true},
      {"DESKTOP", "Windows 10", u"WINDOWS_PC", false, false},
      {"DESKTOP", "macOS 14.2", u"IOS", true, false},
      {"IOS", "iOS 17", u"IOS", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.os);
    engine::DesktopDeviceServices::Info info;
    info.platform = row.platform;
    info.operatingSystem = row.os;
    device->SetInfo(info);
    EXPECT_EQ(Facade().WhichPlatform(), row.name);
    EXPECT_EQ(Facade().isIOS_or_DoAsIOS(), row.ios);
    EXPECT_EQ(Facade().isAndroid(), row.android);
  }
  EXPECT_FALSE(HZuvo::IsHWPackage());
  EXPECT_FALSE(HZuvo::IsDizaDo());
  EXPECT_FALSE(HZuvo::isOpenHarmony_zandor_20260512());
}

TEST_F(HZuvoDeviceTest, ModelIdentifierAndVersion) {
  engine::DesktopDeviceServices::Info info;
  info.model = "Pixel 7a";
  // The identifier loses its slash and comes back as NA, while a1b2 further down passes unchanged.
  info.deviceId = "n/a";
  info.appVersion = "2.6.3";
  device->SetInfo(info);
  EXPECT_EQ(Facade().GetDeviceModel_Equip_Types(), u"PIXEL 7A");
  EXPECT_EQ(Facade().GetDeviceUID_Equip_Num(), u"NA");
  EXPECT_EQ(Facade().GetLocalVersionOfZuvo(), u"2.6.3");
  // The dots are removed and the rest is read as one number: 2.6.3 becomes 263.
  EXPECT_EQ(Facade().GetLocalVersionOfZuvo_INT(), 263);
  struct Row {
    const char* version;
    int asInt;
  };
  // The size of this number depends on the digits in each part: 2.10.0 gives 2100, but 2.9.9 would
  // give 299 and 3.0.0 only 300. Text that is no number gives 0, and a doubled dot does no harm.
  const Row rows[] = {{"2.10.0", 2100}, {"2026.12.26", 20261226}, {"x.y", 0}, {"2..6", 26}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.version);
    info.appVersion = row.version;
    device->SetInfo(info);
    EXPECT_EQ(Facade().GetLocalVersionOfZuvo_INT(), row.asInt);
  }
  info.deviceId = "a1b2";
  device->SetInfo(info);
  EXPECT_EQ(Facade().GetDeviceUID_Equip_Num(), u"a1b2");
}

TEST_F(HZuvoDeviceTest, VersionsComparedByComponent) {
  struct Row {
    const char16_t* a;
    const char16_t* b;
    int want;
  };
  // Parts are compared as numbers from the left: 3 against 4 decides the first row before 10 is
  // looked at. An absent part counts as 0, so 2.4 equals 2.4.0, and so does a part that is no
  // number.
  const Row rows[] = {
      {u"2.3.10", u"2.4.0", -1},  // the dot-free integers say 2310 > 240
      {u"2.4.0", u"2.4", 0},     {u"2.10.0", u"2.9.9", 1}, {u"2026.12.26", u"2026.12.26", 0},
      {u"2.x.1", u"2.0.1", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.a) + " vs " + engine::ToUtf8(row.b));
    EXPECT_EQ(HZuvo::CompareVersionsByComponent(row.a, row.b), row.want);
    // Swapping the arguments must turn the sign round, and equal versions must stay 0.
    EXPECT_EQ(HZuvo::CompareVersionsByComponent(row.b, row.a), -row.want);
  }
}

}  // namespace
