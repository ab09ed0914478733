/*
 * Makes uniquely named folders with mkdtemp and records their paths in one static list; at normal
 * process exit the list's destructor removes each folder and its contents.
 */
#include "support/TestOrdner.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders made so far, removed when the process that made them ends.
struct Ordner {
    pid_t besitzer = ::getpid();
    std::vector<std::string> pfade;

    ~Ordner()
    {
        // A forked child inherits this list; returning here keeps the child's exit from deleting
        // folders that its parent still uses.
        if (::getpid() != besitzer)
            return;
        for (const std::string& p : pfade) {
            std::error_code f;
            fs::remove_all(p, f);
        }
    }
};

Ordner& ordner()
{
    static Ordner o;
    return o;
}

}  // namespace

std::string TestOrdner_Anlegen(const std::string& name)
{
    std::error_code f;
    fs::path basis = fs::temp_directory_path(f);
    if (f) {
        errno = f.value();
        return "";
    }
    std::string vorlage = (basis / (name + ".XXXXXX")).string();
    if (!::mkdtemp(vorlage.data()))
        return "";
    ordner().pfade.push_back(vorlage);
    return vorlage;
}
