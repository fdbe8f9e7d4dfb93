/*
 * Collects findings, folds repeats of the same one together and prints them ordered by file and
 * line. Add compares everything but the screen sizes, so a finding met at several sizes stays one
 * entry that gathers them. Print sorts pointers, which leaves the stored order as it was.
 */
#include "tools/check/Finding.h"

#include <algorithm>
#include <tuple>

namespace tools::check {

void Findings::Add(Finding finding) {
    for (Finding& known : findings_) {
        if (known.File == finding.File && known.Line == finding.Line &&
            known.Level == finding.Level && known.Message == finding.Message) {
            for (std::string& size : finding.Sizes)
                if (std::ranges::find(known.Sizes, size) == known.Sizes.end())
                    known.Sizes.push_back(size);
            return;
        }
    }
    findings_.push_back(std::move(finding));
}

bool Findings::HasErrors() const {
    return std::ranges::any_of(findings_,
                               [](const Finding& f) { return f.Level == Severity::Error; });
}

void Findings::Print(std::FILE* out, bool errorsOnly) const {
    std::vector<const Finding*> sorted;
    for (const Finding& finding : findings_)
        if (!errorsOnly || finding.Level == Severity::Error) sorted.push_back(&finding);
    // Stable, so that findings on one line keep the order in which they were found.
    std::ranges::stable_sort(sorted, [](const Finding* a, const Finding* b) {
        return std::tie(a->File, a->Line) < std::tie(b->File, b->Line);
    });
    for (const Finding* finding : sorted) std::fprintf(out, "%s\n", Format(*finding).c_str());
}

std::string Format(const Finding& finding) {
    std::string text = finding.File;
    if (finding.Line > 0) text += ":" + std::to_string(finding.Line);
    text += finding.Level == Severity::Error ? ": error: " : ": warning: ";
    text += finding.Message;
    if (!finding.Sizes.empty()) {
        text += " (at ";
        // Sizes A and B, added in that order, end the text with " (at A, B)".
        for (std::size_t i = 0; i < finding.Sizes.size(); ++i)
            text += (i > 0 ? ", " : "") + finding.Sizes[i];
        text += ")";
    }
    return text;
}

}  // namespace tools::check
