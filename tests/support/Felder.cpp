/*
 * Renders a record as one "name=value" line per listed field, reading each field at its recorded
 * offset straight from the record's bytes, so padding never enters the text. It also defines the
 * field lists of the three personnel records that the Bild overloads in the header pass to
 * Felder_Bild. The order of a list is the order of the lines.
 */
#include "support/Felder.h"

#include <cstdint>
#include <cstring>

std::string Felder_Bild(const void* satz, const std::vector<Feld>& felder)
{
    const char* b = static_cast<const char*>(satz);
    std::string bild;
    for (const Feld& f : felder) {
        bild += f.name;
        bild += '=';
        if (f.text) {
            // strnlen stops at the field's width, so a text that fills its whole width without a
            // terminator is still read within the field.
            std::size_t n = ::strnlen(b + f.ab, f.breite);
            bild.append(b + f.ab, n);
            // Only bytes after the terminator are checked. Width 5 holding "AB\0\0X" renders
            // "AB~", while "AB\0\0\0" renders "AB". When n equals the width the loop does not run.
            for (std::size_t i = n; i < f.breite; ++i) {
                if (b[f.ab + i] != '\0') {
                    bild += '~';
                    break;
                }
            }
        } else {
            int32_t v;
            // memcpy reads the four bytes whatever the field's alignment is inside the record.
            std::memcpy(&v, b + f.ab, sizeof v);
            bild += std::to_string(v);
        }
        bild += '\n';
    }
    return bild;
}

const std::vector<Feld> kPrvFelder = {
    LZA_FELD(PrvSatz, PrvPnr), LZA_FELD(PrvSatz, PrvGvo), LZA_FELD(PrvSatz, PrvGbi),
    LZA_FELD(PrvSatz, PrvBer), LZA_FELD(PrvSatz, PrvKst), LZA_FELD(PrvSatz, PrvFbe),
    LZA_FELD(PrvSatz, PrvMmb), LZA_FELD(PrvSatz, PrvZf1), LZA_FELD(PrvSatz, PrvZf2),
    LZA_FELD(PrvSatz, PrvZf3), LZA_FELD(PrvSatz, PrvDna), LZA_FELD(PrvSatz, PrvDwn),
    LZA_FELD(PrvSatz, PrvAwa), LZA_FELD(PrvSatz, PrvAwn), LZA_FELD(PrvSatz, PrvAnw),
    LZA_FELD(PrvSatz, PrvAvn), LZA_FELD(PrvSatz, PrvAbi), LZA_FELD(PrvSatz, PrvApl),
    LZA_FELD(PrvSatz, PrvApp), LZA_FELD(PrvSatz, PrvSta), LZA_FELD(PrvSatz, PrvDat),
    LZA_FELD(PrvSatz, PrvErf), LZA_FELD(PrvSatz, PrvPzm), LZA_FELD(PrvSatz, PrvNam),
    LZA_FELD(PrvSatz, PrvStr), LZA_FELD(PrvSatz, PrvOrt),
};

const std::vector<Feld> kKsgFelder = {
    LZA_FELD(KsgSatz, KsgApg), LZA_FELD(KsgSatz, KsgGvo), LZA_FELD(KsgSatz, KsgGbi),
    LZA_FELD(KsgSatz, KsgFbe), LZA_FELD(KsgSatz, KsgKst), LZA_FELD(KsgSatz, KsgZf1),
    LZA_FELD(KsgSatz, KsgZf2), LZA_FELD(KsgSatz, KsgZf3), LZA_FELD(KsgSatz, KsgSta),
    LZA_FELD(KsgSatz, KsgDat), LZA_FELD(KsgSatz, KsgErf),
};

const std::vector<Feld> kFzuFelder = {
    LZA_FELD(FzuSatz, FzuFcd), LZA_FELD(FzuSatz, FzuMld), LZA_FELD(FzuSatz, FzuBez),
    LZA_FELD(FzuSatz, FzuTxt), LZA_FELD(FzuSatz, FzuArt), LZA_FELD(FzuSatz, FzuObj),
    LZA_FELD(FzuSatz, FzuUpl), LZA_FELD(FzuSatz, FzuGen), LZA_FELD(FzuSatz, FzuZf1),
    LZA_FELD(FzuSatz, FzuZf2), LZA_FELD(FzuSatz, FzuZf3), LZA_FELD(FzuSatz, FzuSta),
    LZA_FELD(FzuSatz, FzuDat), LZA_FELD(FzuSatz, FzuErf),
};
