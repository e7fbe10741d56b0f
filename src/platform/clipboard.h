#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace vexmira {

// What a read of the clipboard found.
enum class ClipboardContent {
  Empty,        // nothing on it
  Text,         // text, in ClipboardRead::text
  Other,        // something that is not text (a picture, files, ...)
  Unavailable,  // another program held it open
};

struct ClipboardRead {
  ClipboardContent content = ClipboardContent::Empty;
  std::string text;  // UTF-8, when content is Text
};

// One format of the clipboard, kept as bytes.
struct ClipboardFormat {
  std::uint32_t id = 0;  // the system's number of a standard format; 0 for a registered one
  std::string name;      // a registered format's name (it comes back by name), else for reports
  std::vector<std::uint8_t> data;
};

// The clipboard's contents, kept to be put back: the formats in the order the
// clipboard listed them, and the names of those that could not be kept.
struct ClipboardSnapshot {
  std::vector<ClipboardFormat> formats;
  std::vector<std::string> lost;
};

enum class ClipboardAccess {
  Done,
  Held,    // another program held it open; nothing was changed
  Failed,  // opened, but the system refused the change
};

// The clipboard. SetText waits a little while another program holds it open;
// the other calls try once, so that a caller on the program's thread can try
// again later instead of waiting.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The window the program opens the clipboard with (its owner once changed).
  virtual void SetOwner(WindowId owner) = 0;
  // Replaces the clipboard's contents with the text (also when it is empty).
  // True when the text was placed.
  virtual bool SetText(const std::string& text) = 0;
  // The clipboard's text, or what kind of thing it holds instead.
  virtual ClipboardRead ReadText() = 0;
  // Changes whenever any program changes the clipboard's contents.
  virtual std::uint32_t SequenceNumber() = 0;
  // Keeps every format that can be kept as bytes, at most `limit` bytes in all
  // (a format that would pass it is lost). Nothing while another program holds it.
  virtual std::optional<ClipboardSnapshot> Save(std::size_t limit) = 0;
  // Replaces the contents with the kept formats (an empty snapshot empties
  // it), marked to stay out of the clipboard history and the cloud clipboard.
  virtual ClipboardAccess Restore(const ClipboardSnapshot& snapshot) = 0;
};

}  // namespace vexmira
