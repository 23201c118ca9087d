#pragma once
// Writing the current frame to a PNG file.
#include <string>

namespace engine {

class Runtime;

// Writes the last drawn frame, at the display's size, to path. False, with an error line, when it cannot.
bool CaptureFrame(Runtime& runtime, const std::string& path);

}  // namespace engine
