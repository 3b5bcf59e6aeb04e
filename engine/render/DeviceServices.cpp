/*
 * Holds the one installed set of device services, making the desktop one on demand, and builds
 * store addresses and the version string that do not depend on which set is installed.
 */
#include "engine/render/DeviceServices.h"

#include <algorithm>
#include <cctype>

#include "engine/render/DesktopDeviceServices.h"

#ifndef ZUVO_APP_VERSION
#define ZUVO_APP_VERSION "0.0.0"
#endif

namespace engine {

namespace {
std::unique_ptr<DeviceServices>& Installed() {
  static std::unique_ptr<DeviceServices> services;
  return services;
}
}  // namespace

DeviceServices& DeviceServices::Current() {
  auto& s = Installed();
  if (!s) s = std::make_unique<DesktopDeviceServices>();
  return *s;
}

// Destroys the previous services, so a reference obtained earlier from Current() must not be used
// after this.
void DeviceServices::Install(std::unique_ptr<DeviceServices> services) {
  Installed() = std::move(services);
}

std::string DeviceServices::StoreAddress(std::string_view brand, std::string_view packageName) {
  std::string b(brand);
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(b.begin(), b.end(), b.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  struct Market {
    const char* brand;
    const char* prefix;
  };
  static constexpr Market kMarkets[] = {
      {"vivo", "vivomarket://details?id="},
      {"oppo", "oppomarket://details?packagename="},
      {"oneplus", "oppomarket://details?packagename="},
      {"huawei", "appmarket://details?id="},
      {"honor", "honormarket://details?id="},
      {"xiaomi", "mimarket://details?id="},
      {"redmi", "mimarket://details?id="},
      {"meizu", "mstore://details?package_name="},
      {"samsung", "samsungapps://ProductDetail/"},
  };
  // The whole name must match: "Vivo" becomes "vivo" and is found, while "vivo x" gets the default
  // address.
  for (const Market& m : kMarkets)
    if (b == m.brand) return m.prefix + std::string(packageName);
  return "market://details?id=" + std::string(packageName);
}

std::string DeviceServices::BuildVersion() {
  return ZUVO_APP_VERSION;
}

}  // namespace engine
