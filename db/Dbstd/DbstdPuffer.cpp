/*
 * Defines the Dbstd module's one buffer set, which every statement of the module binds and fetches
 * through.
 */
#include "db/Dbstd/DbstdPuffer.h"

// A single global, so a later key read's failure reads back whatever key the module's last
// statement left here.
DbstdPuffer Dbstd;
