#pragma once
// Runs a program to its end, as a user runs it from a shell, for the tests of built programs and scripts.
#include <map>
#include <string>
#include <vector>

namespace engine_tests {

struct ProgramRun {
    int exitCode = -1;  // 128 + the signal when a signal ended it; -1 when it could not start
    std::string out, err;
};

// argv[0] is the program's path. Its input is empty; its output and error output are read back through
// files in scratchDir. env sets (or, with an empty value, removes) variables of this process's environment.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& scratchDir,
                      const std::map<std::string, std::string>& env = {});

}  // namespace engine_tests
