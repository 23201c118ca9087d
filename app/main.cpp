#include "engine/runtime/Runtime.h"
int main() { engine::FakeClock c; engine::Runtime rt(c); rt.Frame(); return 0; }
