/*
 * Defines the single buffer set that all DbMel table operations share.
 */
#include "db/DbMel/DbMelPuffer.h"

DbMelPuffer DbMel;
