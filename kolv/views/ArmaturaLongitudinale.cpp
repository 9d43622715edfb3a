#include "kolv/views/ArmaturaLongitudinale.h"

namespace kolv {

void DisegnaArmaturaLongitudinale(suite::GrafA&, ContestoVisteInput&) {}

}  // namespace kolv
