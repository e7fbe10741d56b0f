#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/fake/event_log.h"

namespace vexmira::fake {

// A clipboard holding text, or a picture, or nothing; what a restore put back
// is marked private until the next change.
class FakeClipboard : public Clipboard {
 public:
  static constexpr std::uint32_t kText = 13;     // CF_UNICODETEXT
  static constexpr std::uint32_t kPicture = 8;   // CF_DIB

  explicit FakeClipboard(EventLog* log = nullptr) : log_(log) {}

  void SetOwner(WindowId window) override { owner = window; }

  bool SetText(const std::string& value) override {
    if (log_ != nullptr) log_->Add("clipboard " + value);
    if (!succeed) return false;
    Change(value, false);
    ++sets;
    return true;
  }

  ClipboardRead ReadText() override {
    if (held_by_other) return {ClipboardContent::Unavailable, {}};
    if (other) return {ClipboardContent::Other, {}};
    if (!text) return {ClipboardContent::Empty, {}};
    return {ClipboardContent::Text, *text};
  }

  std::uint32_t SequenceNumber() override { return sequence; }

  std::optional<ClipboardSnapshot> Save(std::size_t limit) override {
    ++saves;
    saved_limit = limit;
    if (held_by_other) return std::nullopt;
    ClipboardSnapshot snapshot;
    if (text) snapshot.formats.push_back({kText, "CF_UNICODETEXT", {text->begin(), text->end()}});
    if (other) snapshot.formats.push_back({kPicture, "CF_DIB", {1, 2, 3}});
    snapshot.lost = unkeepable;
    return snapshot;
  }

  ClipboardAccess Restore(const ClipboardSnapshot& snapshot) override {
    if (held_by_other) return ClipboardAccess::Held;
    if (held_restores > 0) {
      --held_restores;
      return ClipboardAccess::Held;
    }
    if (!succeed) return ClipboardAccess::Failed;
    std::optional<std::string> restored_text;
    bool restored_picture = false;
    for (const ClipboardFormat& format : snapshot.formats) {
      if (format.id == kText) restored_text = std::string(format.data.begin(), format.data.end());
      if (format.id == kPicture) restored_picture = true;
    }
    Change(restored_text, restored_picture);
    marked = !snapshot.formats.empty();
    ++restores;
    return ClipboardAccess::Done;
  }

  // Another program puts something on it.
  void CopiedElsewhere(std::optional<std::string> value) { Change(std::move(value), false); }
  void PictureCopiedElsewhere() { Change(std::nullopt, true); }

  std::optional<std::string> text;  // absent until the first successful set
  bool other = false;               // holds something that is not text
  bool marked = false;              // out of the history and the cloud clipboard
  bool held_by_other = false;       // another program holds it open
  int held_restores = 0;            // how many more restores find it held
  std::vector<std::string> unkeepable;  // formats a save names as lost
  std::uint32_t sequence = 1;
  WindowId owner = 0;
  int sets = 0;
  int saves = 0;
  int restores = 0;
  std::size_t saved_limit = 0;
  bool succeed = true;

 private:
  void Change(std::optional<std::string> value, bool picture) {
    text = std::move(value);
    other = picture;
    marked = false;
    ++sequence;
  }

  EventLog* log_;
};

}  // namespace vexmira::fake
