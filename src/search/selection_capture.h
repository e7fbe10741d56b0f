#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/report.h"
#include "platform/timers.h"

namespace vexmira {

// A selection longer than this many characters is cut to it: the phrase box
// and the browser's command line have no use for more.
inline constexpr std::size_t kSelectionLimit = 2000;

// The most the clipboard's earlier contents may take to be kept for putting back.
inline constexpr std::size_t kKeptClipboardLimit = std::size_t{64} << 20;

// How long the copy may take: the hotkey's keys to be let go, the program in
// front to answer Ctrl+C (one that answers later is taken to have nothing
// selected), and another program to let go of the clipboard.
struct SelectionWaits {
  std::chrono::milliseconds key_release{1000};
  std::chrono::milliseconds copy{250};
  std::chrono::milliseconds clipboard_held{500};
  std::chrono::milliseconds poll{10};
  std::size_t kept_limit = kKeptClipboardLimit;
};

struct SelectionServices {
  Clipboard& clipboard;
  Keyboard& keyboard;
  Clock& clock;
  Timers& timers;
  Reports& reports;
};

struct TakenSelection {
  std::string text;  // one line: line breaks and tabs became blanks
  bool cut = false;  // longer than kSelectionLimit and cut to it
};

// Copies the selection of the program in front with Ctrl+C and puts the
// clipboard's earlier contents back, in steps on a timer so that the program
// answers its messages meanwhile: once the hotkey's keys are let go, the
// clipboard is kept, Ctrl+C sent, the clipboard looked at every poll until the
// new contents are there or the copy's wait is over, the text read and the
// kept contents put back. A clipboard held by another program is tried again
// at each poll for a while.
class SelectionCapture {
 public:
  // Nothing when no text was selected or the copy failed (the failure is reported).
  using Done = std::function<void(std::optional<TakenSelection>)>;

  explicit SelectionCapture(SelectionServices services, SelectionWaits waits = {});
  SelectionCapture(const SelectionCapture&) = delete;
  SelectionCapture& operator=(const SelectionCapture&) = delete;

  // Starts a capture; `done` runs once, after the clipboard is back. False,
  // and nothing else happens, while an earlier capture still runs.
  bool Start(Done done);
  bool running() const { return step_ != Step::Idle; }

 private:
  enum class Step { Idle, KeysHeld, Keeping, Copying, Reading, Restoring };

  void Advance();
  // True when the step moved on, so that the next one may run at once.
  bool KeysHeld();
  bool Keeping();
  bool Copying();
  bool Reading();
  bool Restoring();
  void Enter(Step step, std::chrono::milliseconds wait);
  bool Overdue() { return services_.clock.Now() >= deadline_; }
  void Report(const std::string& what) { services_.reports.Report("selection", what); }
  void Finish(std::optional<TakenSelection> taken);

  SelectionServices services_;
  SelectionWaits waits_;
  Step step_ = Step::Idle;
  std::chrono::milliseconds deadline_{};
  std::unique_ptr<Timer> timer_;
  ClipboardSnapshot kept_;
  std::uint32_t sequence_ = 0;
  std::optional<TakenSelection> taken_;
  Done done_;
};

// The phrase a copied text makes: line breaks and tabs as single blanks, no
// blanks at either end, at most `limit` characters (whole UTF-8 sequences).
TakenSelection PhraseFromCopiedText(const std::string& copied, std::size_t limit = kSelectionLimit);

}  // namespace vexmira
