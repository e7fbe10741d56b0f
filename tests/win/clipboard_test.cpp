#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/win32/clipboard_win32.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/wide.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

using win32::Narrow;
using win32::UniqueHGlobal;
using win32::UniqueKernelHandle;
using win32::UniqueWindow;
using win32::Wide;
using Bytes = std::vector<std::uint8_t>;

constexpr char kStale[] = "stale clipboard text";
constexpr std::size_t kKeptClipboardLimitForTests = std::size_t{64} << 20;

TEST(Win32Clipboard, ReplacesTheTextWithExactlyWhatWasGiven) {
  const std::string texts[] = {
      "plain",
      "",  // an empty search still replaces the clipboard
      "https://x/?q=\"Gr\xC3\xBC\xC3\x9F" "e %25 \xF0\x9F\x98\x80\" ",
      "two\r\nlines\twith a tab",
  };
  win32::Win32Clipboard clipboard;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(WriteClipboardText(kStale));
    EXPECT_TRUE(clipboard.SetText(text));
    EXPECT_EQ(ReadClipboardText(), text);
  }
}

// Another program holding the clipboard open, started and ready.
class ClipboardHolder {
 public:
  // hold: a number of milliseconds, or the name of an event that ends the hold.
  explicit ClipboardHolder(const std::wstring& hold)
      : ready_(CreateEventW(nullptr, TRUE, FALSE, ready_name_.c_str())),
        holder_(ToolPath(L"clipholder.exe"), L"\"" + ready_name_ + L"\" \"" + hold + L"\"") {}

  // True once the holder has the clipboard open; false when it gave up or did not start.
  bool WaitUntilHolding() const {
    if (!ready_ || !holder_.started()) return false;
    const HANDLE waits[] = {ready_.get(), holder_.handle()};
    return WaitForMultipleObjects(2, waits, FALSE, 20000) == WAIT_OBJECT_0;
  }
  const ChildProcess& process() const { return holder_; }

 private:
  const std::wstring ready_name_ = L"Local\\" + Wide(UniqueName("vexmira-clipboard-held"));
  UniqueKernelHandle ready_;
  ChildProcess holder_;
};

TEST(Win32Clipboard, TextArrivesWhileAnotherProgramBrieflyHoldsTheClipboard) {
  ASSERT_TRUE(WriteClipboardText(kStale));
  const ClipboardHolder holder(L"50");
  ASSERT_TRUE(holder.WaitUntilHolding());

  win32::Win32Clipboard clipboard;
  EXPECT_TRUE(clipboard.SetText("arrives after the wait"));

  ASSERT_TRUE(holder.process().WaitForExit(20000));
  EXPECT_EQ(holder.process().exit_code(), 0u);
  EXPECT_EQ(ReadClipboardText(), "arrives after the wait");
}

TEST(Win32Clipboard, GivesUpAndSaysSoWhenTheClipboardStaysBusy) {
  ASSERT_TRUE(WriteClipboardText(kStale));
  const std::wstring release_name = L"Local\\" + Wide(UniqueName("vexmira-clipboard-release"));
  const UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, release_name.c_str()));
  ASSERT_TRUE(release);
  const ClipboardHolder holder(release_name);
  ASSERT_TRUE(holder.WaitUntilHolding());

  win32::Win32Clipboard impatient(std::chrono::milliseconds(100));
  EXPECT_FALSE(impatient.SetText("cannot be placed"));

  SetEvent(release.get());
  ASSERT_TRUE(holder.process().WaitForExit(20000));
  EXPECT_EQ(ReadClipboardText(), kStale);
}

// What the selection hotkey reads back: text, nothing, something else, or a held clipboard.
TEST(Win32Clipboard, ReadsTextAndTellsEmptyOtherAndHeldApart) {
  win32::Win32Clipboard clipboard(std::chrono::milliseconds(100));
  const std::uint32_t before = clipboard.SequenceNumber();
  ASSERT_TRUE(clipboard.SetText("Gr\xC3\xBC\xC3\x9F" "e"));
  EXPECT_NE(clipboard.SequenceNumber(), before);
  ClipboardRead read = clipboard.ReadText();
  EXPECT_EQ(read.content, ClipboardContent::Text);
  EXPECT_EQ(read.text, "Gr\xC3\xBC\xC3\x9F" "e");

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(clipboard.ReadText().content, ClipboardContent::Empty);

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const UINT format = RegisterClipboardFormatW(L"VexmiraTestBinary");
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_NE(SetClipboardData(format, memory), nullptr);
  CloseClipboard();
  EXPECT_EQ(clipboard.ReadText().content, ClipboardContent::Other);

  const std::wstring release_name = L"Local\\" + Wide(UniqueName("vexmira-clipboard-release"));
  const UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, release_name.c_str()));
  ASSERT_TRUE(release);
  const ClipboardHolder holder(release_name);
  ASSERT_TRUE(holder.WaitUntilHolding());
  EXPECT_EQ(clipboard.ReadText().content, ClipboardContent::Unavailable);
  SetEvent(release.get());
  ASSERT_TRUE(holder.process().WaitForExit(20000));
}

constexpr const wchar_t* kMarks[] = {L"ExcludeClipboardContentFromMonitorProcessing",
                                     L"CanIncludeInClipboardHistory",
                                     L"CanUploadToCloudClipboard"};

// A window of the test's own to open the clipboard with, as the program does.
UniqueWindow OwnerWindow() {
  return UniqueWindow(
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The clipboard opened by the test itself, with plain Win32 calls.
class TestClipboard {
 public:
  explicit TestClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~TestClipboard() {
    if (open_) CloseClipboard();
  }
  bool open() const { return open_; }
  bool Place(UINT format, const Bytes& bytes) const {
    UniqueHGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (!memory) return false;
    std::memcpy(GlobalLock(memory.get()), bytes.data(), bytes.size());
    GlobalUnlock(memory.get());
    if (SetClipboardData(format, memory.get()) == nullptr) return false;
    memory.release();
    return true;
  }
  // A format's bytes (as many as were placed: the system may round the block up).
  std::optional<Bytes> Read(UINT format, std::size_t size) const {
    const HANDLE data = GetClipboardData(format);
    if (data == nullptr || GlobalSize(data) < size) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(data));
    if (bytes == nullptr) return std::nullopt;
    Bytes copy(bytes, bytes + size);
    GlobalUnlock(data);
    return copy;
  }
  std::vector<UINT> Formats() const {
    std::vector<UINT> formats;
    for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id))
      formats.push_back(id);
    return formats;
  }

 private:
  bool open_;
};

// DROPFILES and two wide paths, as Explorer puts files on the clipboard.
Bytes FileList() {
  const std::wstring paths =
      std::wstring(L"C:\\users\\a.txt") + L'\0' + L"D:\\b c\\d.png" + L'\0' + L'\0';
  Bytes bytes(sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
  DROPFILES header{};
  header.pFiles = sizeof(DROPFILES);
  header.fWide = TRUE;
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, paths.data(), paths.size() * sizeof(wchar_t));
  return bytes;
}

// A 2 x 2 picture of 24 bits a pixel (rows padded to four bytes).
Bytes Picture() {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 2;
  header.biHeight = 2;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = 16;
  Bytes bytes(sizeof header + 16);
  std::memcpy(bytes.data(), &header, sizeof header);
  const std::uint8_t pixels[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
  std::memcpy(bytes.data() + sizeof header, pixels, sizeof pixels);
  return bytes;
}

Bytes MetafileBits(HENHMETAFILE metafile) {
  Bytes bits(GetEnhMetaFileBits(metafile, 0, nullptr));
  GetEnhMetaFileBits(metafile, static_cast<UINT>(bits.size()), bits.data());
  return bits;
}

HENHMETAFILE DrawnMetafile() {
  const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  Rectangle(dc, 1, 2, 30, 40);
  return CloseEnhMetaFile(dc);
}

std::optional<DWORD> Mark(const TestClipboard& clipboard, const wchar_t* name) {
  const std::optional<Bytes> value = clipboard.Read(RegisterClipboardFormatW(name), sizeof(DWORD));
  if (!value) return std::nullopt;
  DWORD number = 0;
  std::memcpy(&number, value->data(), sizeof number);
  return number;
}

std::vector<std::string> NamesOf(const ClipboardSnapshot& snapshot) {
  std::vector<std::string> names;
  for (const ClipboardFormat& format : snapshot.formats) names.push_back(format.name);
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Text, files, HTML, RTF, a picture, a metafile and a format of another program come
// back byte for byte, in their order and marked; what lives only with its owner does not.
TEST(Win32Clipboard, KeepsTheClipboardsFormatsAndPutsThemBackMarked) {
  const UniqueWindow owner = OwnerWindow();
  ASSERT_TRUE(owner);
  const UINT html = RegisterClipboardFormatW(L"HTML Format");
  const UINT rtf = RegisterClipboardFormatW(L"Rich Text Format");
  const UINT binary = RegisterClipboardFormatW(L"Vexmira Test Binary");
  const UINT ole = RegisterClipboardFormatW(L"DataObject");
  const UINT history = RegisterClipboardFormatW(L"CanIncludeInClipboardHistory");
  const std::wstring text = L"earlier \x00FC text";
  const Bytes text_bytes(reinterpret_cast<const std::uint8_t*>(text.c_str()),
                         reinterpret_cast<const std::uint8_t*>(text.c_str() + text.size() + 1));
  const Bytes html_bytes = BytesOf("Version:0.9\r\nStartHTML:0000000105\r\n<b>bold</b>");
  const Bytes rtf_bytes = BytesOf("{\\rtf1\\ansi {\\b bold}}");
  const Bytes binary_bytes = {0, 1, 0, 2, 0xFF, 0};
  const HENHMETAFILE metafile = DrawnMetafile();
  ASSERT_NE(metafile, nullptr);
  const Bytes metafile_bits = MetafileBits(metafile);
  {
    const TestClipboard clipboard(owner.get());
    ASSERT_TRUE(clipboard.open());
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(clipboard.Place(CF_UNICODETEXT, text_bytes));
    ASSERT_TRUE(clipboard.Place(CF_HDROP, FileList()));
    ASSERT_TRUE(clipboard.Place(html, html_bytes));
    ASSERT_TRUE(clipboard.Place(rtf, rtf_bytes));
    ASSERT_TRUE(clipboard.Place(binary, binary_bytes));
    ASSERT_TRUE(clipboard.Place(CF_DIB, Picture()));
    ASSERT_NE(SetClipboardData(CF_ENHMETAFILE, metafile), nullptr);
    ASSERT_TRUE(clipboard.Place(CF_PRIVATEFIRST, {1, 2, 3, 4}));
    ASSERT_TRUE(clipboard.Place(ole, {0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(clipboard.Place(history, {1, 0, 0, 0}));
  }

  win32::Win32Clipboard clipboard;
  clipboard.SetOwner(reinterpret_cast<WindowId>(owner.get()));
  const std::optional<ClipboardSnapshot> kept = clipboard.Save(kKeptClipboardLimitForTests);
  ASSERT_TRUE(kept.has_value());
  const std::vector<std::string> names = NamesOf(*kept);
  for (const char* name : {"CF_UNICODETEXT", "CF_HDROP", "HTML Format", "Rich Text Format",
                           "Vexmira Test Binary", "CF_DIB", "CF_ENHMETAFILE"})
    EXPECT_TRUE(Has(names, name)) << name;
  // OLE's record of the earlier owner and an earlier mark are left out without a word.
  EXPECT_FALSE(Has(names, "DataObject"));
  EXPECT_FALSE(Has(names, "CanIncludeInClipboardHistory"));
  EXPECT_EQ(kept->lost, std::vector<std::string>{"format 0x0200"});

  ASSERT_TRUE(WriteClipboardText("the selection"));
  ASSERT_EQ(clipboard.Restore(*kept), ClipboardAccess::Done);

  const TestClipboard restored(owner.get());
  ASSERT_TRUE(restored.open());
  EXPECT_EQ(GetClipboardOwner(), owner.get());
  EXPECT_EQ(restored.Read(CF_UNICODETEXT, text_bytes.size()), text_bytes);
  EXPECT_EQ(restored.Read(CF_HDROP, FileList().size()), FileList());
  EXPECT_EQ(restored.Read(html, html_bytes.size()), html_bytes);
  EXPECT_EQ(restored.Read(rtf, rtf_bytes.size()), rtf_bytes);
  EXPECT_EQ(restored.Read(binary, binary_bytes.size()), binary_bytes);
  EXPECT_EQ(restored.Read(CF_DIB, Picture().size()), Picture());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));  // made again from the DIB
  const auto restored_metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
  ASSERT_NE(restored_metafile, nullptr);
  EXPECT_EQ(MetafileBits(restored_metafile), metafile_bits);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_PRIVATEFIRST));
  EXPECT_FALSE(IsClipboardFormatAvailable(ole));
  for (const wchar_t* mark : kMarks) EXPECT_EQ(Mark(restored, mark), DWORD{0}) << Narrow(mark);

  // The kept formats come back in the order the clipboard listed them.
  std::vector<UINT> order;
  for (const UINT id : restored.Formats())
    if (id == CF_UNICODETEXT || id == CF_HDROP || id == html || id == rtf || id == binary)
      order.push_back(id);
  EXPECT_EQ(order, (std::vector<UINT>{CF_UNICODETEXT, CF_HDROP, html, rtf, binary}));
}

// A program that copies a bitmap puts a GDI handle on the clipboard: it comes back
// through the DIB the system makes of it.
TEST(Win32Clipboard, ABitmapComesBackThroughItsDib) {
  const UniqueWindow owner = OwnerWindow();
  const DWORD pixels[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF};
  win32::UniqueBitmap bitmap(CreateBitmap(2, 2, 1, 32, pixels));
  ASSERT_TRUE(bitmap);
  {
    const TestClipboard clipboard(owner.get());
    ASSERT_TRUE(clipboard.open());
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_NE(SetClipboardData(CF_BITMAP, bitmap.get()), nullptr);
    bitmap.release();  // the clipboard's now
  }
  win32::Win32Clipboard clipboard;
  clipboard.SetOwner(reinterpret_cast<WindowId>(owner.get()));
  const std::optional<ClipboardSnapshot> kept = clipboard.Save(kKeptClipboardLimitForTests);
  ASSERT_TRUE(kept.has_value());
  const std::vector<std::string> names = NamesOf(*kept);
  EXPECT_TRUE(Has(names, "CF_DIB") || Has(names, "CF_DIBV5"));
  EXPECT_EQ(kept->lost, std::vector<std::string>{});

  ASSERT_TRUE(WriteClipboardText("the selection"));
  ASSERT_EQ(clipboard.Restore(*kept), ClipboardAccess::Done);
  const TestClipboard restored(owner.get());
  ASSERT_TRUE(restored.open());
  const auto back = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(back, nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = -2;  // top row first, as CreateBitmap took them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  DWORD read[4] = {};
  const HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDIBits(screen, back, 0, 2, read, &info, DIB_RGB_COLORS), 2);
  ReleaseDC(nullptr, screen);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(read[i] & 0xFFFFFF, pixels[i]) << i;
}

TEST(Win32Clipboard, WhatPassesTheBoundIsLostByName) {
  const UniqueWindow owner = OwnerWindow();
  const UINT big = RegisterClipboardFormatW(L"Vexmira Test Big");
  {
    const TestClipboard clipboard(owner.get());
    ASSERT_TRUE(clipboard.open());
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(clipboard.Place(CF_HDROP, FileList()));
    ASSERT_TRUE(clipboard.Place(big, Bytes(1 << 20, 7)));
  }
  win32::Win32Clipboard clipboard;
  const std::optional<ClipboardSnapshot> kept = clipboard.Save(64 * 1024);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(NamesOf(*kept), std::vector<std::string>{"CF_HDROP"});
  EXPECT_EQ(kept->lost, std::vector<std::string>{"Vexmira Test Big (too large)"});
}

TEST(Win32Clipboard, AnEmptyClipboardIsPutBackEmptyWithoutMarks) {
  const UniqueWindow owner = OwnerWindow();
  {
    const TestClipboard clipboard(owner.get());
    ASSERT_TRUE(clipboard.open());
    ASSERT_TRUE(EmptyClipboard());
  }
  win32::Win32Clipboard clipboard;
  const std::optional<ClipboardSnapshot> kept = clipboard.Save(kKeptClipboardLimitForTests);
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(kept->formats.empty());
  ASSERT_TRUE(WriteClipboardText("the selection"));
  ASSERT_EQ(clipboard.Restore(*kept), ClipboardAccess::Done);
  EXPECT_EQ(CountClipboardFormats(), 0);
}

// The addresses a search leaves are for pasting: no marks on them, and the program's
// window owns the clipboard afterwards.
TEST(Win32Clipboard, TextIsPlacedForTheOwnerAndUnmarked) {
  const UniqueWindow owner = OwnerWindow();
  win32::Win32Clipboard clipboard;
  clipboard.SetOwner(reinterpret_cast<WindowId>(owner.get()));
  ASSERT_TRUE(clipboard.SetText("https://x/?q=a "));
  const TestClipboard placed(owner.get());
  ASSERT_TRUE(placed.open());
  EXPECT_EQ(GetClipboardOwner(), owner.get());
  for (const wchar_t* mark : kMarks)
    EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormatW(mark))) << Narrow(mark);
}

// The selection hotkey tries again on a timer: a held clipboard is told at once, not waited for.
TEST(Win32Clipboard, KeepingAndPuttingBackTryOnceWhileAnotherProgramHoldsIt) {
  ASSERT_TRUE(WriteClipboardText(kStale));
  win32::Win32Clipboard clipboard;
  const std::optional<ClipboardSnapshot> kept = clipboard.Save(kKeptClipboardLimitForTests);
  ASSERT_TRUE(kept.has_value());

  const std::wstring release_name = L"Local\\" + Wide(UniqueName("vexmira-clipboard-release"));
  const UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, release_name.c_str()));
  ASSERT_TRUE(release);
  const ClipboardHolder holder(release_name);
  ASSERT_TRUE(holder.WaitUntilHolding());
  const ULONGLONG asked = GetTickCount64();
  EXPECT_FALSE(clipboard.Save(kKeptClipboardLimitForTests).has_value());
  EXPECT_EQ(clipboard.Restore(*kept), ClipboardAccess::Held);
  EXPECT_EQ(clipboard.ReadText().content, ClipboardContent::Unavailable);
  EXPECT_LT(GetTickCount64() - asked, 100u);
  SetEvent(release.get());
  ASSERT_TRUE(holder.process().WaitForExit(20000));
  EXPECT_EQ(clipboard.Restore(*kept), ClipboardAccess::Done);
  EXPECT_EQ(ReadClipboardText(), kStale);
}

}  // namespace
}  // namespace vexmira::test
