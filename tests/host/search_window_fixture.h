#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_timers.h"
#include "platform/fake/fake_web_requests.h"
#include "platform/registry_text.h"
#include "search/search_window.h"
#include "support/english_texts.h"

namespace vexmira {

inline constexpr SearchControl kEngineBoxes[] = {SearchControl::Google,     SearchControl::Yahoo,
                                          SearchControl::Bing,       SearchControl::DuckDuckGo,
                                          SearchControl::Brave,      SearchControl::Dogpile};

// A search window and everything it reaches, speaking the language of `texts`.
struct SearchWindowRig {
  explicit SearchWindowRig(const Texts& texts = EnglishTexts())
      : services{store, registry, environment, processes, shell, clipboard, reports, texts,
                 policies} {}

  fake::FakeRegistry registry;
  SettingsStore store{registry, "vexmira"};
  fake::FakeProcessControl processes;
  fake::FakeShell shell;
  fake::FakeClipboard clipboard;
  fake::FakeReports reports;
  fake::FakeEnvironmentStrings environment;
  // What an organisation has set: nothing unless a test says so.
  ActivePolicies policies;
  SearchServices services;
  fake::FakeFormBackend forms;
  std::vector<WindowId> picture_clicks;
  fake::FakeClock clock;
  fake::FakeTimers timers{clock};
  // The web requests the window made, once it made them.
  fake::FakeWebRequests* web = nullptr;
  SuggestionServices suggestion_services{timers, reports, [this] {
    auto made = std::make_unique<fake::FakeWebRequests>();
    web = made.get();
    return made;
  }};
  SearchWindow window{forms, services, suggestion_services,
                      [this](WindowId owner) { picture_clicks.push_back(owner); }};

  void Store(const std::string& section, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) store.Save(section, key, value);
    registry.writes.clear();
  }
  FormOf<SearchControl>& form() { return window.form(); }
  fake::FakeFormWindow& shown() { return *forms.Find(form().id()); }
  // The suggestion list's window, once the window made it.
  fake::FakeFormWindow* list() { return forms.Find(window.suggestions().list().form().id()); }
  std::vector<int> Ticks() {
    std::vector<int> ticks;
    for (SearchControl box : kEngineBoxes) ticks.push_back(form().Value(box));
    return ticks;
  }
  // "name=value" for each settings write, in order.
  std::vector<std::string> Writes() {
    std::vector<std::string> writes;
    for (const fake::FakeRegistry::Write& write : registry.writes)
      writes.push_back(write.name + "=" + StringFromRegistryData(write.value.data));
    return writes;
  }
};

struct SearchWindowFixture : ::testing::Test, SearchWindowRig {};

}  // namespace vexmira
