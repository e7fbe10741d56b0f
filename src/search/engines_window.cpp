#include "search/engines_window.h"

#include <exception>
#include <utility>

#include "search/engine_import.h"
#include "search/engine_store.h"
#include "browsers/search_browser.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

using C = EnginesControl;

std::string Plural(std::size_t count, const std::string& one) {
  return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

// The rejected lines as the import's message lists them.
std::string RejectedList(const std::vector<RejectedLine>& rejected) {
  std::string text;
  for (std::size_t i = 0; i < rejected.size() && i < kRejectedLinesShown; ++i)
    text += "\nLine " + std::to_string(rejected[i].line) + ": " + rejected[i].reason;
  if (rejected.size() > kRejectedLinesShown)
    text += "\n... and " + Plural(rejected.size() - kRejectedLinesShown, "more rejected line");
  return text;
}

}  // namespace

std::string EngineListEntry(const UserEngine& engine) {
  std::string entry = engine.name;
  if (!engine.keyword.empty()) entry += "  (!" + engine.keyword + ")";
  return entry + "  -  " + engine.url_template;
}

std::string OrgEngineListEntry(const UserEngine& engine) {
  return EngineListEntry(engine) + kOrgEngineMark;
}

std::string UserEngineListEntry(const UserEngine& engine, const std::vector<UserEngine>& org_engines) {
  if (!engine.keyword.empty())
    for (const UserEngine& org : org_engines)
      if (SameKeyword(engine.keyword, org.keyword))
        return engine.name + "  (!" + engine.keyword + " is taken by your organisation's " +
               org.name + ")  -  " + engine.url_template;
  return EngineListEntry(engine);
}

EnginesWindow::EnginesWindow(FormBackend& forms, EnginesServices& services)
    : services_(services), form_(EnginesWindowSpec(), forms), edit_(forms) {
  form_.OnDeclare([this] { return Declaration(); });
  form_.OnLoad([this] { LoadSteps(); });
  form_.OnClick(C::List, [this] { SelectionChanged(); });
  form_.OnClick(C::Add, [this] { AddClick(); });
  form_.OnClick(C::Edit, [this] { EditClick(); });
  form_.OnClick(C::Remove, [this] { RemoveClick(); });
  form_.OnClick(C::MoveUp, [this] { MoveClick(-1); });
  form_.OnClick(C::MoveDown, [this] { MoveClick(1); });
  form_.OnClick(C::Try, [this] { TryClick(); });
  form_.OnClick(C::Import, [this] { ImportClick(); });
  form_.OnClick(C::Export, [this] { ExportClick(); });
  form_.OnClick(C::Close, [this] { form_.Unload(); });
  // An edit left open would change a list this window no longer shows.
  form_.OnUnload([this] { edit_.form().Unload(); });
}

FormSpec EnginesWindow::Declaration() const {
  const ActivePolicies& policies = services_.policies;
  if (!policies.user_engines_allowed()) return EnginesWindowSpec(kNoUserEnginesNote);
  if (!policies.org_engines.engines.empty()) return EnginesWindowSpec(kOrgEnginesNote);
  return EnginesWindowSpec();
}

void EnginesWindow::PoliciesChanged() {
  const ActivePolicies& policies = services_.policies;
  if (!form_.loaded() || (policies.org_engines.engines == org_engines_ &&
                          policies.user_engines_allowed() == user_engines_allowed_))
    return;
  // Its rows depend on them, and those are declared at a load.
  const bool visible = form_.visible();
  form_.Unload();
  if (visible) form_.Show();
}

void EnginesWindow::LoadSteps() {
  org_engines_ = services_.policies.org_engines.engines;
  user_engines_allowed_ = services_.policies.user_engines_allowed();
  engines_.clear();
  numbers_.clear();
  // Not even read: nothing here may show them or write them back.
  if (user_engines_allowed_) {
    StoredEngines stored = LoadStoredEngines(services_.settings, services_.reports);
    engines_ = std::move(stored.engines);
    numbers_ = std::move(stored.numbers);
  }
  ShowList(engines_.empty() && org_engines_.empty() ? -1 : 0);
}

bool EnginesWindow::IsUserEntry(int selected) const {
  return selected >= 0 && selected < static_cast<int>(engines_.size());
}

void EnginesWindow::ShowList(int selected) {
  form_.ClearEntries(C::List);
  for (const UserEngine& engine : engines_)
    form_.AddEntry(C::List, UserEngineListEntry(engine, org_engines_));
  for (const UserEngine& engine : org_engines_) form_.AddEntry(C::List, OrgEngineListEntry(engine));
  // A step on the user's engines leaves the selection among them.
  const int users = static_cast<int>(engines_.size());
  const int all = users + static_cast<int>(org_engines_.size());
  if (users > 0 && selected >= users) selected = users - 1;
  if (selected >= all) selected = all - 1;
  form_.SetSelected(C::List, selected);
  SelectionChanged();
}

void EnginesWindow::SelectionChanged() {
  const int selected = form_.Selected(C::List);
  const int count = static_cast<int>(engines_.size());
  const bool own = IsUserEntry(selected);
  form_.SetEnabled(C::Add, user_engines_allowed_ && count < static_cast<int>(kMaxUserEngines));
  form_.SetEnabled(C::Edit, own);
  form_.SetEnabled(C::Remove, own);
  form_.SetEnabled(C::Try, selected >= 0);
  form_.SetEnabled(C::MoveUp, own && selected > 0);
  form_.SetEnabled(C::MoveDown, own && selected + 1 < count);
  form_.SetEnabled(C::Import, user_engines_allowed_);
  form_.SetEnabled(C::Export, user_engines_allowed_);
}

void EnginesWindow::AddClick() {
  if (!user_engines_allowed_) return;
  if (engines_.size() >= kMaxUserEngines) {
    Tell("There are already " + std::to_string(kMaxUserEngines) + " engines, the most there can be.");
    return;
  }
  edit_.Open({}, [this](const UserEngine& engine) -> std::optional<std::string> {
    if (auto problem = Fits(engine, std::nullopt)) return problem;
    std::vector<UserEngine> engines = engines_;
    std::vector<std::optional<std::size_t>> origin;
    for (std::size_t i = 0; i < engines_.size(); ++i) origin.push_back(i);
    engines.push_back(engine);
    origin.push_back(std::nullopt);
    if (!Store(engines, origin, static_cast<int>(engines.size()) - 1))
      return std::string("the engine was not saved");
    return std::nullopt;
  });
}

void EnginesWindow::EditClick() {
  const int selected = form_.Selected(C::List);
  if (!IsUserEntry(selected)) return;
  const std::size_t index = static_cast<std::size_t>(selected);
  edit_.Open(engines_[index], [this, index](const UserEngine& engine) -> std::optional<std::string> {
    if (index >= engines_.size()) return std::string("the engine is no longer in the list");
    if (auto problem = Fits(engine, index)) return problem;
    std::vector<UserEngine> engines = engines_;
    std::vector<std::optional<std::size_t>> origin;
    for (std::size_t i = 0; i < engines_.size(); ++i) origin.push_back(i);
    engines[index] = engine;
    if (!Store(engines, origin, static_cast<int>(index)))
      return std::string("the engine was not saved");
    return std::nullopt;
  });
}

// An organisation's engine keeps its keyword: a user's engine cannot take it. One
// that already had it may keep it through an edit, for when the policy goes.
std::optional<std::string> EnginesWindow::Fits(const UserEngine& engine,
                                               std::optional<std::size_t> replacing) const {
  if (auto problem = FitsEngineList(engine, engines_, replacing)) return problem;
  if (engine.keyword.empty()) return std::nullopt;
  if (replacing && SameKeyword(engine.keyword, engines_[*replacing].keyword)) return std::nullopt;
  if (const auto owner = KeywordOwner(engine.keyword, org_engines_))
    return "the keyword !" + engine.keyword + " is already used by " + *owner +
           ", set by your organisation";
  return std::nullopt;
}

void EnginesWindow::RemoveClick() {
  const int selected = form_.Selected(C::List);
  if (!IsUserEntry(selected)) return;
  std::vector<UserEngine> engines;
  std::vector<std::optional<std::size_t>> origin;
  for (std::size_t i = 0; i < engines_.size(); ++i) {
    if (static_cast<int>(i) == selected) continue;
    engines.push_back(engines_[i]);
    origin.push_back(i);
  }
  edit_.form().Unload();
  Store(engines, origin, selected);
}

void EnginesWindow::MoveClick(int step) {
  const int selected = form_.Selected(C::List);
  const int target = selected + step;
  if (!IsUserEntry(selected) || !IsUserEntry(target)) return;
  std::vector<UserEngine> engines = engines_;
  std::vector<std::optional<std::size_t>> origin;
  for (std::size_t i = 0; i < engines_.size(); ++i) origin.push_back(i);
  std::swap(engines[static_cast<std::size_t>(selected)], engines[static_cast<std::size_t>(target)]);
  std::swap(origin[static_cast<std::size_t>(selected)], origin[static_cast<std::size_t>(target)]);
  edit_.form().Unload();
  Store(engines, origin, target);
}

bool EnginesWindow::Store(const std::vector<UserEngine>& engines,
                          const std::vector<std::optional<std::size_t>>& origin, int selected) {
  // The list shown is not the user's then, and writing it would lose theirs.
  if (!user_engines_allowed_) return false;
  SettingsStore& store = services_.settings;
  // The ticks as stored, by the engine they belong to, before the list moves under them.
  std::vector<SettingsStore::Lookup> ticks;
  for (std::size_t number : numbers_)
    ticks.push_back(store.Find(settings::kRemember, EngineTickKey(number)));

  if (auto failure = SaveUserEngines(store, engines)) {
    services_.reports.Report("engines", *failure);
    Tell(AsSentence(*failure) + "\nThe list shows what is stored now.");
    StoredEngines stored = LoadStoredEngines(store, services_.reports);
    engines_ = std::move(stored.engines);
    numbers_ = std::move(stored.numbers);
    ShowList(selected);
    if (on_changed) on_changed();
    return false;
  }
  for (std::size_t i = 0; i < engines.size(); ++i) {
    // An engine that keeps its number keeps its tick where it is.
    if (origin[i] && numbers_[*origin[i]] == i + 1) continue;
    const std::string key = EngineTickKey(i + 1);
    const bool had_tick = origin[i] && ticks[*origin[i]].presence == SettingsStore::Presence::Text;
    const bool written = had_tick ? store.Save(settings::kRemember, key, ticks[*origin[i]].text)
                                  : store.Delete(settings::kRemember, key);
    if (!written) services_.reports.Report("engines", "the tick " + key + " did not follow its engine");
  }
  engines_ = engines;
  numbers_.clear();
  for (std::size_t i = 0; i < engines_.size(); ++i) numbers_.push_back(i + 1);
  ShowList(selected);
  if (on_changed) on_changed();
  return true;
}

void EnginesWindow::TryClick() {
  const int selected = form_.Selected(C::List);
  if (selected < 0) return;
  const UserEngine& engine =
      IsUserEntry(selected) ? engines_[static_cast<std::size_t>(selected)]
                            : org_engines_.at(static_cast<std::size_t>(selected) - engines_.size());
  const SearchBrowser browser = ResolveSearchBrowser(services_.settings, services_.registry,
                                                     services_.reports, &services_.environment);
  if (browser.executable.empty()) {
    Tell("No browser is chosen yet: choose one in the configuration window.");
    return;
  }
  ShellRequest start;
  start.owner = form_.id();
  start.operation = "open";
  start.file = browser.executable;
  start.parameters = ExpandTemplate(engine.url_template, kTryPhrase);
  start.directory = std::string();
  start.show = ShowCommand::Show;
  if (!services_.shell.Execute(start))
    Tell("The browser \"" + browser.executable + "\" did not start.");
}

void EnginesWindow::ImportClick() {
  if (!user_engines_allowed_) return;
  const std::optional<std::string> path = ChooseImportFile();
  if (!path) return;
  const std::optional<std::string> bytes = ReadImportFile(*path);
  if (!bytes) return;
  const EngineImport result = ImportEngines(*bytes, engines_);
  if (!ConfirmImport(*path, result)) return;
  for (const RejectedLine& line : result.without_suggestions)
    services_.reports.Report("import", *path + " line " + std::to_string(line.line) + ": " +
                                           line.reason + "; the engine comes in without it");
  std::vector<std::optional<std::size_t>> origin;
  for (std::size_t i = 0; i < engines_.size(); ++i) origin.push_back(i);
  origin.resize(result.engines.size());
  edit_.form().Unload();
  if (Store(result.engines, origin, static_cast<int>(engines_.size())))
    Tell(Plural(result.added, "engine") + " imported.");
}

std::optional<std::string> EnginesWindow::ChooseImportFile() {
  OpenFileRequest request;
  request.owner = form_.id();
  request.title = "Import search engines";
  request.filter_label = "Text Files (*.txt)";
  request.filter_pattern = "*.txt";
  request.flags = open_file::kFileMustExist | open_file::kHideReadOnly;
  const OpenFileResult chosen = services_.file_dialogs.OpenFile(request);
  if (chosen.outcome == OpenFileOutcome::Cancelled) return std::nullopt;
  if (chosen.outcome == OpenFileOutcome::Failed) {
    NothingDone("import", chosen.error, chosen.error);
    return std::nullopt;
  }
  return chosen.path;
}

std::optional<std::string> EnginesWindow::ReadImportFile(const std::string& path) {
  FileRead file = services_.files.ReadFile(path, kMaxImportBytes);
  if (file.outcome == FileReadOutcome::Read) return std::move(file.bytes);
  const std::string reason = file.outcome == FileReadOutcome::TooLarge
                                 ? "the file is larger than 1 MiB"
                                 : "the file cannot be read (" + file.error + ")";
  NothingDone("import", path + ": " + reason, reason);
  return std::nullopt;
}

// Every rejected line is logged; the user is asked before a partial import.
bool EnginesWindow::ConfirmImport(const std::string& path, const EngineImport& result) {
  if (result.refused) {
    NothingDone("import", path + ": " + *result.refused, *result.refused);
    return false;
  }
  for (const RejectedLine& line : result.rejected)
    services_.reports.Report("import", path + " line " + std::to_string(line.line) + ": " +
                                           line.reason);
  if (result.added == 0) {
    Tell("Nothing was imported: the file holds no engine that can be added." +
         RejectedList(result.rejected));
    return false;
  }
  if (result.rejected.empty()) return true;
  const std::string question = Plural(result.added, "engine") + " can be imported; " +
                               Plural(result.rejected.size(), "line") + " cannot:" +
                               RejectedList(result.rejected) + "\n\nImport the " +
                               Plural(result.added, "engine") + " that can be?";
  return services_.questions.AskYesNo(form_.id(), question);
}

void EnginesWindow::ExportClick() {
  if (!user_engines_allowed_) return;
  SaveFileRequest request;
  request.owner = form_.id();
  request.title = "Export search engines";
  request.filter_label = "Text Files (*.txt)";
  request.filter_pattern = "*.txt";
  request.default_extension = "txt";
  request.flags = save_file::kOverwritePrompt | save_file::kHideReadOnly | save_file::kPathMustExist;
  const OpenFileResult chosen = services_.file_dialogs.SaveFile(request);
  if (chosen.outcome == OpenFileOutcome::Cancelled) return;
  if (chosen.outcome == OpenFileOutcome::Failed) {
    NothingDone("export", chosen.error, chosen.error);
    return;
  }
  if (auto failure = services_.files.WriteFile(chosen.path, ExportEngines(engines_))) {
    NothingDone("export", chosen.path + ": " + *failure, *failure);
    return;
  }
  Tell(Plural(engines_.size(), "engine") + " exported to " + chosen.path + ".");
}

// An import or export (`action`) that did nothing: logged with `logged`, told with `reason`.
void EnginesWindow::NothingDone(const std::string& action, const std::string& logged,
                                const std::string& reason) {
  services_.reports.Report(action, logged);
  Tell("Nothing was " + action + "ed: " + reason + ".");
}

void EnginesWindow::Tell(const std::string& text) {
  services_.message_boxes.Show(form_.id(), text);
}

}  // namespace vexmira
