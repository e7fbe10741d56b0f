#include "search/selection_capture.h"

namespace vexmira {
namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

TakenSelection PhraseFromCopiedText(const std::string& copied, std::size_t limit) {
  TakenSelection phrase;
  std::size_t characters = 0;
  bool blank_pending = false;
  for (std::size_t i = 0; i < copied.size(); ++i) {
    const char byte = copied[i];
    if (byte == '\r' || byte == '\n' || byte == '\t' || byte == ' ') {
      blank_pending = !phrase.text.empty();
      continue;
    }
    if (!IsContinuationByte(byte)) {
      if (characters + (blank_pending ? 1 : 0) >= limit) {
        phrase.cut = true;
        break;
      }
      if (blank_pending) {
        phrase.text += ' ';
        ++characters;
        blank_pending = false;
      }
      ++characters;
    }
    phrase.text += byte;
  }
  return phrase;
}

SelectionCapture::SelectionCapture(SelectionServices services, SelectionWaits waits)
    : services_(services), waits_(waits) {}

bool SelectionCapture::Start(Done done) {
  if (running()) return false;
  // The timer comes first: a capture must not stop half-way with the clipboard changed.
  timer_ = services_.timers.Every(waits_.poll, [this] { Advance(); });
  if (!timer_) {
    Report("no timer could be set; nothing was copied");
    done(std::nullopt);
    return true;
  }
  done_ = std::move(done);
  taken_.reset();
  // Ctrl+C sent while Alt is still down would reach the program as Ctrl+Alt+C.
  Enter(Step::KeysHeld, waits_.key_release);
  Advance();
  return true;
}

void SelectionCapture::Enter(Step step, std::chrono::milliseconds wait) {
  step_ = step;
  deadline_ = services_.clock.Now() + wait;
}

void SelectionCapture::Advance() {
  for (bool moved = true; moved;) {
    switch (step_) {
      case Step::Idle: return;
      case Step::KeysHeld: moved = KeysHeld(); break;
      case Step::Keeping: moved = Keeping(); break;
      case Step::Copying: moved = Copying(); break;
      case Step::Reading: moved = Reading(); break;
      case Step::Restoring: moved = Restoring(); break;
    }
  }
}

bool SelectionCapture::KeysHeld() {
  if (!services_.keyboard.ModifiersDown()) {
    Enter(Step::Keeping, waits_.clipboard_held);
    return true;
  }
  if (!Overdue()) return false;
  Report("the hotkey's keys were still held; nothing was copied");
  Finish(std::nullopt);
  return true;
}

bool SelectionCapture::Keeping() {
  std::optional<ClipboardSnapshot> kept = services_.clipboard.Save(waits_.kept_limit);
  if (!kept) {
    if (!Overdue()) return false;
    Report("another program held the clipboard; nothing was copied");
    Finish(std::nullopt);
    return true;
  }
  kept_ = std::move(*kept);
  sequence_ = services_.clipboard.SequenceNumber();
  if (!services_.keyboard.SendCopy()) {
    Report("Ctrl+C could not be sent");
    Finish(std::nullopt);
    return true;
  }
  Enter(Step::Copying, waits_.copy);
  return true;
}

bool SelectionCapture::Copying() {
  if (services_.clipboard.SequenceNumber() != sequence_) {
    Enter(Step::Reading, waits_.clipboard_held);
    return true;
  }
  if (!Overdue()) return false;
  // A program with nothing selected leaves the clipboard alone: nothing to put back.
  Finish(std::nullopt);
  return true;
}

bool SelectionCapture::Reading() {
  const ClipboardRead copied = services_.clipboard.ReadText();
  switch (copied.content) {
    case ClipboardContent::Unavailable:
      if (!Overdue()) return false;
      Report("another program held the clipboard; the selection could not be read");
      break;
    case ClipboardContent::Text: {
      TakenSelection phrase = PhraseFromCopiedText(copied.text);
      if (!phrase.text.empty()) taken_ = std::move(phrase);
      break;
    }
    case ClipboardContent::Other:
      Report("the selection is not text");
      break;
    case ClipboardContent::Empty:
      break;
  }
  Enter(Step::Restoring, waits_.clipboard_held);
  return true;
}

bool SelectionCapture::Restoring() {
  switch (services_.clipboard.Restore(kept_)) {
    case ClipboardAccess::Held:
      if (!Overdue()) return false;
      Report("another program held the clipboard; its earlier contents could not be put back");
      break;
    case ClipboardAccess::Failed:
      Report("the clipboard's earlier contents could not all be put back");
      break;
    case ClipboardAccess::Done:
      if (!kept_.lost.empty())
        Report("the clipboard's earlier contents came back without " + Listed(kept_.lost));
      break;
  }
  Finish(std::move(taken_));
  return true;
}

void SelectionCapture::Finish(std::optional<TakenSelection> taken) {
  step_ = Step::Idle;
  timer_.reset();
  kept_ = {};
  taken_.reset();
  // Idle before `done` runs: it may start the next capture.
  const Done done = std::move(done_);
  done_ = nullptr;
  done(std::move(taken));
}

}  // namespace vexmira
