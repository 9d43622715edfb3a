// The in-memory project files of the rules tests serve the window tests too.
#include "../input/kolv_input_helpers.cpp"
