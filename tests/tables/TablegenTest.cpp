// The table generator run as the build runs it, over the repository's content with one fault
// put in at a time: each fault must stop it with a message naming the file, the line and the
// rule, and no tables may be written.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads in binary, so CR bytes and any bytes that do not form text reach the tests unchanged.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode, so an LF written here stays one byte and a CR put in by a test is written as it is.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// getline splits at LF only and keeps any CR at a line's end, so a CR LF line comes back with its
// CR. A final LF adds no empty line.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line gets an LF, the last one too, so SplitLines then JoinLines gives back a file whose
// lines all end with LF.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + '\n';
  return bytes;
}

// A content folder held in memory, to be changed and written out.
struct Content {
  // Lines of the heading file. A test's index n is line n + 1 in the generator's messages, so
  // headings[2] is reported as headings.txt:3.
  std::vector<std::string> headings;
  // Texts are kept whole rather than split into lines, so their CR LF line ends reach the
  // generator exactly as a test leaves them.
  std::map<std::string, std::string> texts;  // by file name
  std::vector<std::string> nodeTexts;
  std::vector<std::string> index;

  static Content Load(const fs::path& dir) {
    Content content{SplitLines(ReadFile(dir / "headings.txt")),
                    {},
                    SplitLines(ReadFile(dir / "outline-node-texts.txt")),
                    SplitLines(ReadFile(dir / "index.txt"))};
    // directory_iterator gives no fixed order, but the map sorts the texts by file name, so Write
    // and the tests see the same order each run.
    for (const auto& file : fs::directory_iterator(dir / "texts"))
      content.texts[file.path().filename().string()] = ReadFile(file.path());
    return content;
  }

  void Write(const fs::path& dir) const {
    // The texts folder is created first, with any missing parents, because WriteFile cannot create
    // folders.
    fs::create_directories(dir / "texts");
    WriteFile(dir / "headings.txt", JoinLines(headings));
    WriteFile(dir / "outline-node-texts.txt", JoinLines(nodeTexts));
    WriteFile(dir / "index.txt", JoinLines(index));
    for (const auto& [name, bytes] : texts) WriteFile(dir / "texts" / name, bytes);
  }
};

// Loaded once on first use and shared by every test. Tests that change content take a copy first,
// as in Content content = RepositoryContent(), so one test's change cannot reach another.
const Content& RepositoryContent() {
  static const Content content = Content::Load(REPOSITORY_CONTENT_DIR);
  return content;
}

struct Outcome {
  int status;
  std::string output;
};

Outcome RunTablegen(const std::string& arguments) {
  // Only the generator's path is quoted here; callers quote their own arguments. 2>&1 sends stderr
  // into the pipe, so messages count wherever the generator writes them.
  const std::string command = std::string("'") + TABLEGEN_PATH + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // A status of -1 tells a failure to start apart from the generator's own exit codes 0, 1 and 2.
  if (pipe == nullptr) return {-1, "cannot start " + command};
  std::string output;
  std::array<char, 4096> buffer;
  // Reads 4096 bytes at a time until fread returns 0 at end of stream, so output of any length is
  // kept.
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // pclose returns a wait status. Only a normal exit gives its code; a process ended by a signal
  // reports -1, which no test expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class TablegenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in the buffer with a unique name, so `pattern` holds the created
    // path afterwards.
    std::string pattern = (fs::temp_directory_path() / "tablegen-test-XXXXXX").string();
    // A failed ASSERT in SetUp skips the test body, so no test runs without its own folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Removes the folder and everything each test wrote in it, so runs share no files.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path ContentDir() const { return dir_ / "content"; }
  fs::path Output() const { return dir_ / "tables.cpp"; }

  // Runs the generator over `content`, with an output file left from an earlier run.
  Outcome Generate(const Content& content, const std::string& moreArguments = "") {
    content.Write(ContentDir());
    // An earlier run's output is planted before each run. A successful run must overwrite it, and
    // a rejected run must remove it, as TablegenRejects checks with fs::exists.
    WriteFile(Output(), "// tables of an earlier run\n");
    return RunTablegen("--content '" + ContentDir().string() + "' --output '" + Output().string() +
                       "' " + moreArguments);
  }

  fs::path dir_;
};

TEST_F(TablegenTest, WritesTablesForTheRepositoryContent) {
  const Outcome run = Generate(RepositoryContent());
  EXPECT_EQ(run.status, 0) << run.output;
  // Success must print nothing at all. Because stderr is merged, this also rules out warnings.
  EXPECT_EQ(run.output, "");
  const std::string tables = ReadFile(Output());
  EXPECT_NE(tables.find("constinit const std::string_view EntryHeadings[EntryCount] = {"),
            std::string::npos);
  EXPECT_NE(tables.find("constinit const IndexLines OccupationIndex"), std::string::npos);
}

TEST_F(TablegenTest, AcceptsBytesThatOnlyLookLikeAForbiddenCharacter) {
  Content content = RepositoryContent();
  // "＝" (0x81 0x81) and "@": the bytes 0x81 0x40 of an ideographic space straddle two
  // characters, and so do not form one.
  content.index[0].insert(content.index[0].find('/'), "\x81\x81@");
  // Katakana whose trail bytes have the values of ASCII letters: "ア" is 0x83 0x41.
  content.headings[3] += "\x83\x41";
  // The same trail-byte case is put into an entry text as well, so the text checks must also
  // accept it.
  content.texts["003.txt"] += "\x83\x41";
  const Outcome run = Generate(content);
  EXPECT_EQ(run.status, 0) << run.output;
}

// Faults in four files at once. Each must be reported with its own line number, and the summary
// counts all four, so the generator cannot stop at the first fault.
TEST_F(TablegenTest, ReportsEveryFaultOfEveryFile) {
  Content content = RepositoryContent();
  content.headings[2].insert(4, " ");
  content.texts["150.txt"].replace(content.texts["150.txt"].rfind("\r\n"), 2, "\n");
  // index[7] is reported as index.txt:8. The same change is used by IndexLineWithoutSlash, which
  // shows the full message with "(found 0)".
  content.index[7] = "034-20 CE";
  content.nodeTexts.push_back("472\t");
  const Outcome run = Generate(content);
  EXPECT_EQ(run.status, 1);
  for (const char* expected :
       {"headings.txt:3: error: the name holds an ASCII blank",
        "texts/150.txt:2: error: LF without CR",
        "index.txt:8: error: a line holds exactly one \"/\"",
        "outline-node-texts.txt:6: error: the entry number is not one of 0 to 471",
        "tablegen: 4 faults in the classification content; no tables written"})
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
}

TEST_F(TablegenTest, PartsNamedOnTheirOwnTakePrecedenceOverTheContentFolder) {
  Content texts = RepositoryContent();
  // The tab goes only into the copy under "other". The message must name that folder's path, which
  // shows --texts was read in place of the texts under --content.
  texts.texts["150.txt"] += '\t';
  texts.Write(dir_ / "other");
  const Outcome run =
      RunTablegen("--content '" REPOSITORY_CONTENT_DIR "' --texts '" +
                  (dir_ / "other" / "texts").string() + "' --output '" + Output().string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find((dir_ / "other" / "texts" / "150.txt").string() +
                            ":3: error: control byte 0x09"),
            std::string::npos)
      << run.output;
}

TEST_F(TablegenTest, RejectsAnIncompleteCommandLine) {
  // No --output is given, so the generator must stop with exit code 2 and its usage, before
  // reading any content.
  const Outcome run = RunTablegen("--content '" REPOSITORY_CONTENT_DIR "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("usage: tablegen"), std::string::npos);
}

// One fault put into the repository's content, and a piece of the message it must give.
struct Fault {
  const char* name;
  std::function<void(Content&)> put;
  const char* message;
};

// Lets googletest print a parameter by its name instead of the bytes of the struct and its
// std::function.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

// Kept as a std::string so faults can append it with += or insert it at a byte position.
const std::string IdeographicSpace = "\x81\x40";

// Each fault is applied to a fresh copy of the repository content. The message is matched as a
// substring, so some entries give only its start, for example "the text equals".
const Fault Faults[] = {
    // headings
    {"HeadingMissing", [](Content& c) { c.headings.pop_back(); },
     "headings.txt: error: 471 headings: the classification has 472 entries"},
    {"TwoBlanksAfterCode", [](Content& c) { c.headings[2].insert(4, " "); },
     "headings.txt:3: error: the name holds an ASCII blank"},
    {"NoBlankAfterCode", [](Content& c) { c.headings[2].erase(4, 1); },
     "headings.txt:3: error: no blank after the code"},
    {"IndentedByThreeBlanks", [](Content& c) { c.headings[3].erase(0, 1); },
     "headings.txt:4: error: indented by 3 blanks"},
    {"EditionIndented", [](Content& c) { c.headings[0].insert(0, "  "); },
     "headings.txt:1: error: the edition entry's heading (line 1) has no indentation"},
    {"MajorGroupCodeUnknown", [](Content& c) { c.headings[1][0] = 'J'; },
     "headings.txt:2: error: a heading without indentation has the code of a major group"},
    {"MediumGroupCodeOfThreeDigits", [](Content& c) { c.headings[2].insert(2, "0"); },
     "headings.txt:3: error: a heading indented by 2 blanks has a medium group's two-digit code"},
    {"NameWithAsciiLetter", [](Content& c) { c.headings[2] += "X"; },
     "headings.txt:3: error: the name holds an ASCII letter"},
    {"NameWithAsciiDigit", [](Content& c) { c.headings[2] += "1"; },
     "headings.txt:3: error: the name holds an ASCII digit"},
    {"NameWithSlash", [](Content& c) { c.headings[2] += "/"; },
     "headings.txt:3: error: the name holds a \"/\""},
    {"NameWithIdeographicSpace", [](Content& c) { c.headings[2] += IdeographicSpace; },
     "headings.txt:3: error: the name holds an ideographic space"},
    {"HeadingWithTab", [](Content& c) { c.headings[2] += "\t"; },
     "headings.txt:3: error: control byte 0x09 at byte 16"},
    {"HeadingsWithByteOrderMark", [](Content& c) { c.headings[0].insert(0, "\xEF\xBB\xBF"); },
     "headings.txt:1: error: the file begins with a UTF-8 byte-order mark"},
    {"HeadingsWithCrLf",
     [](Content& c) {
       for (auto& h : c.headings) h += "\r";
     },
     "headings.txt:1: error: line ends with CR LF: lines end with LF alone (472 lines)"},
    {"LeadByteWithoutTrailByte", [](Content& c) { c.headings[2] += "\x81"; },
     "headings.txt:3: error: byte 16 (0x81) is no character of code page 932"},
    {"HeadingRepeated", [](Content& c) { c.headings[4] = c.headings[3]; },
     "headings.txt:5: error: the heading equals the one on line 4"},
    {"MinorGroupsSwapped", [](Content& c) { std::swap(c.headings[3], c.headings[4]); },
     "headings.txt:5: error: minor group 011 out of order: it follows 012"},
    {"MinorGroupSkipped", [](Content& c) { c.headings[4][6] = '3'; },
     "headings.txt:5: error: minor group 012 missing before minor group 013"},
    {"MinorGroupOfAnotherMediumGroup", [](Content& c) { c.headings[4][5] = '2'; },
     "headings.txt:5: error: minor group 022 does not belong to medium group 01"},
    {"MediumGroupWithoutMinorGroups", [](Content& c) { c.headings.erase(c.headings.begin() + 33); },
     "headings.txt:33: error: medium group 07 has no minor groups"},
    {"MediumGroupSkipped",
     [](Content& c) { c.headings.erase(c.headings.begin() + 32, c.headings.begin() + 34); },
     "headings.txt:33: error: medium group 07 is missing before medium group 08"},
    {"MediumGroupBelowTheWrongMajorGroup",
     [](Content& c) { std::swap(c.headings[102], c.headings[103]); },
     "headings.txt:103: error: medium group 21 does not belong to major group A, which holds "
     "medium groups 01 to 20"},
    {"TopLevelEntriesOutOfOrder", [](Content& c) { c.headings[424][2] = '3'; },
     "headings.txt:425: error: part I-3 out of order: part I-2 is expected here"},
    {"MediumGroupBelowMajorGroupI", [](Content& c) { std::swap(c.headings[260], c.headings[261]); },
     "headings.txt:263: error: medium group 51 stands below major group I, which holds none"},
    {"ShapeChangedByAnExtraMinorGroup",
     [](Content& c) {
       // Positions 3 and 4 hold minor groups 011 and 012. "    013" is four blanks and a
       // three-digit code, 7 bytes, so substr(7) copies the rest of 012's heading after its code.
       // The order checks then pass, and only the outline's child count for medium group 01 (2) no
       // longer fits its 3 minor groups.
       c.headings.insert(c.headings.begin() + 5, "    013" + c.headings[4].substr(7));
     },
     "headings.txt:3: error: in the outline medium group 01 has 3 children: the classification "
     "gives it 2"},
    // texts
    {"TextMissing", [](Content& c) { c.texts.erase("100.txt"); },
     "texts/100.txt: error: missing: the texts folder holds one text for each of the 472 entries"},
    {"TextFolderWithAnotherFile", [](Content& c) { c.texts["notes.txt"] = "x"; },
     "texts/notes.txt: error: not an entry text"},
    {"TextEmpty", [](Content& c) { c.texts["010.txt"].clear(); }, "texts/010.txt: error: empty"},
    {"FirstLineNotTheHeading", [](Content& c) { c.texts["005.txt"].insert(2, " "); },
     "texts/005.txt:1: error: the first line is not \"●\" followed by the heading on line 6"},
    {"FirstLineOfAnIndentedHeading", [](Content& c) { c.texts["005.txt"].insert(2, "  "); },
     "texts/005.txt:1: error: the first line is not"},
    {"LoneLf",
     [](Content& c) { c.texts["411.txt"].replace(c.texts["411.txt"].rfind("\r\n"), 2, "\n"); },
     "texts/411.txt:10: error: LF without CR"},
    {"LoneCr", [](Content& c) { c.texts["150.txt"] += "\r"; },
     "texts/150.txt:3: error: CR without LF"},
    {"Nul", [](Content& c) { c.texts["233.txt"].insert(c.texts["233.txt"].size() - 2, 1, '\0'); },
     "texts/233.txt:4: error: NUL byte"},
    {"EscapeByte", [](Content& c) { c.texts["261.txt"] += "\x1B"; },
     "texts/261.txt:4: error: control byte 0x1B"},
    {"Delete", [](Content& c) { c.texts["261.txt"] += "\x7F"; },
     "texts/261.txt:4: error: control byte 0x7F"},
    {"LfLineEndsThroughout",
     [](Content& c) {
       std::string& text = c.texts["411.txt"];
       for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
     },
     "texts/411.txt:1: error: LF without CR: lines are separated by CR LF (9 more in this file)"},
    {"TextWithAByteOfNoCharacter",
     [](Content& c) { c.texts["411.txt"].insert(c.texts["411.txt"].find("\r\n\r\n") + 4, "\xFD"); },
     "texts/411.txt:3: error: byte 0xFD is no character of code page 932"},
    {"TextRepeated", [](Content& c) { c.texts["006.txt"] = c.texts["005.txt"]; },
     "texts/006.txt: error: the text equals"},
    // outline node texts
    {"NodeTextOfNoEntry", [](Content& c) { c.nodeTexts.push_back("472\t" + c.headings[3]); },
     "outline-node-texts.txt:6: error: the entry number is not one of 0 to 471"},
    {"NodeTextGivenTwice", [](Content& c) { c.nodeTexts.push_back(c.nodeTexts[0]); },
     "outline-node-texts.txt:6: error: entry 278 is given again (first on line 1)"},
    {"NodeTextWithoutTab", [](Content& c) { c.nodeTexts[0][3] = ' '; },
     "outline-node-texts.txt:1: error: a line is an entry number, a tab and the node text"},
    {"NodeTextEmpty", [](Content& c) { c.nodeTexts[0].resize(4); },
     "outline-node-texts.txt:1: error: the node text is empty"},
    {"NodeTextWithAnotherCode", [](Content& c) { c.nodeTexts[0][5] = '4'; },
     "outline-node-texts.txt:1: error: the node text does not begin with its heading's code "
     "\"53\""},
    {"NodeTextWithTwoBlanks", [](Content& c) { c.nodeTexts[0].insert(7, " "); },
     "outline-node-texts.txt:1: error: node text: the name holds an ASCII blank"},
    // index
    {"IndexLineWithoutSlash", [](Content& c) { c.index[7] = "034-20 CE"; },
     "index.txt:8: error: a line holds exactly one \"/\" (found 0)"},
    {"IndexLineWithTwoSlashes", [](Content& c) { c.index[7] = "034-20 C/E/CE"; },
     "index.txt:8: error: a line holds exactly one \"/\" (found 2)"},
    {"IndexLinesOutOfOrder", [](Content& c) { std::swap(c.index[6], c.index[7]); },
     "index.txt:8: error: occupation code 011-21 sorts before 034-20 on line 7"},
    {"IndexLineWithIdeographicSpace", [](Content& c) { c.index[7].insert(9, IdeographicSpace); },
     "index.txt:8: error: the line holds an ideographic space"},
    {"IndexLineOfAnUnknownMinorGroup", [](Content& c) { c.index.push_back("999-10 CE/CE"); },
     "index.txt:29: error: minor group 999 is not among the headings"},
    {"IndexLineOfAMediumGroup", [](Content& c) { c.index[0].replace(0, 3, "010"); },
     "index.txt:1: error: minor group 010 is not among the headings"},
    {"IndexLineWithALetterInItsGroup", [](Content& c) { c.index[7][1] = 'O'; },
     "index.txt:8: error: bytes 1 to 3 are not a minor group's three-digit code"},
    {"IndexLineWithoutDash", [](Content& c) { c.index[7][3] = '_'; },
     "index.txt:8: error: byte 4 is not \"-\""},
    {"OccupationNumberBelowTen", [](Content& c) { c.index[7].replace(4, 2, "09"); },
     "index.txt:8: error: bytes 5 and 6 are not an occupation number"},
    {"OccupationNumberInLowerCase", [](Content& c) { c.index[11].replace(4, 2, "xx"); },
     "index.txt:12: error: bytes 5 and 6 are not an occupation number"},
    {"IndexLineWithASecondBlank", [](Content& c) { c.index[7].insert(8, " "); },
     "index.txt:8: error: a line holds exactly one ASCII blank, at byte 7 (found 2)"},
    {"IndexLineWithItsBlankAfterTheName", [](Content& c) { c.index[7] = "034-20CE /CE"; },
     "index.txt:8: error: a line holds exactly one ASCII blank, at byte 7 (found 1)"},
    {"IndexLineWithoutName", [](Content& c) { c.index[7] = "034-20 /CE"; },
     "index.txt:8: error: the occupation name before \"/\" is empty"},
    {"IndexLineWithoutReading", [](Content& c) { c.index[7] = "034-20 CE/"; },
     "index.txt:8: error: the reading after \"/\" is empty"},
    {"IndexLineWithCrLf", [](Content& c) { c.index[7] += "\r"; },
     "index.txt:8: error: line ends with CR LF: lines end with LF alone (1 line)"},
    {"IndexLineWithCr", [](Content& c) { c.index[7].insert(9, "\r"); },
     "index.txt:8: error: control byte 0x0D at byte 10"},
    {"IndexLineRepeated", [](Content& c) { c.index.insert(c.index.begin() + 8, c.index[7]); },
     "index.txt:9: error: the line equals line 8"},
    {"IndexEmptyLine", [](Content& c) { c.index.insert(c.index.begin() + 8, ""); },
     "index.txt:9: error: empty line"},
    {"IndexWithoutLines", [](Content& c) { c.index.clear(); },
     "index.txt: error: no lines: the index holds at least one occupation"},
};

// Combines the fixture with a Fault parameter, so each fault runs in its own temporary folder.
class TablegenRejects : public TablegenTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(TablegenRejects, MalformedContentWithAMessageAndNoTables) {
  Content content = RepositoryContent();
  // Changes a copy; the shared RepositoryContent stays unchanged for the other faults.
  GetParam().put(content);
  const Outcome run = Generate(content);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("no tables written"), std::string::npos) << run.output;
  // The file planted by Generate must be gone, so a rejected run can leave no earlier tables
  // behind for the build to pick up.
  EXPECT_FALSE(fs::exists(Output()));
}

// Each instance is named after its Fault, for example HeadingMissing. This works because every
// name in the table holds only letters.
INSTANTIATE_TEST_SUITE_P(Content, TablegenRejects, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
