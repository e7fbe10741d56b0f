#include "app/program_window.h"

namespace vexmira {

void ProgramWindow::Open() {
  if (!window_) window_ = windows_.Create(*this);
}

std::optional<std::intptr_t> ProgramWindow::Message(std::uint32_t message, std::uintptr_t wparam,
                                                    std::intptr_t lparam) {
  if (end_.requested()) return std::nullopt;
  for (const MessageHandler& handler : handlers_)
    if (const std::optional<std::intptr_t> answer = handler(message, wparam, lparam)) return answer;
  return std::nullopt;
}

void ProgramWindow::SettingChanged(const std::string& area) {
  if (end_.requested()) return;
  for (const SettingListener& listener : listeners_) listener(area);
}

}  // namespace vexmira
