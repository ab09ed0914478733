// The row of Nrd590Nza as every read of the table selects it (56 items: the
// insert's column list without NzaDat, with NzaDtm and NzaEdt each split into
// date and time), shared by the single-row reads and the cursors.
#pragma once

#define NZA_ZEILE                                                                         \
    "NzaSa, NzaApl, NzaApk, NzaApp, NzaPnr, to_char(NzaDtm, 'yyyymmdd'), "                \
    "to_char(NzaDtm, 'HH24MISS'), NzaBeg, NzaBbn, NzaBln, NzaBmk, "                       \
    "to_char(NzaEdt, 'yyyymmdd'), to_char(NzaEdt, 'HH24MISS'), NzaEnd, NzaEbn, NzaEln, "  \
    "NzaEmk, NzaUbg, NzaRau, NzaVar, Nza00A, Nza00U, Nza00S, NzaEmo, NzaWtg, NzaJtg, "    \
    "NzaTtp, NzaJwo, NzaWoc, NzaPzm, NzaMaz, NzaNzr, NzaBzr, NzaUzr, NzaPzr, NzaRbz, "    \
    "NzaNza, NzaBzA, NzaUza, NzaPza, NzaAbz, NzaNzu, NzaBzu, NzaPzu, NzaUbz, NzaSol, "    \
    "NzaIst, NzaPau, NzaRf1, NzaRf2, NzaRf3, NzaFnr, NzaErf, NzaGum, NzaAum, NzaTnr"
