#pragma once
// Sound files written for tests and benchmarks.
#include <string>

namespace engine_tests {

// A 16-bit mono PCM wave of a sine tone. False when the file cannot be written.
bool WriteWav(const std::string& path, double seconds, int rate = 8000, double hertz = 440);

}  // namespace engine_tests
