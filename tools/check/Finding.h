#pragma once
// What the checker found, and how it is told: one finding a line, in the form compilers use.
#include <cstdio>
#include <string>
#include <vector>

namespace tools::check {

enum class Severity { Warning, Error };

struct Finding {
    std::string File;
    int Line = 0;  // 0: the file as a whole
    Severity Level = Severity::Warning;
    std::string Message;
    std::vector<std::string> Sizes;  // the screen sizes it was found at, where that matters
};

class Findings {
public:
    void Add(Finding finding);
    bool HasErrors() const;
    // Sorted by file and line; the same finding at several screen sizes is told once. With
    // `errorsOnly`, warnings are left out.
    void Print(std::FILE* out, bool errorsOnly) const;
    const std::vector<Finding>& All() const { return findings_; }

private:
    std::vector<Finding> findings_;
};

// "FILE:LINE: error: MESSAGE", or "FILE: warning: MESSAGE" for the file as a whole.
std::string Format(const Finding& finding);

}  // namespace tools::check
