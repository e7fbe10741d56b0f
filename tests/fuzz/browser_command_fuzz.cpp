// libFuzzer target for registered browser commands. After the first byte the
// input is read as the command text itself, and as a registry value read the
// way browser discovery reads shell\open\command and App Paths values. The
// first byte picks the value's type (bits 0-1: REG_SZ, REG_EXPAND_SZ or
// another), whether variables can be expanded (bit 2 clear) and whether the
// value holds the text as UTF-16 (bit 3 set) or the raw bytes as they come.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browsers/browser_command.h"
#include "browsers/registered_executable.h"
#include "fuzz/fuzz_failure.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"
#include "platform/text.h"

namespace vexmira {
namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view input, std::string_view detail) {
  fuzz::Fail("browser_command_fuzz", what, input, detail);
}

bool EndsWithExe(std::string_view path) {
  if (path.size() < 4) return false;
  std::string tail(path.substr(path.size() - 4));
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return tail == ".exe";
}

// An accepted command names an absolute X:\...\name.exe taken whole from the
// command, with nothing that could start something else in it; the same
// executable written alone in quotes reads back as itself.
void CheckCommand(std::string_view command) {
  const ParsedCommand parsed = ParseBrowserCommand(command);
  if (parsed.executable.empty() == parsed.problem.empty())
    Fail("a command must give either an executable or a problem", command,
         parsed.executable + " / " + parsed.problem);
  if (parsed.executable.empty()) return;

  const std::string& exe = parsed.executable;
  if (command.find(exe) == std::string_view::npos)
    Fail("the executable is not part of the command", command, exe);
  const char drive = exe[0];
  if (exe.size() < 8 || !((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z')) ||
      exe[1] != ':' || exe[2] != '\\' || !EndsWithExe(exe) || exe[exe.size() - 5] == '\\')
    Fail("the executable is not an absolute X:\\...\\name.exe path", command, exe);
  for (const char ch : exe) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || ch == '"' || ch == '<' || ch == '>' || ch == '|' || ch == '*' ||
        ch == '?')
      Fail("the executable holds a quote, a control or a wildcard character", command, exe);
  }
  if (Utf8ToUtf16(exe).size() + 5 <= kMaxCommandLength) {
    const ParsedCommand quoted = ParseBrowserCommand("\"" + exe + "\" %1");
    if (quoted.executable != exe)
      Fail("the executable in quotes does not read back as itself", command,
           exe + " -> " + quoted.executable + " / " + quoted.problem);
  }
}

// The registry's value, whatever its bytes, is found only as a text whose
// command ParseBrowserCommand accepts, and gives that command's executable.
void CheckRegistryValue(std::uint8_t selector, std::string_view bytes) {
  static constexpr std::uint32_t kTypes[] = {reg::kSz, reg::kExpandSz, 3 /* REG_BINARY */,
                                             4 /* REG_DWORD */};
  const std::uint32_t type = kTypes[selector % 4];
  const bool with_environment = (selector & 4) == 0;

  fake::FakeRegistry registry;
  const std::string path = "Software\\Clients\\StartMenuInternet\\Fuzz\\shell\\open\\command";
  RegistryValue value;
  value.type = type;
  if (selector & 8)
    value.data = MakeStringValue(std::string(bytes), type).data;
  else
    value.data.assign(bytes.begin(), bytes.end());
  registry.SetValue(RegistryRoot::LocalMachine, path, "", value);
  fake::FakeEnvironmentStrings environment;
  environment.variables = {{"ProgramFiles", "C:\\Program Files"}, {"LOCALAPPDATA", "C:\\Users\\u\\AppData\\Local"}};

  const RegisteredExecutable found = ReadRegisteredExecutable(
      registry, RegistryRoot::LocalMachine, path, with_environment ? &environment : nullptr);
  if (found.status == RegisteredExecutable::Status::Absent)
    Fail("a value that is there reads as absent", bytes, "");
  if (found.status == RegisteredExecutable::Status::Refused) {
    if (found.problem.empty() || !found.executable.empty())
      Fail("a refusal without its reason, or with an executable", bytes, found.problem);
    return;
  }
  if (type != reg::kSz && type != reg::kExpandSz)
    Fail("a value that is not a text gave an executable", bytes, found.executable);
  std::string command = StringFromRegistryData(value.data);
  if (type == reg::kExpandSz) {
    if (!with_environment) Fail("a REG_EXPAND_SZ value was used unexpanded", bytes, found.executable);
    command = *environment.Expand(command);
    if (found.executable.find('%') != std::string::npos)
      Fail("a variable was left in the executable", bytes, found.executable);
  }
  if (found.executable != ParseBrowserCommand(command).executable)
    Fail("the executable is not the one of the value's command", bytes, found.executable);
}

// Text stored as registry string data reads back as the same text.
void CheckStringData(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size())
    if (NextCodePoint(text, i) == kIllFormedUtf8) return;
  const std::string back = StringFromRegistryData(MakeStringValue(std::string(text)).data);
  if (back != text) Fail("text does not survive registry string data", text, back);
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  vexmira::CheckCommand(rest);
  vexmira::CheckRegistryValue(data[0], rest);
  vexmira::CheckStringData(rest);
  return 0;
}
