#pragma once
// The known name that an unknown one was most likely meant to be.
#include <optional>
#include <string>
#include <vector>

namespace tools::check {

// The nearest of `known` to `name`, letters compared without regard to case, when it is near
// enough to be a typing slip: one or two letters wrong, missing, extra or swapped. Names that
// differ in their digits alone get no guess.
std::optional<std::string> NearestName(const std::string& name,
                                       const std::vector<std::string>& known);

}  // namespace tools::check
