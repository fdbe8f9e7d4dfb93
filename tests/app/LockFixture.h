#pragma once
// A configuration folder of its own for each test of the single-instance lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/InstanceLock.h"
#include "tests/support/TempFolder.h"

namespace test_support {

using app::LockKeys;

class Lock : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp.Path() / "ini");
        real = std::filesystem::canonical(temp.Path() / "ini").string();
    }

    LockKeys Keys(const std::string& folder, int monitor = 0) const {
        // A server of its own for each test run, so that runs side by side do not meet.
        return {"server of " + temp.Path().filename().string(), ":0",
                (temp.Path() / folder).string(), monitor};
    }

    test_support::TempFolder temp;
    std::string real;
};

}  // namespace test_support
