// The running-time evaluation: the process entry.
#include "main/Lza_Ermitteln.h"

int main(int argc, char** argv)
{
    return Lza_Ermitteln(argc, argv);
}
