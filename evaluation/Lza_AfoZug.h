// The turn of an order operation for one evaluation.
#pragma once

#include "db/DbMel/DbMelSatz.h"

// Runs arbeit(job) while the session holds the turn of the job's order
// operation (KeyApk, KeyApp), so that no other session on the database
// evaluates the operation meanwhile; two evaluations at once would delete and
// sum each other's records. When the turn is not granted within the lock
// bound, nothing of the object is touched: the failure is logged under the
// function's name, and a rerun evaluates the object.
void Lza_AfoZug(MelSatz job, const char* funktion, void (*arbeit)(MelSatz job));
