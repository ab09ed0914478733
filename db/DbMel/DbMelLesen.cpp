#include "db/DbMel/DbMelLesen.h"

#include <string_view>

#include "sql/Datumstext.h"

namespace {

auto& P = DbMel;

// The day a bound text names, as far as the day buffer holds it; a text that
// is no day gives `sonst`.
std::string_view tagOder(std::string_view tag, std::string_view sonst)
{
    std::string_view t = tag.substr(0, decltype(P.Dat)::breite);
    sql::Zeitpunkt z;
    return sql::Datum_TagGenau(t, z) ? t : sonst;
}

}  // namespace

void DbMel_TagBinden(sql::Eingabe& e, std::string_view tag)
{
    e.text(P.Dat, tag).text(P.Dat);
}

void DbMel_TageBinden(sql::Eingabe& e, std::string_view von, std::string_view bis)
{
    e.text(P.Dat, von).text(P.Dat, bis);
    e.text(P.Dat, tagOder(von, "00010101")).text(P.Dat, tagOder(bis, "99991231"));
    e.konstante("235959");
}
