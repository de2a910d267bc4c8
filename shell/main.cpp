// Tessarix, the "Vellora" game window.

#include "shell/ProgramMain.h"
#include "shell/StartupProbe.h"

int main(int argc, char** argv) {
    return Tessarix::ProgramMain(argc, argv, Tessarix::StartupProbeFromEnvironment());
}
