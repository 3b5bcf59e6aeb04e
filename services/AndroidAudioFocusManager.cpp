/*
 * Turns the start, focus and pause callbacks into audio focus requests and releases. Start sets
 * audioManager, which gates both RequestAudioFocus and AbandonAudioFocus, so after a failed start
 * the later callbacks do no more than log. hasAudioFocus follows the last request or release that
 * completed.
 */
#include "services/AndroidAudioFocusManager.h"

#include <exception>
#include <string>

#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "engine/render/DeviceServices.h"
#include "core/DashboardMono.h"

namespace zuvo {

void AndroidAudioFocusManager::Start() {
  try {
    // Called only for its possible exception: audioManager is set only once this has returned.
    engine::DeviceServices::Current();
    audioManager = true;
    RequestAudioFocus();
    IDebug::Debug::Log("[AndroidAudioFocus] 初始化完成");
  } catch (const std::exception& e) {
    IDebug::Debug::LogError(std::string("[AndroidAudioFocus] 初始化失败: ") + e.what());
  }
}

void AndroidAudioFocusManager::RequestAudioFocus() {
  if (!audioManager) return;
  try {
    hasAudioFocus = engine::DeviceServices::Current().RequestAudioFocus();
    IDebug::Debug::Log(std::string("[AndroidAudioFocus] 请求音频焦点结果: ") +
                       (hasAudioFocus ? "成功" : "失败"));
    if (hasAudioFocus) {
      // The coroutine is started on the dashboard, not on this component, and every granted
      // request starts another one.
      DashboardMono& dashboard = HZuvo::Me().Dashboard();
      dashboard.StartCoroutine(dashboard.CheckAndRestoreAudioFocus(u""),
                               "CheckAndRestoreAudioFocus");
    }
  } catch (const std::exception& e) {
    IDebug::Debug::LogError(std::string("[AndroidAudioFocus] 请求音频焦点失败: ") + e.what());
  }
}

void AndroidAudioFocusManager::AbandonAudioFocus() {
  if (!audioManager) return;
  try {
    engine::DeviceServices::Current().AbandonAudioFocus();
    // Comes after the device call, so an exception there keeps the old value.
    hasAudioFocus = false;
    IDebug::Debug::Log("[AndroidAudioFocus] 放弃音频焦点");
  } catch (const std::exception& e) {
    IDebug::Debug::LogError(std::string("[AndroidAudioFocus] 放弃音频焦点失败: ") + e.what());
  }
}

void AndroidAudioFocusManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    IDebug::Debug::Log("[AndroidAudioFocus] 应用失去焦点");
    return;
  }
  IDebug::Debug::Log("[AndroidAudioFocus] 应用获得焦点，重新请求音频焦点");
  RequestAudioFocus();
}

void AndroidAudioFocusManager::OnApplicationPause(bool paused) {
  if (paused) {
    IDebug::Debug::Log("[AndroidAudioFocus] 应用暂停");
    AbandonAudioFocus();
  } else {
    IDebug::Debug::Log("[AndroidAudioFocus] 应用恢复，重新请求音频焦点");
    RequestAudioFocus();
  }
}

}  // namespace zuvo
