#include <gtest/gtest.h>

#include "platform/fake/fake_processes.h"
#include "search/process_killer.h"

namespace vexmira {
namespace {

using Process = fake::FakeProcessControl::Process;

TEST(ProcessQuery, NamesStayInsideTheirLiteral) {
  const std::string names[] = {"firefox.exe", "", "it's.exe", "a\\\"b", "\"", "\\", "x\" OR Name <> \""};
  for (const std::string& name : names) {
    EXPECT_EQ(fake::FakeProcessControl::NameFromQuery(ProcessQueryFor(name)), name) << name;
  }
  EXPECT_EQ(ProcessQueryFor("firefox.exe"),
            "Select * from Win32_Process Where Name = \"firefox.exe\"");
}

TEST(KillProcessesByName, EndsEveryProcessOfThatName) {
  fake::FakeProcessControl processes;
  processes.processes = {{1, "browser.exe"}, {2, "other.exe"}, {3, "BROWSER.EXE"}, {4, "browser.exe"}};
  EXPECT_TRUE(KillProcessesByName(processes, "browser.exe"));
  EXPECT_FALSE(processes.processes[0].running);
  EXPECT_TRUE(processes.processes[1].running);
  EXPECT_FALSE(processes.processes[2].running);
  EXPECT_FALSE(processes.processes[3].running);
}

TEST(KillProcessesByName, AnswersWhetherAnythingWasEnded) {
  const struct {
    const char* label;
    std::vector<Process> table;
    std::string name;
    bool fail_wmi;
    bool expected;
  } cases[] = {
      {"none running", {{1, "other.exe"}}, "browser.exe", false, false},
      {"empty name matches nothing", {{1, "browser.exe"}}, "", false, false},
      {"apostrophe in the name", {{1, "it's.exe"}}, "it's.exe", false, true},
      {"WMI fails", {{1, "browser.exe"}}, "browser.exe", true, false},
      {"cannot open: skipped", {{1, "b.exe", false}, {2, "b.exe"}}, "b.exe", false, true},
      {"only failures", {{1, "b.exe", false}, {2, "b.exe", true, false}}, "b.exe", false, false},
  };
  for (const auto& c : cases) {
    fake::FakeProcessControl processes;
    processes.processes = c.table;
    processes.fail_wmi = c.fail_wmi;
    EXPECT_EQ(KillProcessesByName(processes, c.name), c.expected) << c.label;
  }
}

TEST(KillProcessesByName, AFailureMidwayAnswersFalseEvenAfterEndingSome) {
  fake::FakeProcessControl processes;
  processes.processes = {{1, "b.exe"}, {2, "b.exe"}, {3, "b.exe"}};
  processes.fail_after = 1;
  EXPECT_FALSE(KillProcessesByName(processes, "b.exe"));
  EXPECT_FALSE(processes.processes[0].running);
  EXPECT_TRUE(processes.processes[1].running);
}

}  // namespace
}  // namespace vexmira
