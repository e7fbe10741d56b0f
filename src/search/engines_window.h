#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment_strings.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/form_backend.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/shell.h"
#include "search/engine_edit_window.h"
#include "search/engine_import.h"
#include "search/engine_policies.h"
#include "search/engines_window_layout.h"
#include "search/user_engine.h"
#include "settings/settings_store.h"
#include "texts/texts.h"

namespace vexmira {

struct EnginesServices {
  SettingsStore& settings;
  Registry& registry;
  EnvironmentStrings& environment;
  Shell& shell;
  MessageBoxes& message_boxes;
  Questions& questions;
  FileDialogs& file_dialogs;
  Files& files;
  Reports& reports;
  // The texts of the windows, in the user's language.
  const Texts& texts;
  // Read again by the program when they change; PoliciesChanged() follows.
  const ActivePolicies& policies = NoActivePolicies();
};

// What Try searches for.
inline constexpr char kTryPhrase[] = "vexmira test search";
// How many rejected lines an import's message names before it only counts the rest.
inline constexpr std::size_t kRejectedLinesShown = 20;

// The engines window: the user's engines as stored, changed one step at a
// time, each step saved at once (a step the store refuses is undone and told).
// A remembered tick follows its engine when the list is reordered or shortened.
// The organisation's engines follow the user's in the list, marked, and nothing
// here changes them; when the user's own engines are not allowed, they are
// neither shown nor changed, and a line says why.
class EnginesWindow {
 public:
  EnginesWindow(FormBackend& forms, EnginesServices& services);

  FormOf<EnginesControl>& form() { return form_; }
  EngineEditWindow& edit_window() { return edit_; }

  // Runs after every change the store took, so other windows can follow it.
  std::function<void()> on_changed;

  // The policies were read again: an open window is made again when what it
  // shows of them changed.
  void PoliciesChanged();

  void AddClick();
  void EditClick();
  void RemoveClick();
  void MoveClick(int step);
  void TryClick();
  void ImportClick();
  void ExportClick();

 private:
  FormSpec Declaration() const;
  void LoadSteps();
  void ShowList(int selected);
  // Whether the list's entry `selected` is one of the user's engines.
  bool IsUserEntry(int selected) const;
  // Why `engine` cannot join the user's list (or replace its entry `replacing`).
  std::optional<EngineReason> Fits(const UserEngine& engine,
                                   std::optional<std::size_t> replacing) const;
  void SelectionChanged();
  // Saves `engines`, whose entry i was entry origin[i] of the list shown
  // (nothing: new), and shows it; false, with the reason told, when the store refused.
  bool Store(const std::vector<UserEngine>& engines,
             const std::vector<std::optional<std::size_t>>& origin, int selected);
  // The steps of an import; each tells the user why it stops there.
  std::optional<std::string> ChooseImportFile();
  std::optional<std::string> ReadImportFile(const std::string& path);
  bool ConfirmImport(const std::string& path, const EngineImport& result);
  // An import or export that did nothing: `logged` goes to the log under
  // `action`, `told` (TextId::EnginesNothing...) with `reason` to the user.
  void NothingDone(const std::string& action, TextId told, const std::string& logged,
                   const std::string& reason);
  void Tell(const std::string& text);

  EnginesServices& services_;
  FormOf<EnginesControl> form_;
  EngineEditWindow edit_;
  std::vector<UserEngine> engines_;
  // The number each of engines_ is stored under, which names its tick.
  std::vector<std::size_t> numbers_;
  // What the window shows of the policies, as of its last load.
  std::vector<UserEngine> org_engines_;
  bool user_engines_allowed_ = true;
};

// The list box's line for an engine.
std::string EngineListEntry(const UserEngine& engine);
// The list box's line for a user's engine: as EngineListEntry, unless one of the
// organisation's engines has its keyword, which it then does not answer; the line says so.
std::string UserEngineListEntry(const Texts& texts, const UserEngine& engine,
                                const std::vector<UserEngine>& org_engines);
// The list box's line for an engine the organisation set.
std::string OrgEngineListEntry(const Texts& texts, const UserEngine& engine);

}  // namespace vexmira
