// The Dbstd module: master data, shift models, calendars and evaluation
// parameters. Every operation returns the status of its statement.
#pragma once

#include "db/Dbstd/Aem.h"
#include "db/Dbstd/Apg.h"
#include "db/Dbstd/Apk.h"
#include "db/Dbstd/Apl.h"
#include "db/Dbstd/App.h"
#include "db/Dbstd/Asw.h"
#include "db/Dbstd/Bak.h"
#include "db/Dbstd/Bsv.h"
#include "db/Dbstd/DbstdSatz.h"
#include "db/Dbstd/Fzu.h"
#include "db/Dbstd/Ksg.h"
#include "db/Dbstd/Nzp.h"
#include "db/Dbstd/Pnr.h"
#include "db/Dbstd/Prv.h"
#include "db/Dbstd/Ubg.h"
#include "db/Dbstd/Vrg.h"
#include "db/Dbstd/Ztg.h"
