/*
 * Runs the SAX parser over text and files and compares the events it sends with an expected list.
 * A SaxRecorder is the delegator: callbacks turn into lines in events, while text gathers
 * separately until a tag flushes it. parseText does this for a string with a parser of its own,
 * and SFileParsing keeps parser, recorder and folder together for the file tests.
 */
#include "gx/platform/GxSAXParser.h"

#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every event as one line; text runs are joined until the next tag.
class SaxRecorder : public gx::GxSAXDelegator {
 public:
  void startElement(void* ctx, const char* name, const char** atts) override {
    // The context handed to callbacks is the parser itself, so parser must be set before parsing
    // starts.
    EXPECT_EQ(ctx, parser);
    // Text that came before the tag has to be logged first, or the order of events would be wrong.
    flushText();
    std::string line = std::string("<") + name;
    if (!atts) line += " (no attributes)";
    // Attributes arrive as one flat array, name then value, ended by a null; an element without
    // attributes gets a null array, which the line above records.
    for (const char** a = atts; a && *a; a += 2) line += std::string(" ") + a[0] + "=" + a[1];
    events.push_back(line);
  }
  void endElement(void* ctx, const char* name) override {
    EXPECT_EQ(ctx, parser);
    flushText();
    events.push_back(std::string("</") + name);
  }
  void textHandler(void* ctx, const char* s, int len) override {
    EXPECT_EQ(ctx, parser);
    ++textRuns;
    // Takes exactly len bytes and does not count on a NUL after them.
    text.append(s, len);
  }
  void flushText() {
    if (!text.empty()) events.push_back("text " + text);
    text.clear();
  }

  gx::GxSAXParser* parser = nullptr;
  std::vector<std::string> events;
  std::string text;
  int textRuns = 0;
};

// Copies of the results, since the parser and recorder of parseText end with that call.
struct Parsed {
  bool ok;
  std::vector<std::string> events;
  int textRuns;
};

// A parser with a recorder as its delegator, over files of a temporary folder.
struct SFileParsing {
  // Connects the two members, so that a test can parse at once.
  SFileParsing() {
    recorder.parser = &parser;
    parser.setDelegator(&recorder);
  }
  TempFolder folder;
  gx::GxSAXParser parser;
  SaxRecorder recorder;
};

Parsed parseText(const std::string& xml) {
  gx::GxSAXParser parser;
  SaxRecorder recorder;
  recorder.parser = &parser;
  EXPECT_TRUE(parser.init("UTF-8"));
  parser.setDelegator(&recorder);
  const bool ok = parser.parse(xml.data(), static_cast<unsigned>(xml.size()));
  // Text after the last tag has no later event to flush it.
  recorder.flushText();
  return {ok, recorder.events, recorder.textRuns};
}

}  // namespace

TEST(SAXParser, ReportsElementsAttributesAndText) {
  const Parsed parsed = parseText(
      "<?xml version=\"1.0\"?>\n"
      "<map w=\"2\" name=\"a &amp; b &lt;c&gt;\"><layer/>x &amp; y</map>");
  EXPECT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.events, (std::vector<std::string>{
                               "<map w=2 name=a & b <c>",
                               "<layer (no attributes)",
                               "</layer",
                               "text x & y",
                               "</map",
                           }));
  EXPECT_GT(parsed.textRuns, 1);  // the entity splits the text into runs
}

TEST(SAXParser, StopsAtTheFirstErrorAfterReportingWhatCameBefore) {
  // The closing tag does not match b, yet both start events were already sent: a caller that gets
  // false may have handled part of the document. Later events are left open, so the test checks
  // the first two.
  const Parsed parsed = parseText("<a><b></a>");
  EXPECT_FALSE(parsed.ok);
  ASSERT_GE(parsed.events.size(), 2u);
  EXPECT_EQ(parsed.events[0], "<a (no attributes)");
  EXPECT_EQ(parsed.events[1], "<b (no attributes)");
  EXPECT_FALSE(parseText("").ok);
  EXPECT_FALSE(parseText("plain text").ok);
}

TEST(SAXParser, NeverExpandsOrLoadsEntities) {
  TempFolder folder;
  const std::string secret = folder.write("secret.txt", "SECRET");
  // Each entity repeats the one before ten times: 10, 100, 1,000, 10,000 and 100,000 letters, and
  // the eight uses would make 800,000.
  const std::string laughs =
      "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><r>&e;&e;&e;&e;&e;&e;&e;&e;</r>";
  const std::string external = "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret +
                               "\">]><r a=\"1\">&x;</r>";
  for (const std::string& xml : {laughs, external}) {
    const Parsed parsed = parseText(xml);
    EXPECT_FALSE(parsed.ok);  // a document's own entities are refused
    for (const std::string& event : parsed.events) {
      // The searches go through the events, where expanded text would show up, so a refusal that
      // came after expanding would still fail.
      EXPECT_EQ(event.find("SECRET"), std::string::npos);
      EXPECT_EQ(event.find("aaaaaaaaaa"), std::string::npos);
    }
  }
}

TEST(SAXParser, ParsesFilesAndRefusesMissingOrEmptyOnes) {
  SFileParsing files;
  TempFolder& folder = files.folder;
  gx::GxSAXParser& parser = files.parser;
  SaxRecorder& recorder = files.recorder;
  EXPECT_TRUE(parser.parse(folder.write("a.xml", "<a x=\"1\"/>").c_str()));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"<a x=1", "</a"}));

  // Cleared so that the last check sees only what the refused files reported.
  recorder.events.clear();
  EXPECT_FALSE(parser.parse(folder.file("missing.xml").c_str()));
  EXPECT_FALSE(parser.parse(folder.write("empty.xml", "").c_str()));
  EXPECT_TRUE(recorder.events.empty());
}

// A file the parser refuses gives false and no log line: the reader that
// asked says what failed.
TEST(SAXParser, RefusesFilesSilently) {
  SFileParsing files;
  TempFolder& folder = files.folder;
  gx::GxSAXParser& parser = files.parser;
  const std::string paths[] = {folder.file("missing.xml"), folder.write("broken.xml", "<a><b></a>"),
                               folder.write("empty.xml", "")};
  for (const std::string& path : paths) {
    // Started anew for each path, because reading the captured output also ends the capture.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(parser.parse(path.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << path;
  }
}
