/*
 * Checks a scanned file by its lines alone, without running the console: its names against those
 * the console reads, its sections against those that must be there, and its bytes against the
 * locale's character set. The names read come in as a NameList, and the results go to Findings.
 * CheckNames carries the current section and the names seen so far from line to line, while
 * CheckBytes judges each line by itself.
 */
#include "tools/check/Checks.h"

#include <algorithm>
#include <optional>

#include "charset/Charset.h"
#include "config/IniFile.h"
#include "config/IniRules.h"
#include "tools/check/CharsetName.h"
#include "tools/check/NearestName.h"

namespace tools::check {

namespace {

using Kind = config::IniLine::Kind;

std::vector<std::string> SectionsOf(const NameList& known) {
    std::vector<std::string> names;
    for (const SectionNames& section : known) names.push_back(section.Section);
    return names;
}

// Gives an empty text when there is no near name, so callers can append the result without a test.
std::string DidYouMean(const std::optional<std::string>& nearest, bool section) {
    if (!nearest) return {};
    return section ? "; did you mean [" + *nearest + "]?" : "; did you mean " + *nearest + "?";
}

Finding At(const ScannedFile& file, const ScannedLine& line, Severity level, std::string message) {
    return {file.Display, line.Number, level, std::move(message), {}};
}

}  // namespace

// Goes through the lines in file order, because the first section of a name and the first key in
// it are the ones that count. Keys are judged only while `current` is set; those under an unknown
// or repeated section get no findings of their own.
void CheckNames(const ScannedFile& file, const NameList& known, Findings& findings) {
    // Both lists point into file.Lines, which stays unchanged during the call.
    std::vector<const ScannedLine*> sectionsSeen;
    const SectionNames* current = nullptr;  // a known section, read for the first time
    std::vector<const ScannedLine*> keysSeen;
    bool inAnySection = false;
    for (const ScannedLine& line : file.Lines) {
        if (line.What == Kind::Section) {
            inAnySection = true;
            // Cleared before the repeat test can leave the loop early; otherwise the keys of a
            // repeated section would be judged as part of the section before it.
            current = nullptr;
            keysSeen.clear();
            auto earlier = std::ranges::find_if(sectionsSeen, [&line](const ScannedLine* s) {
                return config::SameName(s->Name, line.Name);
            });
            const SectionNames* section = FindSection(known, line.Name);
            if (earlier != sectionsSeen.end()) {
                // A repeat of an unknown section adds nothing, as its first occurrence was already
                // told as never read.
                if (section)
                    findings.Add(At(file, line, Severity::Warning,
                                    "section [" + line.Name + "] repeats the one on line " +
                                        std::to_string((*earlier)->Number) +
                                        "; only the first is read, so this one is ignored"));
                continue;
            }
            sectionsSeen.push_back(&line);
            if (!section)
                findings.Add(At(file, line, Severity::Warning,
                                "section [" + line.Name + "] is never read" +
                                    DidYouMean(NearestName(line.Name, SectionsOf(known)), true)));
            // Null for an unknown section, which keeps its keys from being judged.
            current = section;
        } else if (line.What == Kind::Entry && !inAnySection) {
            findings.Add(At(file, line, Severity::Warning,
                            "key " + line.Name + " stands before any section and is never read"));
        } else if (line.What == Kind::Entry && current) {
            auto earlier = std::ranges::find_if(keysSeen, [&line](const ScannedLine* k) {
                return config::SameName(k->Name, line.Name);
            });
            if (earlier != keysSeen.end()) {
                if (HasKey(*current, line.Name))
                    findings.Add(At(file, line, Severity::Warning,
                                    "key " + line.Name + " repeats the one on line " +
                                        std::to_string((*earlier)->Number) +
                                        "; only the first is read, so this one is ignored"));
                continue;
            }
            keysSeen.push_back(&line);
            // If Panel3 is known, Panle3 is one swap away and brings the hint "did you mean
            // Panel3?". Panel13 gets no hint from a known Panel12, since only digits differ.
            if (!HasKey(*current, line.Name))
                findings.Add(At(file, line, Severity::Warning,
                                "key " + line.Name + " is never read in [" + current->Section +
                                    "]" +
                                    DidYouMean(NearestName(line.Name, current->Keys), false)));
        }
    }
}

void CheckSections(const ScannedFile& file, const NameList& known, const std::string& otherwise,
                   Findings& findings) {
    for (const SectionNames& section : known)
        if (!LineOfSection(file, section.Section))
            findings.Add({file.Display,
                          0,
                          Severity::Error,
                          "there is no section [" + section.Section + "]: " + otherwise,
                          {}});
}

void CheckBytes(const ScannedFile& file, Findings& findings) {
    const std::string charset = CharsetName();
    for (const ScannedLine& line : file.Lines) {
        // The C locale's character set is ASCII, which has no byte above 127: the console shows
        // such bytes as ISO-8859-1 characters, one a byte, which is hardly what the file means.
        if (ui::LocaleCharsetIsAscii() && std::ranges::any_of(line.Text, [](char c) {
                // Where char is signed, a byte above 127 is negative, and without the cast it
                // would never compare as greater.
                return static_cast<unsigned char>(c) > 127;
            })) {
            findings.Add(At(file, line, Severity::Warning,
                            "bytes above 127 are not in the locale's character set (" + charset +
                                ") and show as ISO-8859-1 characters, one a byte; run the "
                                "console in a locale of the file's character set, such as "
                                "LANG=C.UTF-8"));
            // One finding covers such a line; the tests below, the length included, are not run
            // for it.
            continue;
        }
        // The console draws every byte that forms no character as a replacement mark; a mark
        // written in the file itself (in UTF-8) is no fault.
        std::u32string text = ui::ToUnicode(line.Text);
        auto marks = std::ranges::count(text, U'\uFFFD');
        // Marks the file itself contains are counted so that they can be set against those in the
        // converted text. A line with one written mark and one bad byte has two marks against one
        // written, and is reported.
        std::size_t written = 0;
        for (auto at = line.Text.find("\xEF\xBF\xBD"); at != std::string::npos;
             at = line.Text.find("\xEF\xBF\xBD", at + 3))
            ++written;
        if (static_cast<std::size_t>(marks) > written)
            findings.Add(At(file, line, Severity::Warning,
                            "bytes that are not valid in the locale's character set (" + charset +
                                ") show as replacement marks; is the file in another one?"));
        else if (ui::InLocaleCharset(line.Text) != line.Text)
            findings.Add(At(file, line, Severity::Warning,
                            "bytes that are not valid in the locale's character set (" + charset +
                                ") are read as Windows-1252; is the file saved in another one?"));
        // Stands apart from the byte tests above, so one line can get a finding from each. A value
        // of exactly the limit is read whole and passes.
        if (line.What == Kind::Entry && line.Value.size() > config::kMaxValueLength)
            findings.Add(At(file, line, Severity::Warning,
                            "the value of " + line.Name + " is " +
                                std::to_string(line.Value.size()) +
                                " characters long; only its first " +
                                std::to_string(config::kMaxValueLength) + " are read"));
    }
}

}  // namespace tools::check
