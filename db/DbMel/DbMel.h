// The DbMel module: evaluation records, work table, markers, error rows,
// booking messages, the number table, Nrd565Map, Nrd580Pps, Nrd562Mld and the
// time-management readers. Every operation returns the status of its
// statement.
#pragma once

#include "db/DbMel/Bak.h"
#include "db/DbMel/Bnr.h"
#include "db/DbMel/Bup.h"
#include "db/DbMel/DbMelSatz.h"
#include "db/DbMel/Err.h"
#include "db/DbMel/Gaz.h"
#include "db/DbMel/Gps.h"
#include "db/DbMel/Map.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Mld.h"
#include "db/DbMel/Mlt.h"
#include "db/DbMel/Mrk.h"
#include "db/DbMel/Nza.h"
#include "db/DbMel/Pps.h"
#include "db/DbMel/Pse.h"
#include "db/DbMel/Tag.h"
#include "db/DbMel/Ztg.h"
