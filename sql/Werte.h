// A compact list of database values.
//
// One class carries the inputs of a statement, the rows a cursor took when it
// opened, and the row a module fetched last. Each value is a 16-byte entry; the
// bytes of all texts live in one string, so a materialised result of many rows
// costs two allocations that grow geometrically, not one per value.
//
// A list of n columns holds its rows one after another: row r, column c is
// entry r * n + c.
//
// A fetched value that no field can take as what it is (a text in an integer
// column, say: see the backends) is kept as an entry of Art::Fehler with the
// status the fetch of its row then fails with (sql/Rahmen.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sql {

enum class Art : uint8_t { Null, Ganz, Zahl, Text, Fehler };

class Werte {
public:
    void leeren()
    {
        eintraege_.clear();
        texte_.clear();
    }

    // Room for n values and b bytes of text, so that filling the list does not
    // allocate again.
    void reservieren(std::size_t n, std::size_t b)
    {
        eintraege_.reserve(n);
        texte_.reserve(b);
    }

    void null() { eintraege_.push_back(Eintrag{Art::Null, 0, {0}}); }
    void ganz(int64_t g)
    {
        Eintrag e{Art::Ganz, 0, {0}};
        e.ganz = g;
        eintraege_.push_back(e);
    }
    void zahl(double z)
    {
        Eintrag e{Art::Zahl, 0, {0}};
        e.zahl = z;
        eintraege_.push_back(e);
    }
    void fehler(int32_t status)
    {
        Eintrag e{Art::Fehler, 0, {0}};
        e.ganz = status;
        eintraege_.push_back(e);
    }
    void text(std::string_view t)
    {
        Eintrag e{Art::Text, static_cast<uint32_t>(t.size()), {0}};
        e.versatz = texte_.size();
        texte_.append(t);
        texte_.push_back('\0');  // so that every text can be handed on as a C string
        eintraege_.push_back(e);
    }

    // Appends the n values from entry `ab` of another list.
    void anhaengen(const Werte& quelle, std::size_t ab, std::size_t n);

    std::size_t anzahl() const { return eintraege_.size(); }
    Art art(std::size_t i) const { return eintraege_[i].art; }
    bool istNull(std::size_t i) const { return eintraege_[i].art == Art::Null; }
    // The status of an entry of Art::Fehler.
    int32_t fehler(std::size_t i) const { return static_cast<int32_t>(eintraege_[i].ganz); }

    // The value as the type the caller asks for; numbers and texts convert
    // into each other as the database client converts host variables
    // (a text that is no number reads as 0, a double into an integer is cut,
    // and one beyond the 64 bits reads as the nearest of them). An entry of
    // Art::Fehler reads as NULL does.
    int64_t ganz(std::size_t i) const;
    double zahl(std::size_t i) const;
    // A number is formatted into `puffer` (at least 32 bytes) and returned from it.
    std::string_view text(std::size_t i, char* puffer) const;
    // Only for entries of Art::Text; the bytes are followed by a NUL.
    std::string_view rohtext(std::size_t i) const
    {
        const Eintrag& e = eintraege_[i];
        return std::string_view(texte_.data() + e.versatz, e.laenge);
    }

private:
    struct Eintrag {
        Art art;
        uint32_t laenge;
        union {
            int64_t ganz;
            double zahl;
            std::size_t versatz;
        };
    };
    std::vector<Eintrag> eintraege_;
    std::string texte_;
};

}  // namespace sql
