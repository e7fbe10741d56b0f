#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "suggestions/suggestion_answer.h"

namespace vexmira {
namespace {

using Strings = std::vector<std::string>;

struct AnswerCase {
  const char* what;
  std::string body;
  std::optional<Strings> expected;
};

void ExpectAnswers(const std::vector<AnswerCase>& cases) {
  for (const AnswerCase& c : cases)
    EXPECT_EQ(ReadSuggestionAnswer(c.body), c.expected) << c.what << ": " << c.body;
}

TEST(SuggestionAnswer, ReadsBothShapes) {
  ExpectAnswers({
      {"listed", R"(["fo", ["foo", "food"]])", Strings{"foo", "food"}},
      {"listed with descriptions and addresses",
       R"(["fo",["foo"],["a word"],["https://example.test/?q=foo"]])", Strings{"foo"}},
      {"listed, other items skipped",
       R"(["fo",["a",1,-2.5e3,null,true,false,{"x":["y"]},["z"],"b"]])", Strings{"a", "b"}},
      {"listed, none", R"(["fo",[]])", Strings{}},
      {"listed, nested further elements",
       R"(["q",["a"],{"k":[1,{"m":"n"}],"l":{}},[[]],0])", Strings{"a"}},
      {"objects", R"([{"phrase":"a"},{"score":2,"phrase":"b"}])", Strings{"a", "b"}},
      {"objects without a string phrase skipped",
       R"([{"phrase":1},{"name":"x"},{},{"phrase":["y"]},{"phrase":"c"}])", Strings{"c"}},
      {"non-objects among objects skipped", R"([{"phrase":"a"},3,"x",["y"],{"phrase":"b"}])",
       Strings{"a", "b"}},
      {"the first string phrase of an object",
       R"([{"phrase":"a","phrase":"b"},{"phrase":null,"phrase":"c"}])", Strings{"a", "c"}},
      {"a phrase nested deeper is not the object's", R"([{"x":{"phrase":"deep"}}])", Strings{}},
      {"escaped member name", R"([{"phr\u0061se":"a"}])", Strings{"a"}},
      {"empty outer array", "[]", Strings{}},
      {"blanks and a byte order mark", "\xEF\xBB\xBF \t[ \"q\" ,\r\n [ \"a\" ] ] \n", Strings{"a"}},
      {"empty strings kept for the rows to drop", R"(["q",["",""]])", Strings{"", ""}},
  });
}

TEST(SuggestionAnswer, RefusesWhatIsNotAnAnswer) {
  ExpectAnswers({
      {"empty", "", std::nullopt},
      {"blanks", " \n", std::nullopt},
      {"plain text", "not json", std::nullopt},
      {"html", "<html><body>Too many requests</body></html>", std::nullopt},
      {"null", "null", std::nullopt},
      {"object", R"({"phrase":"a"})", std::nullopt},
      {"string", R"("a")", std::nullopt},
      {"numbers", "[1,2]", std::nullopt},
      {"array first", R"([["a"]])", std::nullopt},
      {"phrase alone", R"(["q"])", std::nullopt},
      {"second element a string", R"(["q","a"])", std::nullopt},
      {"second element an object", R"(["q",{"a":"b"}])", std::nullopt},
      {"trailing garbage", R"(["q",["a"]] x)", std::nullopt},
      {"second value", R"(["q",["a"]][])", std::nullopt},
      {"extra bracket", R"(["q",["a"]]])", std::nullopt},
      {"trailing comma", R"(["q",["a",]])", std::nullopt},
      {"unterminated string", R"(["q",["a)", std::nullopt},
      {"unterminated array", R"(["q",["a"])", std::nullopt},
      {"raw control character", "[\"q\",[\"a\tb\"]]", std::nullopt},
      {"raw NUL", std::string("[\"q\",[\"a\0b\"]]", 11), std::nullopt},
      {"unknown escape", R"(["q",["\x41"]])", std::nullopt},
      {"short \\u", R"(["q",["\u12"]])", std::nullopt},
      {"bad hex", R"(["q",["\u12G4"]])", std::nullopt},
      {"leading zero", R"(["q",["a"],01])", std::nullopt},
      {"bare point", R"(["q",["a"],1.])", std::nullopt},
      {"bare minus", R"(["q",["a"],-])", std::nullopt},
      {"cut word", R"(["q",["a"],tru])", std::nullopt},
      {"unquoted member", R"([{phrase:"a"}])", std::nullopt},
      {"missing colon", R"([{"phrase" "a"}])", std::nullopt},
      {"single quotes", "['q',['a']]", std::nullopt},
      {"comment", "[\"q\",[\"a\"]] // more", std::nullopt},
  });
}

TEST(SuggestionAnswer, DecodesEscapes) {
  ExpectAnswers({
      {"simple escapes", R"(["q",["a\"b\\c\/d\b\f\n\r\te"]])", Strings{"a\"b\\c/d\b\f\n\r\te"}},
      {"\\u in the first planes", R"(["q",["\u00e9\u20AC\u0041"]])",
       Strings{"\xC3\xA9\xE2\x82\xAC" "A"}},
      {"surrogate pair", R"(["q",["\ud83d\ude00!"]])", Strings{"\xF0\x9F\x98\x80!"}},
      {"NUL dropped", R"(["q",["a\u0000b"]])", Strings{"ab"}},
      {"raw UTF-8 kept", "[\"q\",[\"caf\xC3\xA9 \xF0\x9F\x98\x80\"]]",
       Strings{"caf\xC3\xA9 \xF0\x9F\x98\x80"}},
      {"phrase in the objects shape", R"([{"phrase":"\u00e9t\u00e9"}])", Strings{"\xC3\xA9t\xC3\xA9"}},
  });
}

// A service that gets the text wrong is read as far as it can be; a string
// that cannot be text at all makes the answer unreadable.
TEST(SuggestionAnswer, IllFormedTextBecomesReplacementOrIsRefused) {
  const std::string fffd = "\xEF\xBF\xBD";
  ExpectAnswers({
      {"Latin-1 byte", "[\"q\",[\"caf\xE9\",\"ok\"]]", Strings{"caf" + fffd, "ok"}},
      {"stray continuation byte", "[\"q\",[\"a\x80" "b\"]]", Strings{"a" + fffd + "b"}},
      {"cut sequence before the quote", "[\"q\",[\"a\xE2\x82\"]]", Strings{"a" + fffd}},
      {"overlong slash", "[\"q\",[\"\xC0\xAF\"]]", Strings{fffd}},
      {"encoded surrogate", "[\"q\",[\"\xED\xA0\x80\"]]", Strings{fffd}},
      {"beyond U+10FFFF", "[\"q\",[\"\xF4\x90\x80\x80\"]]", Strings{fffd}},
      {"in a member name", "[{\"phrase\xFF\":\"a\",\"phrase\":\"b\"}]", Strings{"b"}},
      {"ill-formed byte outside strings", "[\"q\",[\"a\"]]\xFF", std::nullopt},
      {"lone high surrogate", R"(["q",["a\ud83db"]])", std::nullopt},
      {"lone low surrogate", R"(["q",["\ude00"]])", std::nullopt},
      {"high surrogate then a letter", R"(["q",["\ud83d\u0041"]])", std::nullopt},
      {"lone surrogate in an ignored element", R"(["q",["a"],["\ud800"]])", std::nullopt},
  });
}

// The value as an ignored third element: the answer is read only if the value is JSON.
std::string AfterSuggestions(const std::string& value) { return R"(["q",["a"],)" + value + "]"; }

TEST(SuggestionAnswer, NumbersAreReadStrictlyAndRefusedBeyondTheLargestDouble) {
  const std::optional<Strings> read = Strings{"a"};
  const std::optional<Strings> refused = std::nullopt;
  // 2^1024 - 2^970: halfway between the largest double and 2^1024, so it rounds to infinity.
  const std::string infinite =
      "17976931348623158079372897140530341507993413271003782693617377898044496829"
      "27647509466490179775872070963302864166928879109465555478519404026306574886"
      "71505820681908902000708383676273854845817711531764475730270069855571366959"
      "62284291481986083493647529271907416844436551070434271155969950809304288017"
      "7904174497792";
  const std::string below_infinite = infinite.substr(0, infinite.size() - 1) + "1";
  std::vector<AnswerCase> cases = {
      {"zero", AfterSuggestions("0"), read},
      {"minus zero", AfterSuggestions("-0.0"), read},
      {"fraction and exponent", AfterSuggestions("-12.5e-3"), read},
      {"exponent forms", AfterSuggestions("[1e5,1E5,1e+5,1e-5,1E-05]"), read},
      {"beyond 64 bits", AfterSuggestions("[18446744073709551616,-9223372036854775809]"), read},
      {"the largest double", AfterSuggestions("1.7976931348623157e308"), read},
      {"just below halfway to 2^1024", AfterSuggestions("1.7976931348623158e308"), read},
      {"the same, written otherwise", AfterSuggestions("0.00017976931348623158e312"), read},
      {"an integer just below halfway", AfterSuggestions(below_infinite), read},
      {"tiny", AfterSuggestions("4.9e-324"), read},
      {"too tiny, read as zero", AfterSuggestions("1e-400"), read},
      {"zero with a huge exponent", AfterSuggestions("0.000e99999999999999999999999"), read},
      {"a huge exponent made up by leading zeros",
       AfterSuggestions("0." + std::string(400, '0') + "1e400"), read},
      {"just above halfway", AfterSuggestions("1.7976931348623159e308"), refused},
      {"negative, just above halfway", AfterSuggestions("-1.7976931348623159e308"), refused},
      {"halfway itself", AfterSuggestions(infinite), refused},
      {"halfway with a fraction of zeros", AfterSuggestions(infinite + ".000"), refused},
      {"halfway and a little more", AfterSuggestions(infinite + ".0001"), refused},
      {"halfway as a fraction", AfterSuggestions("0." + infinite + "e309"), refused},
      {"ten to the 309th", AfterSuggestions("1e309"), refused},
      {"a huge exponent", AfterSuggestions("1e99999999999999999999999"), refused},
      {"a long integer", AfterSuggestions("1" + std::string(400, '0')), refused},
      {"plus sign", AfterSuggestions("+1"), refused},
      {"no integer part", AfterSuggestions(".5"), refused},
      {"no fraction digits", AfterSuggestions("1.e5"), refused},
      {"no exponent digits", AfterSuggestions("1e"), refused},
      {"exponent sign alone", AfterSuggestions("1e+"), refused},
      {"leading zero, negative", AfterSuggestions("-01"), refused},
      {"two minus signs", AfterSuggestions("--1"), refused},
      {"hexadecimal", AfterSuggestions("0x10"), refused},
      {"infinity", AfterSuggestions("Infinity"), refused},
      {"not a number", AfterSuggestions("NaN"), refused},
      {"digit separator", AfterSuggestions("1_000"), refused},
      {"two numbers", AfterSuggestions("1 2"), refused},
  };
  ExpectAnswers(cases);
}

TEST(SuggestionAnswer, JsonIsReadStrictly) {
  const std::optional<Strings> read = Strings{"a"};
  const std::optional<Strings> refused = std::nullopt;
  ExpectAnswers({
      {"every kind of value", AfterSuggestions(R"([true,false,null,{"":[{}],"k":"v"},""])"), read},
      {"blanks everywhere", "[ \"q\" , [ \"a\" ] , { \"k\" : [ ] , \"l\" : { } } ]", read},
      {"capital literal", AfterSuggestions("True"), refused},
      {"cut literal", AfterSuggestions("nul"), refused},
      {"long literal", AfterSuggestions("nulll"), refused},
      {"literals run together", AfterSuggestions("truefalse"), refused},
      {"empty element", AfterSuggestions("[,]"), refused},
      {"doubled comma", AfterSuggestions("[1,,2]"), refused},
      {"missing comma", R"(["q" ["a"]])", refused},
      {"colon in an array", AfterSuggestions("[1:2]"), refused},
      {"trailing comma in an object", AfterSuggestions(R"({"k":1,})"), refused},
      {"member without a value", AfterSuggestions(R"({"k"})"), refused},
      {"member without a name", AfterSuggestions(R"({:1})"), refused},
      {"number as a name", AfterSuggestions(R"({1:2})"), refused},
      {"missing comma between members", AfterSuggestions(R"({"k":1 "l":2})"), refused},
      {"array closed as an object", R"(["q",["a"}])", refused},
      {"object closed as an array", AfterSuggestions(R"({"k":1])"), refused},
      {"close alone", "]", refused},
      {"form feed as a blank", "[\"q\",\f[\"a\"]]", refused},
      {"no-break space as a blank", "[\"q\",\xC2\xA0[\"a\"]]", refused},
      // As for a C string.
      {"NUL after the value ends the body", std::string(R"(["q",["a"]] )") + '\0' + "x", read},
      {"NUL within the value", std::string(R"(["q",["a"])") + '\0' + "]", refused},
      {"byte order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF[\"q\",[\"a\"]]", refused},
      {"byte order mark after a blank", " \xEF\xBB\xBF[\"q\",[\"a\"]]", refused},
      {"cut byte order mark", "\xEF\xBB[\"q\",[\"a\"]]", refused},
  });
}

TEST(SuggestionAnswer, StringEscapesAreReadStrictly) {
  const std::optional<Strings> refused = std::nullopt;
  ExpectAnswers({
      {"capital hex pair", R"(["q",["\uD83D\uDE00"]])", Strings{"\xF0\x9F\x98\x80"}},
      {"first supplementary", R"(["q",["\ud800\udc00"]])", Strings{"\xF0\x90\x80\x80"}},
      {"last code point", R"(["q",["\udbff\udfff"]])", Strings{"\xF4\x8F\xBF\xBF"}},
      {"last of the basic plane", R"(["q",["\uffff"]])", Strings{"\xEF\xBF\xBF"}},
      {"escaped control character kept", R"(["q",["a\u001fb"]])", Strings{"a\x1F" "b"}},
      {"DEL as it is", "[\"q\",[\"a\x7F\"]]", Strings{"a\x7F"}},
      {"escapes in a member name",
       R"([{"\ud83d\ude00":"x","ph\u0072ase":"a"}])", Strings{"a"}},
      {"NUL in a member name", R"([{"phrase\u0000":"x","phrase":"a"}])", Strings{"a"}},
      {"high surrogates twice", R"(["q",["\ud83d\ud83d"]])", refused},
      {"high surrogate then another escape", R"(["q",["\ud83d\n"]])", refused},
      {"high surrogate at the end", R"(["q",["\ud83d"]])", refused},
      {"high surrogate then a cut escape", R"(["q",["\ud83d\ude0"]])", refused},
      {"lone surrogate in a member name", R"([{"\udc00":"x","phrase":"a"}])", refused},
      {"capital U", R"(["q",["\U0041"]])", refused},
      {"escaped apostrophe", R"(["q",["\'"]])", refused},
      {"escaped letter a", R"(["q",["\a"]])", refused},
      {"escaped blank", R"(["q",["\ "]])", refused},
      {"backslash at the end", R"(["q",["\)", refused},
      {"\\u at the end", R"(["q",["\u)", refused},
      {"raw line feed", "[\"q\",[\"a\nb\"]]", refused},
      {"raw unit separator", "[\"q\",[\"a\x1F\"]]", refused},
  });
}

// open * levels, then the middle, then close * levels.
std::string Nested(int levels, const std::string& open, const std::string& close,
                   const std::string& middle = "") {
  std::string s;
  for (int i = 0; i < levels; ++i) s += open;
  s += middle;
  for (int i = 0; i < levels; ++i) s += close;
  return s;
}

TEST(SuggestionAnswer, NestingUpToTheLimitIsReadDeeperIsRefused) {
  // The outer array is one level, so 63 more reach the limit of 64.
  ExpectAnswers({
      {"arrays to the limit", R"(["q",["a"],)" + Nested(63, "[", "]") + "]", Strings{"a"}},
      {"objects to the limit", R"(["q",["a"],)" + Nested(63, R"({"k":)", "}", "1") + "]",
       Strings{"a"}},
      {"one object too deep", R"(["q",["a"],)" + Nested(64, R"({"k":)", "}", "1") + "]",
       std::nullopt},
      {"one array too deep", R"(["q",["a"],)" + Nested(64, "[", "]") + "]", std::nullopt},
      {"inside the suggestions", R"(["q",["a",)" + Nested(63, "[", "]") + "]]", std::nullopt},
      {"within the suggestions, to the limit", R"(["q",["a",)" + Nested(62, "[", "]") + "]]",
       Strings{"a"}},
      {"deep in an objects answer", "[" + Nested(100000, R"({"phrase":)", "}", "1") + "]", std::nullopt},
      {"far too deep", Nested(1'000'000, "[", "]"), std::nullopt},
      {"far too deep, never closed", std::string(1'000'000, '['), std::nullopt},
  });
}

TEST(SuggestionAnswer, LongAnswersAreReadButOnlyTheFirstSuggestionsKept) {
  std::string body = R"(["q",[)";
  Strings first;
  for (int i = 0; i < 10000; ++i) {
    const std::string s = "s" + std::to_string(i);
    body += (i ? ",\"" : "\"") + s + "\"";
    if (first.size() < kMaxAnswerSuggestions) first.push_back(s);
  }
  body += "]]";
  EXPECT_EQ(ReadSuggestionAnswer(body), first);

  // The rest is still checked: a fault at the very end refuses the answer.
  EXPECT_EQ(ReadSuggestionAnswer(body.substr(0, body.size() - 1)), std::nullopt);

  std::string objects = "[";
  for (int i = 0; i < 10000; ++i) objects += (i ? "," : "") + std::string(R"({"phrase":"p"})");
  objects += "]";
  const std::optional<Strings> read = ReadSuggestionAnswer(objects);
  EXPECT_EQ(read, Strings(kMaxAnswerSuggestions, "p"));
}

TEST(SuggestionAnswer, HugeStringsAreRead) {
  const std::string huge(3 << 20, 'x');
  EXPECT_EQ(ReadSuggestionAnswer(R"(["q",["a",")" + huge + R"(","b"]])"),
            (Strings{"a", huge, "b"}));
  // As the ignored first element, and never closed.
  EXPECT_EQ(ReadSuggestionAnswer("[\"" + huge + R"(",["a"]])"), Strings{"a"});
  EXPECT_EQ(ReadSuggestionAnswer(R"(["q",[")" + huge), std::nullopt);
  std::string escapes;
  for (int i = 0; i < (1 << 18); ++i) escapes += "\\u00e9";
  const std::optional<Strings> read = ReadSuggestionAnswer(R"(["q",[")" + escapes + "\"]]");
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ(read->front().size(), 2u << 18);
  EXPECT_EQ(read->front().substr(0, 4), "\xC3\xA9\xC3\xA9");
}

}  // namespace
}  // namespace vexmira
