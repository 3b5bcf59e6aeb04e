#include "sync/SyncHooks.h"

#include "core/FacadeHooks.h"
#include "engine/core/Task.h"
#include "sync/ServerInteraction.h"
#include "sync/ServerOutbox.h"

namespace zuvo {

void InstallSyncHooks() {
  FacadeHooks& hooks = FacadeHooks::Current();
  hooks.UploadWaiting = [](std::u16string_view action, std::u16string_view phone) {
    return ServerOutbox::Waiting(action, phone).has_value();
  };
  hooks.KeepAccountOverLogout = [](std::u16string_view phone) {
    ServerInteraction::KeepAccountOverLogout(phone);
  };
  hooks.ChangeSkipWordsAndFocusWords = [](std::u16string_view focusWords,
                                          std::u16string_view skipWords) {
    ServerInteraction().OnChangeSkipWordsAndFocusWords(focusWords, skipWords);
  };
  // The ask runs after this call returns, so the request object lives in the task's own frame.
  hooks.AskIsDebugPhone = []() -> engine::Task {
    ServerInteraction interaction;
    co_await interaction.IsDebugPhone();
  };
}

}  // namespace zuvo
