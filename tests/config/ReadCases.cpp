/*
 * Holds the reading rules as rows of file content, question and expected answer, and turns a row
 * into something on disk that can be read. Small contents stand in the rows themselves, while
 * large ones are named by a function that Prepare calls when the case runs. A row sets just the
 * fields that differ from the defaults in ReadCase, so one without a section or key asks for
 * Panel1 of FormTop. A test walks the table through ReadCases, passes each row to Prepare, reads
 * the path it answers and compares the result with the expected text.
 */
#include "tests/config/ReadCases.h"

#include <cstdint>

#include "config/IniFile.h"
#include "tests/config/SystemFiles.h"
#include "tests/support/TempFolder.h"

namespace config_test {

namespace {

using namespace std::string_literals;
using test_support::Charset;

// Writes the mark FF FE and then each unit with its low byte first, whatever the byte order of the
// machine. U+00C9 becomes C9 00; a character beyond 16 bits is already two units in the text, so
// U+1F680 becomes 3D D8 80 DE.
std::string Utf16File(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Panel3 of FormTop and Panel4 of FormLeft are present but empty, which must read as empty and not
// as the default. This string, like the other constants the table uses, has to stand above the
// table: objects in one file are built in order, and the rows copy the text.
const std::string kLayout =
    "[FormTop]\nPanel4=Overview\nPanel1=MAIN\nPanel3=\n"
    "[FormLeft]\nPanel2=Power Grid\nPanel4=\n"
    "[FormBottom]\nPanel4=EXIT\n";
const std::string kPage = "[1]\nPanel1=MAIN POWER\n";

// Megabytes of another section before the wanted one, so that the whole file must be read: as
// large as a file that is read may be, or a byte larger.
std::string FileOfSize(std::uintmax_t size) {
    // The wanted section comes last and starts with its own line end, so its header begins a new
    // line wherever the filler before it is cut. The size asked for must be at least the 28 bytes
    // of this ending, or the subtraction below wraps around.
    const std::string last = "\n[FormTop]\nPanel1=at the end";
    std::string text = "[Log]\n";
    while (text.size() + last.size() < size)
        text += "Entry=0123456789 abcdefghijklmnopqrstuvwxyz\r\n";
    // The loop adds 45 bytes at a time and may overshoot by up to 44, so the text is cut back to
    // make the whole exactly the size asked for. Being exact matters: the two callers differ by a
    // single byte, and one file must be read while the other counts as missing.
    text.resize(size - last.size(), ';');
    return text + last;
}
std::string HugeFile() { return FileOfSize(config::kMaxIniFileBytes); }
std::string OversizeFile() { return FileOfSize(config::kMaxIniFileBytes + 1); }

// A line of a megabyte before the section.
std::string LongLineBeforeSection() {
    // The line runs over more than fifteen of the reader's 64 KiB pieces, so a header is found
    // after it only if the reader keeps track of being inside one line from piece to piece.
    return "[Log]\nEntry=" + std::string(1'000'000, 'x') + "\n[FormTop]\nPanel1=after";
}

// Bytes of every value, zeros and line ends included, from a fixed seed.
std::string Garbage() {
    std::string bytes;
    // Unsigned, so that the multiplication below wraps in a defined way and gives the same bytes
    // on each run; a failing case can then be repeated.
    unsigned state = 12345;
    for (int i = 0; i < 100'000; ++i) {
        state = state * 1103515245 + 12345;
        // The byte comes from the upper half of the state, because the lowest bits of such a
        // generator repeat after a few steps.
        bytes += static_cast<char>(state >> 16);
    }
    return bytes;
}

// The line end in front closes whatever line the garbage leaves open, so the header is seen as
// one. The expected "x" also relies on the garbage holding no FormTop section of its own, which
// the fixed seed keeps so.
std::string GarbageBeforeSection() { return Garbage() + "\n[FormTop]\nPanel1=x\n"; }

// A surrogate pair that the reader's 64 KiB pieces cut in two: its first half ends the first piece.
std::string Utf16PairAcrossPieces() {
    // Before the pair come 11 units of header and semicolon, 32747 letters and 8 units of line end
    // and key, 32766 in all or 65532 bytes. With the mark's 2 bytes that is 65534, so the first
    // half fills bytes 65535 and 65536. Any change to the text in front must be made up in the
    // number of letters.
    std::u16string text = u"[FormTop]\n;" + std::u16string(32747, u'a') + u"\nPanel1=\U0001F680b";
    return Utf16File(text);
}

// Longer than the 2047 characters a value may have. In the quoted case the quotes must go before
// the cut: cutting first would leave the opening quote and 2046 letters, with no closing quote to
// match.
const std::string kLong(3000, 'x');

// One case a line.
// clang-format off
const ReadCase kCases[] = {
    // The configuration of the worked example.
    {.name = "TitleIsRead", .content = kLayout, .key = "Panel4", .defaultValue = "Panel4", .expected = "Overview"},
    {.name = "BarTextIsRead", .content = kLayout, .defaultValue = "Panel1", .expected = "MAIN"},
    {.name = "EmptyValueIsEmptyNotDefault", .content = kLayout, .key = "Panel3", .defaultValue = "Panel3", .expected = ""},
    {.name = "MissingKeyGivesDefault", .content = kLayout, .key = "Panel7", .defaultValue = "Panel7", .expected = "Panel7"},
    {.name = "MenuEntryWithBlankInside", .content = kLayout, .section = "FormLeft", .key = "Panel2", .expected = "Power Grid"},
    {.name = "BlankMenuEntry", .content = kLayout, .section = "FormLeft", .key = "Panel4", .expected = ""},
    {.name = "ExitControl", .content = kLayout, .section = "FormBottom", .key = "Panel4", .expected = "EXIT"},
    {.name = "PageField", .content = kPage, .section = "1", .defaultValue = "", .expected = "MAIN POWER"},
    {.name = "MissingPageFieldIsEmpty", .content = kPage, .section = "1", .key = "Panel9", .defaultValue = "", .expected = ""},

    // Names compare without regard to case, both ways.
    {.name = "SmallLettersInFile", .content = "[formtop]\npanel1=x", .expected = "x"},
    {.name = "SmallLettersAsked", .content = "[FORMTOP]\nPANEL1=x", .section = "formtop", .key = "panel1", .expected = "x"},

    // The section name asked for loses its spaces, only spaces; the key name asked for is taken as given.
    {.name = "AskedSectionLosesSpaces", .content = "[FormTop]\nPanel1=x", .section = "  FormTop ", .expected = "x"},
    {.name = "AskedSectionOfSpacesIsEmptyName", .content = "[]\nPanel1=x", .section = "  ", .expected = "x"},
    {.name = "AskedSectionKeepsTab", .content = "[FormTop]\nPanel1=x", .section = "\tFormTop", .expected = "Default"},
    {.name = "AskedSectionKeepsVerticalTab", .content = "[FormTop]\nPanel1=x", .section = "FormTop\v", .expected = "Default"},
    {.name = "AskedKeyKeepsSpace", .content = "[FormTop]\nPanel1=x", .key = " Panel1", .expected = "Default"},
    {.name = "AskedKeyKeepsTab", .content = "[FormTop]\nPanel1=x", .key = "Panel1\t", .expected = "Default"},

    // Blanks are space, tab and vertical tab, and only those.
    {.name = "BlanksAroundValue", .content = "[FormTop]\nPanel1=   Power Grid   ", .expected = "Power Grid"},
    {.name = "TabsAndVerticalTabs", .content = "\t\v[FormTop]\n\t\vPanel1\t\v= \tx y\v\t ", .expected = "x y"},
    {.name = "BlanksInsideHeader", .content = "[ \tFormTop\v ]\nPanel1=x", .expected = "x"},
    {.name = "BlanksInsideKey", .content = "[FormLeft]\nPower Grid = x", .section = "FormLeft", .key = "Power Grid", .expected = "x"},
    {.name = "FormFeedIsNoBlank", .content = "[FormTop]\nPanel1=\fx\f", .expected = "\fx\f"},

    // One pair of matching quotes goes; nothing else about quotes is special.
    {.name = "DoubleQuotesKeepInnerBlanks", .content = "[FormTop]\nPanel1=  \"  Power Grid  \"  ", .expected = "  Power Grid  "},
    {.name = "SingleQuotes", .content = "[FormTop]\nPanel1='a b'", .expected = "a b"},
    {.name = "EmptyQuotes", .content = "[FormTop]\nPanel1=\"\"", .expected = ""},
    {.name = "OnlyOnePairGoes", .content = "[FormTop]\nPanel1=\"\"x\"\"", .expected = "\"x\""},
    {.name = "MismatchedQuotesStay", .content = "[FormTop]\nPanel1=\"x'", .expected = "\"x'"},
    {.name = "OneSidedQuoteStays", .content = "[FormTop]\nPanel1=\"x", .expected = "\"x"},
    {.name = "LoneQuoteStays", .content = "[FormTop]\nPanel1=\"", .expected = "\""},
    {.name = "NothingIsUnescaped", .content = "[FormTop]\nPanel1=\"a\\\"b\"", .expected = "a\\\"b"},

    // The default, when the file, the section or the key is missing.
    {.name = "BlanksOnlyValueIsEmpty", .content = "[FormTop]\nPanel1=  \t ", .expected = ""},
    {.name = "MissingFile", .place = Place::NoFile, .expected = "Default"},
    {.name = "MissingSection", .content = "[FormLeft]\nPanel1=x", .expected = "Default"},
    {.name = "KeyOfAnotherSection", .content = "[FormTop]\nPanel2=a\n[FormLeft]\nPanel1=x", .expected = "Default"},
    {.name = "EmptyFile", .content = "", .expected = "Default"},
    {.name = "DefaultLosesTrailingSpaces", .content = "", .defaultValue = "  Panel 1  ", .expected = "  Panel 1"},
    {.name = "DefaultKeepsTrailingTab", .content = "", .defaultValue = "Panel1 \t", .expected = "Panel1 \t"},
    {.name = "DefaultOfSpacesOnly", .content = "", .defaultValue = "   ", .expected = ""},

    // At most 2047 characters.
    {.name = "LongValueIsCut", .content = "[FormTop]\nPanel1=" + kLong, .expected = kLong.substr(0, 2047)},
    {.name = "LongQuotedValueIsCut", .content = "[FormTop]\nPanel1=\"" + kLong + "\"", .expected = kLong.substr(0, 2047)},
    {.name = "LongDefaultIsCut", .content = "", .defaultValue = kLong, .expected = kLong.substr(0, 2047)},
    {.name = "ValueOf2047IsWhole", .content = "[FormTop]\nPanel1=" + kLong.substr(0, 2047), .expected = kLong.substr(0, 2047)},

    // Line ends and byte-order marks.
    {.name = "CrLfLines", .content = "[FormTop]\r\nPanel2=a\r\nPanel1=x\r\n", .expected = "x"},
    {.name = "CrLines", .content = "[FormTop]\rPanel2=a\rPanel1=x\r", .expected = "x"},
    {.name = "LastLineWithoutEnd", .content = "[FormTop]\r\nPanel1=x", .expected = "x"},
    // Bytes reach the reader as they are on every system: no text mode folds a CR LF or ends the
    // file at a ^Z.
    {.name = "CtrlZInsideValueIsAByte", .content = "[FormTop]\r\nPanel1=a\x1A" "b\r\n", .expected = "a\x1A" "b"},
    {.name = "CtrlZDoesNotEndTheFile", .content = "[FormTop]\r\n\x1A\r\nPanel2=a\x1A\r\nPanel1=after\r\n", .expected = "after"},
    {.name = "CrLfFileOfAnySizeIsReadWhole", .content = "[FormTop]\r\n" + std::string(70000, ';') + "\r\nPanel1=x\r\n", .expected = "x"},
    {.name = "Utf8MarkIsSkipped", .content = "\xEF\xBB\xBF[FormTop]\r\nPanel1=x\r\n", .expected = "x"},
    {.name = "Utf16ToUtf8", .content = Utf16File(u"[FormTop]\r\nPanel1=\u00C9nergie\r\n"), .expected = "\xC3\x89nergie", .charset = Charset::Utf8},
    {.name = "Utf16UnconvertibleIsQuestionMark", .content = Utf16File(u"[FormTop]\r\nPanel1=\u00C9nergie\r\n"), .expected = "?nergie"},
    {.name = "Utf16PairIsOneQuestionMark", .content = Utf16File(u"[FormTop]\nPanel1=a\U0001F680b"), .expected = "a?b"},
    {.name = "Utf16PairToUtf8", .content = Utf16File(u"[FormTop]\nPanel1=a\U0001F680b"), .expected = "a\xF0\x9F\x9A\x80" "b", .charset = Charset::Utf8},
    {.name = "Utf16PairAcrossPieces", .makeContent = Utf16PairAcrossPieces, .expected = "\xF0\x9F\x9A\x80" "b", .charset = Charset::Utf8},
    {.name = "Utf16LoneSurrogate", .content = Utf16File(u"[FormTop]\nPanel1=a") + "\x00\xD8" "b\x00"s, .expected = "a?b"},
    {.name = "Utf16OddLastByteIsDropped", .content = Utf16File(u"[FormTop]\nPanel1=ab") + "c", .expected = "ab"},
    {.name = "Utf16WithoutMarkIsBytes", .content = Utf16File(u"[FormTop]\nPanel1=x").substr(2), .expected = "Default"},

    // Comments, headers and entries.
    {.name = "CommentLinesAreSkipped", .content = "[FormTop]\n;Panel1=a\n  ; Panel1=b\nPanel1=x", .expected = "x"},
    {.name = "NoTrailingComments", .content = "[FormTop]\nPanel1=b ;c", .expected = "b ;c"},
    {.name = "HashIsOrdinary", .content = "[FormTop]\n#Panel1=a\nPanel1=#x", .expected = "#x"},
    {.name = "LinesBeforeFirstHeaderAreUnread", .content = "Panel1=a\n[FormTop]\n", .expected = "Default"},
    {.name = "HeaderWithoutBracket", .content = "[FormTop\nPanel1=x", .expected = "x"},
    {.name = "TextAfterHeaderIgnored", .content = "[FormTop] ; the top bar ]\nPanel1=x", .expected = "x"},
    {.name = "EmptySectionName", .content = "[]\nPanel1=x", .section = "", .expected = "x"},
    {.name = "OnlyFirstSectionOfName", .content = "[FormTop]\nPanel2=a\n[FormLeft]\n[formtop]\nPanel1=x", .expected = "Default"},
    {.name = "FirstKeyWins", .content = "[FormTop]\npanel1=a\nPanel1=b", .expected = "a"},
    {.name = "LineWithoutEqualsIsNoKey", .content = "[FormTop]\nPanel1\nPanel1 x", .expected = "Default"},
    {.name = "ValueKeepsLaterEquals", .content = "[FormTop]\nPanel1 = a=b", .expected = "a=b"},

    // Whatever the file holds, a read ends with an answer.
    {.name = "ValueEndsAtZeroByte", .content = "[FormTop]\nPanel1=ab\0cd"s, .expected = "ab"},
    // The quotes go first: cut at the zero byte first, the value would keep its opening quote.
    {.name = "QuotedValueEndsAtZeroByte", .content = "[FormTop]\nPanel1=\"ab\0cd\""s, .expected = "ab"},
    {.name = "GarbageBeforeSection", .makeContent = GarbageBeforeSection, .expected = "x"},
    {.name = "GarbageOnly", .makeContent = Garbage, .expected = "Default"},
    {.name = "HugeFile", .makeContent = HugeFile, .expected = "at the end"},
    {.name = "OversizeFileIsMissing", .makeContent = OversizeFile, .expected = "Default"},
    {.name = "LongLineBeforeSection", .makeContent = LongLineBeforeSection, .expected = "after"},
    {.name = "DirectoryGivesDefault", .place = Place::Directory, .expected = "Default"},
    {.name = "PipeGivesDefaultWithoutWaiting", .place = Place::PipeOrDevice, .expected = "Default"},
};
// clang-format on

}  // namespace

// The span points into a table that lives as long as the program. The table is filled while static
// objects are built, so a static initializer in another file must not call this; GoogleTest asks
// for parameter values later, from its own initialization.
std::span<const ReadCase> ReadCases() { return kCases; }

// The case name is also the file name, so it must be valid as one on each system and unique within
// the folder.
std::string Prepare(const ReadCase& c, const test_support::TempFolder& folder) {
    const std::string name = std::string(c.name) + ".ini";
    const std::filesystem::path path = folder.Path() / name;
    switch (c.place) {
        // A content function, where given, wins over the content field, and its megabytes exist
        // just for this write.
        case Place::File: return folder.Write(name, c.makeContent ? c.makeContent() : c.content);
        case Place::NoFile: break;
        case Place::Directory: std::filesystem::create_directory(path); break;
        // The path comes from the helper, as on Windows it is the null device's name and not the
        // one built above.
        case Place::PipeOrDevice: return MakePipeOrDevice(path);
    }
    // Reached for a missing file, where nothing was made at this path, and for a directory.
    return path.string();
}

}  // namespace config_test
