#include "tools/check/NearestName.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tools::check {

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits that turn `a` into `b`: a letter changed, inserted, deleted, or two neighbours swapped.
std::size_t Distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t change = Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
                Folded(a[i - 2]) == Folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// Panel13 for Panel12 is another number, not a slip of the fingers worth a guess.
bool DiffersInDigitsOnly(const std::string& a, const std::string& b) {
    auto letters = [](const std::string& text) {
        std::string kept;
        for (char c : text)
            if (!std::isdigit(static_cast<unsigned char>(c))) kept += Folded(c);
        return kept;
    };
    return letters(a) == letters(b);
}

}  // namespace

std::optional<std::string> NearestName(const std::string& name,
                                       const std::vector<std::string>& known) {
    constexpr std::size_t kMostEdits = 2;
    std::optional<std::string> nearest;
    std::size_t best = kMostEdits + 1;
    for (const std::string& candidate : known) {
        std::size_t distance = Distance(name, candidate);
        // A short name two edits away is another name, not a slip.
        if (2 * distance >= std::max(name.size(), candidate.size()) ||
            DiffersInDigitsOnly(name, candidate))
            continue;
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace tools::check
