#include <gtest/gtest.h>

#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_reports.h"
#include "search/process_killer.h"

namespace vexmira {
namespace {

using Process = fake::FakeProcessControl::Process;
using std::chrono::milliseconds;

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
  fake::FakeReports reports;
  EXPECT_TRUE(KillProcessesByName(processes, "browser.exe", reports));
  EXPECT_TRUE(reports.lines.empty());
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
    fake::FakeReports reports;
    EXPECT_EQ(KillProcessesByName(processes, c.name, reports), c.expected) << c.label;
  }
}

TEST(KillProcessesByName, AFailureMidwayAnswersFalseEvenAfterEndingSome) {
  fake::FakeProcessControl processes;
  processes.processes = {{1, "b.exe"}, {2, "b.exe"}, {3, "b.exe"}};
  processes.fail_after = 1;
  fake::FakeReports reports;
  EXPECT_FALSE(KillProcessesByName(processes, "b.exe", reports));
  EXPECT_FALSE(processes.processes[0].running);
  EXPECT_TRUE(processes.processes[1].running);
}

// The processes are gone before the caller goes on, unless one takes longer
// than the bounded wait: then it is reported and the caller goes on all the same.
TEST(KillProcessesByName, WaitsForTheEndedProcessesToBeGoneAndReportsThoseThatStay) {
  const struct {
    const char* label;
    milliseconds ending_time;
    bool gone;
  } cases[] = {
      {"gone at once", milliseconds(0), true},
      {"gone within the wait", milliseconds(2000), true},
      {"still there after the wait", milliseconds(60000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fake::EventLog log;
    fake::FakeProcessControl processes{&log};
    processes.processes = {{7, "b.exe"}, {8, "b.exe"}};
    processes.processes[1].ending_time = c.ending_time;
    fake::FakeReports reports;

    EXPECT_TRUE(KillProcessesByName(processes, "b.exe", reports));

    EXPECT_EQ(log.events.back(), "wait 7 8");
    EXPECT_FALSE(processes.processes[0].running);
    EXPECT_EQ(processes.processes[1].running, !c.gone);
    if (c.gone)
      EXPECT_TRUE(reports.lines.empty());
    else
      EXPECT_EQ(reports.lines, std::vector<std::string>{
                                   "search: the processes of \"b.exe\" with the ids 8 were still "
                                   "there 3 s after they were ended; the browser starts all the same"});
  }
}

// A WMI that does not answer in time ends nothing and holds up no one for long.
TEST(KillProcessesByName, AQueryThatDoesNotAnswerInTimeEndsNothingAndIsReported) {
  const struct {
    milliseconds answer_time;
    bool ended;
  } cases[] = {{milliseconds(2000), true}, {milliseconds(60000), false}};
  for (const auto& c : cases) {
    fake::FakeProcessControl processes;
    processes.processes = {{1, "b.exe"}};
    processes.answer_time = c.answer_time;
    fake::FakeReports reports;
    EXPECT_EQ(KillProcessesByName(processes, "b.exe", reports), c.ended) << c.answer_time.count();
    EXPECT_EQ(processes.processes[0].running, !c.ended);
    if (c.ended)
      EXPECT_TRUE(reports.lines.empty());
    else
      EXPECT_EQ(reports.lines, std::vector<std::string>{
                                   "search: the processes of \"b.exe\" could not all be listed "
                                   "(WMI failed or did not answer within 3 s)"});
  }
}

}  // namespace
}  // namespace vexmira
