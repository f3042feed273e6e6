#pragma once

namespace render {

// In debug builds: the driver reports every failing GL call through its debug
// output (where the context has one), and `glCheck` stops the program at the
// first error still pending, naming `where`. Release builds check nothing.
void enableGlDebugOutput();
void glCheck(const char* where);

} // namespace render
