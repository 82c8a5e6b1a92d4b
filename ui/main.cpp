// Jubelio: a birthday register. No command-line options; the register is data.jub in the
// working directory.
#include "ui/register_app.h"

namespace {

jubelio::CRegisterApp theApp;

} // namespace

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
