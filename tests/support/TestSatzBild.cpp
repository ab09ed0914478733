/*
 * Turns database records into text for comparison. Each Bild overload feeds the record's fields,
 * in order, through the F macro into a Zeilen builder, which writes one name=value line per field.
 * Character arrays go through Text_Von, while integers and doubles are printed directly.
 * TestDb_Zeilen turns a query result into one blank-joined string per row.
 */
#include "support/TestSatzBild.h"

#include <iomanip>
#include <sstream>

#include "sql/Text.h"
#include "support/TestDb.h"

namespace {

class Zeilen {
public:
    // Seventeen significant digits make distinct doubles print differently, so a comparison does
    // not hide a difference in the last bit.
    Zeilen() { o_ << std::setprecision(17); }
    // Binds only fixed-size char arrays and hands Text_Von the array itself, not a decayed
    // pointer.
    template <std::size_t N>
    Zeilen& f(const char* name, const char (&t)[N])
    {
        o_ << name << '=' << Text_Von(t) << '\n';
        return *this;
    }
    Zeilen& f(const char* name, int32_t v)
    {
        o_ << name << '=' << v << '\n';
        return *this;
    }
    Zeilen& f(const char* name, double v)
    {
        o_ << name << '=' << v << '\n';
        return *this;
    }
    std::string text() const { return o_.str(); }

private:
    std::ostringstream o_;
};

}  // namespace

// Stringizes the member name, so each line is labelled exactly as the struct field, and chains one
// more call; F(BnrKey) becomes .f("BnrKey", r.BnrKey).
#define F(feld) .f(#feld, r.feld)

std::string Bild(const BnrSatz& r)
{
    return Zeilen() F(BnrKey) F(BnrBnr) F(BnrEdt) F(BnrEsb).text();
}

std::string Bild(const MapSatz& r)
{
    return Zeilen() F(MapBnr) F(MapObj) F(MapPnr) F(MapApl) F(MapApk) F(MapApp) F(Map00E)
        F(Map00R) F(Map00A) F(Map00U) F(Map00S) F(Map006) F(Map007) F(Map008) F(Map009) F(Map010)
        F(Map011) F(Map012) F(Map013) F(Map014) F(Map015) F(Map016) F(MapMdt) F(MapMzt)
        F(MapDat) F(MapErf) F(MapSts) F(MapUbg) F(MapTnr).text();
}

std::string Bild(const PpsSatz& r)
{
    return Zeilen() F(PpsDat) F(PpsLfn) F(PpsVkz) F(PpsFcd) F(PpsPnr) F(PpsApl) F(PpsApk)
        F(PpsApp) F(PpsAwn) F(PpsMdt) F(PpsMzt) F(PpsUbg) F(PpsAug) F(PpsSts) F(PpsSto) F(PpsGum)
        F(PpsFam) F(PpsMam) F(PpsNam) F(PpsMee) F(PpsZt1) F(PpsZt2) F(PpsZt3) F(PpsZf1) F(PpsZf2)
        F(PpsZf3).text();
}

std::string Bild(const MldSatz& r)
{
    return Zeilen() F(MldPnr) F(MldMldDat) F(MldMldUhr) F(MldLfn) F(MldObj) F(MldArt) F(MldAtg)
        F(MldPbg) F(MldPen) F(MldArg) F(MldErf).text();
}

std::string Bild(const TagSatz& r)
{
    return Zeilen() F(TagPnr) F(TagTag) F(TagVon) F(TagUhr) F(TagBis) F(TagEnd) F(TagTgb)
        F(TagOne).text();
}

std::string Bild(const BupSatz& r)
{
    return Zeilen() F(BupPnr) F(BupVon) F(BupUhr) F(BupFkt) F(BupBis) F(BupEnd) F(BupFfk)
        F(BupTvo) F(BupTbi) F(BupAvo) F(BupAbi) F(BupWzv) F(BupWzb).text();
}

std::string Bild(const BakWchSatz& r)
{
    return Zeilen() F(BakDtm) F(BakJhr) F(BakMon) F(BakTag) F(BakWch) F(BakWtg) F(BakJtg)
        F(KwJahr).text();
}

std::string Bild(const ZtgSatz& r)
{
    // The fields with the Azv and Bak prefixes are printed inside the ZtgSatz text too, in this
    // order and under their own names.
    return Zeilen() F(ZtgPnr) F(ZtgVon) F(ZtgAzt) F(AzvPsm) F(AzvMav) F(AzvMab) F(AzvNov)
        F(AzvNob) F(AzvGlv) F(AzvGlb) F(AzvKev) F(AzvKeb) F(AzvSol) F(BakWch) F(BakWtg) F(BakJtg)
        F(ZtgTtp) F(ZtgAgr) F(ZtgWt1) F(ZtgWt2) F(ZtgWt3) F(ZtgTxt).text();
}

std::string Bild(const PseSatz& r)
{
    return Zeilen() F(PseNum) F(PseLfd) F(PseVon) F(PseBis) F(PseMin) F(PseMax) F(PseInt)
        F(PsePse).text();
}

std::string Bild(const GpsSatz& r)
{
    return Zeilen() F(GpsPnr) F(GpsDtm) F(GpsLfd) F(GpsVon) F(GpsBis) F(GpsMin) F(GpsMax)
        F(GpsInt) F(GpsPse).text();
}

std::string Bild(const GazSatz& r)
{
    return Zeilen() F(GazPnr) F(GazDtm) F(GazMav) F(GazMab) F(GazNov) F(GazNob) F(GazKev)
        F(GazGlv) F(GazGlb) F(GazKeb) F(GazSol).text();
}

std::vector<std::string> TestDb_Zeilen(const std::string& sql)
{
    std::vector<std::string> t;
    for (const auto& z : TestDb_Abfrage(sql)) {
        std::string s;
        // The separator is added only before later values, so values a, b, c become "a b c" with
        // no leading blank.
        for (const auto& w : z)
            s += (s.empty() ? "" : " ") + w;
        t.push_back(s);
    }
    return t;
}
