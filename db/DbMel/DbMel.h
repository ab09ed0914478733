// The DbMel module: evaluation records, work table, markers, error rows and
// booking messages. Every operation returns the status of its statement.
#pragma once

#include "db/DbMel/DbMelSatz.h"
#include "db/DbMel/Err.h"
#include "db/DbMel/Mel.h"
#include "db/DbMel/Mlt.h"
#include "db/DbMel/Mrk.h"
#include "db/DbMel/Nza.h"
