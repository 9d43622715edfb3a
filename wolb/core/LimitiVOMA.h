// Limits of the plate model that the model file, the solver and the slab
// program's model arrays share. It lives with the writer of the model file
// (FileModelloVOMA), below the solver that reads it.
#pragma once

namespace wolb {

/// Longest line-load path the model file may hold.
inline constexpr int MaxNodiCaricoLinea = 30;

}  // namespace wolb
