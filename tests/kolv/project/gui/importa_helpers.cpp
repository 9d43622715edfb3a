// The beam project fixtures, shared with the plain tests of the project core.
#include "tests/kolv/project/kolv_project_helpers.cpp"
