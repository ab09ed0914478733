// The running-time evaluation: the process entry.
#include "base/Prozess.h"
#include "main/Lza_Ermitteln.h"

int main(int argc, char** argv)
{
    // Before the configuration is read: the password never lies in a
    // process that could dump it.
    Prozess_NichtAuslesbar();
    Prozess_StandardKanaeleOeffnen();
    Prozess_DateigrenzeMelden();
    return Lza_Ermitteln(argc, argv);
}
