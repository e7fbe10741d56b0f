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

// The text for `count` of something: `one` for 1, `many` for any other number.
TextId ByCount(std::size_t count, TextId one, TextId many) { return count == 1 ? one : many; }

// The rejected lines as the import's message lists them, each on a line of its own.
std::string RejectedList(const Texts& texts, const std::vector<RejectedLine>& rejected) {
  std::string text;
  for (std::size_t i = 0; i < rejected.size() && i < kRejectedLinesShown; ++i)
    text += "\n" + Fill(texts[TextId::EnginesRejectedLine],
                        {std::to_string(rejected[i].line), Say(texts, rejected[i].why)});
  if (rejected.size() > kRejectedLinesShown) {
    const std::size_t more = rejected.size() - kRejectedLinesShown;
    text += "\n" + Fill(texts[ByCount(more, TextId::EnginesMoreRejectedOne,
                                      TextId::EnginesMoreRejectedMany)],
                        {std::to_string(more)});
  }
  return text;
}

}  // namespace

std::string EngineListEntry(const UserEngine& engine) {
  std::string entry = engine.name;
  if (!engine.keyword.empty()) entry += "  (!" + engine.keyword + ")";
  return entry + "  -  " + engine.url_template;
}

std::string OrgEngineListEntry(const Texts& texts, const UserEngine& engine) {
  return Fill(texts[TextId::EnginesOrgEntry], {EngineListEntry(engine)});
}

std::string UserEngineListEntry(const Texts& texts, const UserEngine& engine,
                                const std::vector<UserEngine>& org_engines) {
  if (!engine.keyword.empty())
    for (const UserEngine& org : org_engines)
      if (SameKeyword(engine.keyword, org.keyword))
        return Fill(texts[TextId::EnginesKeywordTakenEntry],
                    {engine.name, engine.keyword, org.name, engine.url_template});
  return EngineListEntry(engine);
}

EnginesWindow::EnginesWindow(FormBackend& forms, EnginesServices& services)
    : services_(services),
      form_(EnginesWindowSpec(services.texts), forms),
      edit_(forms, services.texts) {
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
  const Texts& texts = services_.texts;
  if (!policies.user_engines_allowed())
    return EnginesWindowSpec(texts, texts[TextId::EnginesNoUserNote]);
  if (!policies.org_engines.engines.empty())
    return EnginesWindowSpec(texts, texts[TextId::EnginesOrgNote]);
  return EnginesWindowSpec(texts);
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
    form_.AddEntry(C::List, UserEngineListEntry(services_.texts, engine, org_engines_));
  for (const UserEngine& engine : org_engines_)
    form_.AddEntry(C::List, OrgEngineListEntry(services_.texts, engine));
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
    Tell(Fill(services_.texts[TextId::EnginesFull], {std::to_string(kMaxUserEngines)}));
    return;
  }
  edit_.Open({}, [this](const UserEngine& engine) -> std::optional<EngineReason> {
    if (auto problem = Fits(engine, std::nullopt)) return problem;
    std::vector<UserEngine> engines = engines_;
    std::vector<std::optional<std::size_t>> origin;
    for (std::size_t i = 0; i < engines_.size(); ++i) origin.push_back(i);
    engines.push_back(engine);
    origin.push_back(std::nullopt);
    if (!Store(engines, origin, static_cast<int>(engines.size()) - 1))
      return EngineReason{TextId::EngineReasonNotSaved};
    return std::nullopt;
  });
}

void EnginesWindow::EditClick() {
  const int selected = form_.Selected(C::List);
  if (!IsUserEntry(selected)) return;
  const std::size_t index = static_cast<std::size_t>(selected);
  edit_.Open(engines_[index], [this, index](const UserEngine& engine) -> std::optional<EngineReason> {
    if (index >= engines_.size()) return EngineReason{TextId::EngineReasonGone};
    if (auto problem = Fits(engine, index)) return problem;
    std::vector<UserEngine> engines = engines_;
    std::vector<std::optional<std::size_t>> origin;
    for (std::size_t i = 0; i < engines_.size(); ++i) origin.push_back(i);
    engines[index] = engine;
    if (!Store(engines, origin, static_cast<int>(index)))
      return EngineReason{TextId::EngineReasonNotSaved};
    return std::nullopt;
  });
}

// An organisation's engine keeps its keyword: a user's engine cannot take it. One
// that already had it may keep it through an edit, for when the policy goes.
std::optional<EngineReason> EnginesWindow::Fits(const UserEngine& engine,
                                                std::optional<std::size_t> replacing) const {
  if (auto problem = FitsEngineListReason(engine, engines_, replacing)) return problem;
  if (engine.keyword.empty()) return std::nullopt;
  if (replacing && SameKeyword(engine.keyword, engines_[*replacing].keyword)) return std::nullopt;
  if (const auto owner = KeywordOwner(engine.keyword, org_engines_))
    return EngineReason{TextId::EngineReasonKeywordOrg, {engine.keyword, *owner}};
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

  if (auto failure = SaveUserEngineList(store, engines)) {
    services_.reports.Report("engines", InEnglish(*failure));
    Tell(Fill(services_.texts[TextId::EnginesStoreFailed], {AsSentence(services_.texts, *failure)}));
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
    Tell(services_.texts[TextId::EnginesNoBrowser]);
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
    Tell(Fill(services_.texts[TextId::EnginesBrowserNotStarted], {browser.executable}));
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
    Tell(Fill(services_.texts[ByCount(result.added, TextId::EnginesImportedOne,
                                      TextId::EnginesImportedMany)],
              {std::to_string(result.added)}));
}

std::optional<std::string> EnginesWindow::ChooseImportFile() {
  OpenFileRequest request;
  request.owner = form_.id();
  request.title = services_.texts[TextId::EnginesImportTitle];
  request.filter_label = services_.texts[TextId::EnginesTextFiles];
  request.filter_pattern = "*.txt";
  request.flags = open_file::kFileMustExist | open_file::kHideReadOnly;
  const OpenFileResult chosen = services_.file_dialogs.OpenFile(request);
  if (chosen.outcome == OpenFileOutcome::Cancelled) return std::nullopt;
  if (chosen.outcome == OpenFileOutcome::Failed) {
    NothingDone("import", TextId::EnginesNothingImported, chosen.error, chosen.error);
    return std::nullopt;
  }
  return chosen.path;
}

std::optional<std::string> EnginesWindow::ReadImportFile(const std::string& path) {
  FileRead file = services_.files.ReadFile(path, kMaxImportBytes);
  if (file.outcome == FileReadOutcome::Read) return std::move(file.bytes);
  const EngineReason reason = file.outcome == FileReadOutcome::TooLarge
                                  ? EngineReason{TextId::EngineReasonFileTooLarge}
                                  : EngineReason{TextId::EngineReasonFileUnreadable, {file.error}};
  NothingDone("import", TextId::EnginesNothingImported, path + ": " + InEnglish(reason),
              Say(services_.texts, reason));
  return std::nullopt;
}

// Every rejected line is logged; the user is asked before a partial import.
bool EnginesWindow::ConfirmImport(const std::string& path, const EngineImport& result) {
  if (result.refused) {
    NothingDone("import", TextId::EnginesNothingImported, path + ": " + *result.refused,
                Say(services_.texts, *result.refused_reason));
    return false;
  }
  for (const RejectedLine& line : result.rejected)
    services_.reports.Report("import", path + " line " + std::to_string(line.line) + ": " +
                                           line.reason);
  if (result.added == 0) {
    Tell(Fill(services_.texts[TextId::EnginesNoneToImport],
              {RejectedList(services_.texts, result.rejected)}));
    return false;
  }
  if (result.rejected.empty()) return true;
  const bool one_engine = result.added == 1, one_line = result.rejected.size() == 1;
  const TextId ask = one_engine ? (one_line ? TextId::EnginesAskOneOne : TextId::EnginesAskOneMany)
                                : (one_line ? TextId::EnginesAskManyOne : TextId::EnginesAskManyMany);
  const std::string question =
      Fill(services_.texts[ask], {std::to_string(result.added), std::to_string(result.rejected.size()),
                                  RejectedList(services_.texts, result.rejected)});
  return services_.questions.AskYesNo(form_.id(), question);
}

void EnginesWindow::ExportClick() {
  if (!user_engines_allowed_) return;
  SaveFileRequest request;
  request.owner = form_.id();
  request.title = services_.texts[TextId::EnginesExportTitle];
  request.filter_label = services_.texts[TextId::EnginesTextFiles];
  request.filter_pattern = "*.txt";
  request.default_extension = "txt";
  request.flags = save_file::kOverwritePrompt | save_file::kHideReadOnly | save_file::kPathMustExist;
  const OpenFileResult chosen = services_.file_dialogs.SaveFile(request);
  if (chosen.outcome == OpenFileOutcome::Cancelled) return;
  if (chosen.outcome == OpenFileOutcome::Failed) {
    NothingDone("export", TextId::EnginesNothingExported, chosen.error, chosen.error);
    return;
  }
  if (auto failure = services_.files.WriteFile(chosen.path, ExportEngines(engines_))) {
    NothingDone("export", TextId::EnginesNothingExported, chosen.path + ": " + *failure, *failure);
    return;
  }
  Tell(Fill(services_.texts[ByCount(engines_.size(), TextId::EnginesExportedOne,
                                    TextId::EnginesExportedMany)],
            {std::to_string(engines_.size()), chosen.path}));
}

void EnginesWindow::NothingDone(const std::string& action, TextId told, const std::string& logged,
                                const std::string& reason) {
  services_.reports.Report(action, logged);
  Tell(Fill(services_.texts[told], {reason}));
}

void EnginesWindow::Tell(const std::string& text) {
  services_.message_boxes.Show(form_.id(), text);
}

}  // namespace vexmira
