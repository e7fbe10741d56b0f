#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

#include "search/engine_keyword.h"
#include "search/user_engine.h"
#include "support/windows_arguments.h"

namespace vexmira {
namespace {

struct TemplateCase {
  const char* label;
  std::string url_template;
  std::optional<std::string> reason;  // nothing: valid
};

TEST(CheckTemplate, Table) {
  const std::string long_path = "https://example.com/?q={q}&pad=";
  const std::string at_limit = long_path + std::string(kMaxTemplateLength - long_path.size(), 'x');
  const TemplateCase cases[] = {
      {"valid", "https://en.wikipedia.org/w/index.php?search={q}", std::nullopt},
      {"plain http", "http://example.com/search?q={q}", std::nullopt},
      {"scheme in capitals", "HTTPS://example.com/?q={q}", std::nullopt},
      {"placeholder in the path", "https://example.com/find/{q}", std::nullopt},
      {"two placeholders", "https://example.com/?q={q}&again={q}", std::nullopt},
      {"%s as other tools write it", "https://example.com/?q=%s", std::nullopt},
      {"a percent-encoding besides", "https://example.com/?lang=a%20b&q={q}", std::nullopt},
      {"non-ASCII path", "https://ja.wikipedia.org/wiki/\xE7\x89\xB9\xE5\x88\xA5:Search?q={q}",
       std::nullopt},
      {"exactly 2048 characters", at_limit, std::nullopt},
      {"no placeholder", "https://example.com/?q=",
       "the address must contain the placeholder {q} (or %s) where the phrase goes"},
      {"placeholder in capitals is none", "https://example.com/?q={Q}",
       "the address must contain the placeholder {q} (or %s) where the phrase goes"},
      {"javascript:", "javascript:alert({q})", "the address must start with http:// or https://"},
      {"file:", "file:///C:/Windows/{q}", "the address must start with http:// or https://"},
      {"ftp:", "ftp://example.com/{q}", "the address must start with http:// or https://"},
      {"scheme without slashes", "https:example.com/{q}",
       "the address must start with http:// or https://"},
      {"an option instead of an address", "--headless={q}",
       "the address must start with http:// or https://"},
      {"blank adds an argument", "https://example.com/?q={q} --new-window",
       "the address must not contain blanks"},
      {"no-break space", "https://example.com/?q=\xC2\xA0{q}", "the address must not contain blanks"},
      {"ideographic space", "https://example.com/\xE3\x80\x80?q={q}",
       "the address must not contain blanks"},
      {"double quote", "https://example.com/?q=\"{q}\"", "the address must not contain quotes"},
      {"quote that leaves the argument", "https://example.com/?q={q}\"\" --x",
       "the address must not contain quotes"},
      {"single quote", "https://example.com/?q='{q}'", "the address must not contain quotes"},
      {"TAB", "https://example.com/?q=\t{q}",
       "the address must not contain control characters (a TAB included)"},
      {"line feed", "https://example.com/?q={q}\n",
       "the address must not contain control characters (a TAB included)"},
      {"C1 control", "https://example.com/?q={q}\xC2\x85",
       "the address must not contain control characters (a TAB included)"},
      {"too long", at_limit + "x", "the address is longer than 2048 characters"},
      {"empty", "", "the address is empty"},
      {"no host", "https:///?q={q}", "the address has no host name after https://"},
      {"phrase picks the site", "https://{q}/", "the placeholder {q} must come after the host name, not in it"},
      {"phrase in the host name", "https://{q}.example.com/",
       "the placeholder {q} must come after the host name, not in it"},
      {"%s in the host name", "http://www.%s.com/",
       "the placeholder {q} must come after the host name, not in it"},
      {"not UTF-8", "https://example.com/?q={q}\xC3", "the address is not valid UTF-8 text"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTemplate(c.url_template), c.reason) << c.label;
}

// A suggestion address is fetched by the program itself, so only https goes
// out; plain http only when the whole host part is a loopback name.
TEST(CheckSuggestionTemplate, Table) {
  const std::string https_only =
      "the suggestion address must start with https:// (http:// only to this computer: "
      "127.0.0.1, localhost or [::1])";
  const TemplateCase cases[] = {
      {"https", "https://suggest.example/ac?q={q}", std::nullopt},
      {"HTTPS in capitals", "HTTPS://suggest.example/ac?q=%s", std::nullopt},
      {"http to 127.0.0.1", "http://127.0.0.1/s?q={q}", std::nullopt},
      {"http to localhost with a port", "http://localhost:8080/s?q={q}", std::nullopt},
      {"http to [::1] with a port", "http://[::1]:65535/s?q={q}", std::nullopt},
      {"loopback in capitals", "HTTP://LOCALHOST/s?q={q}", std::nullopt},
      {"port right before the query", "http://127.0.0.1:9?q={q}", std::nullopt},
      {"http elsewhere", "http://suggest.example/ac?q={q}", https_only},
      {"a longer name that starts like localhost", "http://localhost.evil.example/?q={q}",
       https_only},
      {"user info before the real host", "http://127.0.0.1@evil.example/?q={q}", https_only},
      {"loopback as user info", "http://localhost:80@evil.example/?q={q}", https_only},
      {"trailing dot", "http://localhost./?q={q}", https_only},
      {"other loopback spelling", "http://127.0.0.2/?q={q}", https_only},
      {"empty port", "http://localhost:/?q={q}", https_only},
      {"port 0", "http://localhost:0/?q={q}", https_only},
      {"port out of range", "http://localhost:65536/?q={q}", https_only},
      {"port that is not a number", "http://localhost:8o/?q={q}", https_only},
      {"backslash after the host", "http://localhost\\evil.example/?q={q}", https_only},
      {"not an address", "more", "the suggestion address must start with http:// or https://"},
      {"blank", "https://s.example/?q={q} x", "the suggestion address must not contain blanks"},
      {"quote", "https://s.example/?q=\"{q}", "the suggestion address must not contain quotes"},
      {"control", "https://s.example/?q={q}\x7F",
       "the suggestion address must not contain control characters (a TAB included)"},
      {"not UTF-8", "https://s.example/?q={q}\xFF",
       "the suggestion address is not valid UTF-8 text"},
      {"no placeholder", "https://s.example/?q=",
       "the suggestion address must contain the placeholder {q} (or %s) where the phrase goes"},
      {"placeholder in the host", "http://localhost:{q}/",
       "the placeholder {q} must come after the host name, not in it"},
      {"too long", "https://s.example/?q={q}&" + std::string(kMaxTemplateLength, 'x'),
       "the suggestion address is longer than 2048 characters"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckSuggestionTemplate(c.url_template), c.reason) << c.label;
}

TEST(CheckUserEngine, ChecksTheSuggestionTemplateOnlyWhenThereIsOne) {
  const std::string t = "https://example.com/?q={q}";
  EXPECT_EQ(CheckUserEngine({"A", t, "", ""}), std::nullopt);
  EXPECT_EQ(CheckUserEngine({"A", t, "", "https://example.com/ac?q={q}"}), std::nullopt);
  EXPECT_EQ(CheckUserEngine({"A", t, "", "http://example.com/ac?q={q}"}),
            "the suggestion address must start with https:// (http:// only to this computer: "
            "127.0.0.1, localhost or [::1])");
}

struct ExpandCase {
  const char* label;
  std::string url_template;
  std::string phrase;
  std::string expected;
};

TEST(ExpandTemplate, Table) {
  const std::string t = "https://example.com/?q={q}";
  const ExpandCase cases[] = {
      {"ASCII", t, "cheap flights", "https://example.com/?q=cheap%20flights"},
      {"unreserved kept", t, "AZaz09-._~", "https://example.com/?q=AZaz09-._~"},
      {"& # + % \" \\", t, "& # + % \" \\", "https://example.com/?q=%26%20%23%20%2B%20%25%20%22%20%5C"},
      {"reserved and others", t, "/?=:@!$'()*,;[]{}|^`<>",
       "https://example.com/?q=%2F%3F%3D%3A%40%21%24%27%28%29%2A%2C%3B%5B%5D%7B%7D%7C%5E%60%3C%3E"},
      {"blanks", t, "  a  b ", "https://example.com/?q=%20%20a%20%20b%20"},
      {"control characters", t, "a\r\n\tb\x7F", "https://example.com/?q=a%0D%0A%09b%7F"},
      {"non-ASCII", t, "caf\xC3\xA9 \xE6\x97\xA5", "https://example.com/?q=caf%C3%A9%20%E6%97%A5"},
      {"non-BMP character", t, "\xF0\x9F\x94\x8E", "https://example.com/?q=%F0%9F%94%8E"},
      {"empty phrase", t, "", "https://example.com/?q="},
      {"every placeholder", "https://example.com/{q}/?q={q}&s=%s", "a b",
       "https://example.com/a%20b/?q=a%20b&s=a%20b"},
      {"a placeholder in the phrase is not expanded", t, "{q}%s", "https://example.com/?q=%7Bq%7D%25s"},
      {"template text kept as written", "HTTPS://Example.com/a%20b?x=1&q=%s", "x",
       "HTTPS://Example.com/a%20b?x=1&q=x"},
  };
  for (const auto& c : cases) {
    const std::string expanded = ExpandTemplate(c.url_template, c.phrase);
    EXPECT_EQ(expanded, c.expected) << c.label;
    // One browser argument that needs no quotes.
    EXPECT_EQ(testing::SplitWindowsArguments(expanded), std::vector<std::string>{expanded})
        << c.label;
  }
}

TEST(EncodeUrlComponent, EveryByteOutsideTheUnreservedSetIsEncodedInUpperCase) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", b);
    EXPECT_EQ(EncodeUrlComponent(std::string(1, c)), unreserved ? std::string(1, c) : hex) << b;
  }
}

struct TextCase {
  const char* label;
  std::string text;
  std::optional<std::string> reason;
};

TEST(CheckEngineName, Table) {
  const TextCase cases[] = {
      {"plain", "Wikipedia", std::nullopt},
      {"non-ASCII", "Wikip\xC3\xA9" "dia \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x94\x8E", std::nullopt},
      {"inner blanks", "Wiki (en)", std::nullopt},
      {"64 characters", std::string(64, 'n'), std::nullopt},
      {"64 non-ASCII characters", [] {
         std::string s;
         for (int i = 0; i < 64; ++i) s += "\xC3\xA9";
         return s;
       }(), std::nullopt},
      {"empty", "", "the name is empty"},
      {"65 characters", std::string(65, 'n'), "the name is longer than 64 characters"},
      {"TAB", "Wiki\tpedia", "the name must not contain a TAB or other control characters"},
      {"line feed", "Wiki\npedia", "the name must not contain a TAB or other control characters"},
      {"leading blank", " Wiki", "the name must not start or end with a blank"},
      {"trailing blank", "Wiki ", "the name must not start or end with a blank"},
      {"not UTF-8", "Wiki\xFF", "the name is not valid UTF-8 text"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckEngineName(c.text), c.reason) << c.label;
}

TEST(CheckKeyword, Table) {
  const TextCase cases[] = {
      {"none", "", std::nullopt},
      {"letters", "wiki", std::nullopt},
      {"letters and digits", "W2k", std::nullopt},
      {"32 characters", std::string(32, 'k'), std::nullopt},
      {"33 characters", std::string(33, 'k'), "the keyword is longer than 32 characters"},
      {"blank", "w k", "the keyword may hold only letters A-Z and digits 0-9"},
      {"bang", "!w", "the keyword may hold only letters A-Z and digits 0-9"},
      {"dash", "w-k", "the keyword may hold only letters A-Z and digits 0-9"},
      {"non-ASCII letter", "\xC3\xA9t\xC3\xA9", "the keyword may hold only letters A-Z and digits 0-9"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckKeyword(c.text), c.reason) << c.label;
}

struct LineCase {
  const char* label;
  std::string line;
  std::optional<UserEngine> engine;
  std::string error;
  std::string dropped = "";
};

TEST(ParseEngineLine, Table) {
  const std::string t = "https://example.com/?q={q}";
  const std::string s = "https://example.com/suggest?q={q}";
  const LineCase cases[] = {
      {"name and address", "Example\t" + t, UserEngine{"Example", t, ""}, ""},
      {"with keyword", "Example\t" + t + "\tex", UserEngine{"Example", t, "ex"}, ""},
      {"empty keyword field", "Example\t" + t + "\t", UserEngine{"Example", t, ""}, ""},
      {"no TAB", "Example " + t, std::nullopt, "expected a name, a TAB and an address"},
      {"with suggestions", "Example\t" + t + "\tex\t" + s,
       UserEngine{"Example", t, "ex", s}, ""},
      {"suggestions without a keyword", "Example\t" + t + "\t\t" + s,
       UserEngine{"Example", t, "", s}, ""},
      {"empty suggestion field", "Example\t" + t + "\tex\t", UserEngine{"Example", t, "ex"}, ""},
      // A bad suggestion address costs the engine only that field.
      {"suggestions not an address", "Example\t" + t + "\tex\tmore", UserEngine{"Example", t, "ex"},
       "", "the suggestion address must start with http:// or https://"},
      {"suggestions over plain http", "Example\t" + t + "\t\thttp://example.com/s?q={q}",
       UserEngine{"Example", t, ""}, "",
       "the suggestion address must start with https:// (http:// only to this computer: "
       "127.0.0.1, localhost or [::1])"},
      {"five fields", "Example\t" + t + "\tex\t" + s + "\tmore", std::nullopt,
       "too many TAB-separated fields (at most name, address, keyword, suggestion address)"},
      {"bad keyword before suggestions", "Example\t" + t + "\t!ex\t" + s, std::nullopt,
       "the keyword may hold only letters A-Z and digits 0-9"},
      {"empty name", "\t" + t, std::nullopt, "the name is empty"},
      {"bad address", "Example\tjavascript:{q}", std::nullopt,
       "the address must start with http:// or https://"},
      {"bad keyword", "Example\t" + t + "\t!ex", std::nullopt,
       "the keyword may hold only letters A-Z and digits 0-9"},
  };
  for (const auto& c : cases) {
    const ParsedEngineLine parsed = ParseEngineLine(c.line);
    EXPECT_EQ(parsed.engine, c.engine) << c.label;
    EXPECT_EQ(parsed.error, c.error) << c.label;
    EXPECT_EQ(parsed.dropped, c.dropped) << c.label;
  }
}

TEST(FormatEngineLine, ReadsBackThroughParseEngineLine) {
  const UserEngine engines[] = {
      {"Example", "https://example.com/?q={q}", ""},
      {"Wikip\xC3\xA9" "dia \xF0\x9F\x93\x9A", "https://fr.wikipedia.org/w/?search=%s", "wfr"},
      {"Local", "https://l.example/?q={q}", "", "http://localhost:8080/s?q=%s"},
      {"Both", "https://b.example/?q={q}", "bo", "https://b.example/ac?q={q}"},
  };
  const std::string lines[] = {
      "Example\thttps://example.com/?q={q}",
      "Wikip\xC3\xA9" "dia \xF0\x9F\x93\x9A\thttps://fr.wikipedia.org/w/?search=%s\twfr",
      "Local\thttps://l.example/?q={q}\t\thttp://localhost:8080/s?q=%s",
      "Both\thttps://b.example/?q={q}\tbo\thttps://b.example/ac?q={q}",
  };
  for (std::size_t i = 0; i < std::size(engines); ++i) {
    EXPECT_EQ(FormatEngineLine(engines[i]), lines[i]) << i;
    EXPECT_EQ(ParseEngineLine(lines[i]).engine, engines[i]) << i;
  }
}

TEST(KeywordOwner, NamesTheFixedOrUserEngineThatHasIt) {
  const std::vector<UserEngine> engines = {{"Wiki", "https://w.org/?q={q}", "W"},
                                           {"Maps", "https://m.org/?q={q}", ""}};
  EXPECT_EQ(KeywordOwner("g", engines), "Google");
  EXPECT_EQ(KeywordOwner("BR", engines), "Brave");
  EXPECT_EQ(KeywordOwner("Dp", engines), "Dogpile");
  EXPECT_EQ(KeywordOwner("w", engines), "Wiki");
  EXPECT_EQ(KeywordOwner("w", engines, 0), std::nullopt);
  EXPECT_EQ(KeywordOwner("m", engines), std::nullopt);
  EXPECT_EQ(KeywordOwner("", engines), std::nullopt);
}

using Kind = EngineRef::Kind;

struct KeywordCase {
  const char* label;
  std::string phrase;
  KeywordChoice expected;
};

TEST(ParseKeyword, Table) {
  const std::vector<UserEngine> engines = {
      {"Wiki", "https://w.org/?q={q}", "w"},
      {"No keyword", "https://n.org/?q={q}", ""},
      {"Maps", "https://m.org/?q={q}", "Map2"},
  };
  const auto fixed = [](std::size_t i) { return EngineRef{Kind::Fixed, i}; };
  const auto user = [](std::size_t i) { return EngineRef{Kind::User, i}; };
  const KeywordCase cases[] = {
      {"Google", "!g foo", {fixed(0), "foo"}},
      {"Yahoo", "!y foo bar", {fixed(1), "foo bar"}},
      {"Bing", "!b x", {fixed(2), "x"}},
      {"DuckDuckGo", "!d x", {fixed(3), "x"}},
      {"Brave", "!br x", {fixed(4), "x"}},
      {"Dogpile", "!dp x", {fixed(5), "x"}},
      {"upper case", "!G foo", {fixed(0), "foo"}},
      {"mixed case", "!bR foo", {fixed(4), "foo"}},
      {"user engine", "!w Ada Lovelace", {user(0), "Ada Lovelace"}},
      {"user engine, case", "!MAP2 Paris", {user(2), "Paris"}},
      {"blanks after the keyword dropped", "!g   foo  ", {fixed(0), "foo  "}},
      {"the phrase only a keyword", "!g", {fixed(0), ""}},
      {"a keyword and a blank", "!w ", {user(0), ""}},
      {"a later !word is phrase", "!g a !w b", {fixed(0), "a !w b"}},
      {"no blank after it", "!gfoo", {std::nullopt, "!gfoo"}},
      {"unknown keyword", "!w3 foo", {std::nullopt, "!w3 foo"}},
      {"DuckDuckGo bang stays", "!yt cats", {std::nullopt, "!yt cats"}},
      {"bang alone", "!", {std::nullopt, "!"}},
      {"bang and blank", "! g", {std::nullopt, "! g"}},
      {"not at the start", " !g foo", {std::nullopt, " !g foo"}},
      {"inside the phrase", "foo !g", {std::nullopt, "foo !g"}},
      {"TAB is no separator", "!g\tfoo", {std::nullopt, "!g\tfoo"}},
      {"empty phrase", "", {std::nullopt, ""}},
      {"plain phrase", "cheap flights", {std::nullopt, "cheap flights"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeyword(c.phrase, engines), c.expected) << c.label;
}

TEST(ParseKeyword, AFixedKeywordWinsOverAUserEngineThatClaimsIt) {
  // The store and import never let this happen; if it does, the fixed engine keeps its keyword.
  const std::vector<UserEngine> engines = {{"Other", "https://o.org/?q={q}", "g"}};
  EXPECT_EQ(ParseKeyword("!g x", engines), (KeywordChoice{EngineRef{Kind::Fixed, 0}, "x"}));
}

TEST(IsValidUtf8, Table) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x94\x8E"));
  EXPECT_FALSE(IsValidUtf8("\xC3"));              // cut short
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(IsValidUtf8("\x80"));              // stray continuation
  EXPECT_FALSE(IsValidUtf8("\xFF"));
}

}  // namespace
}  // namespace vexmira
