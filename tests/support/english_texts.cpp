#include "support/english_texts.h"

#include "support/table_texts.h"

namespace vexmira {

namespace {
class NoReports : public Reports {
 public:
  void Report(std::string_view, std::string_view) override {}
};
}  // namespace

const Texts& EnglishTexts() {
  static const TableTextSource source;
  static NoReports reports;
  static const Texts texts(source, reports);
  return texts;
}

}  // namespace vexmira
