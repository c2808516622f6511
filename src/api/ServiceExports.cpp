// The exported functions that need no chart: diagnostics, help, the message filter and serial dates.
#include "api/Frame.h"
#include "core/SerialDate.h"
#include "win/Dialog.h"

using namespace qg;

void WINAPI QGDebugOutput(int messageId) {
    Guarded([&] { Diagnose(messageId); });
}

int WINAPI QGgethelpcontext(HWND window) {
    return HelpContextOf(window);
}

BOOL WINAPI QGfilterdllmsg(MSG* message) {
    return Guarded(false, [&] { return message && KeyboardInterface::PreTranslate(*message); });
}

// The library keeps nothing that waits for idle time.
int WINAPI QGprocessdllidle() {
    return 0;
}

void WINAPI QGcreateserialdate(double* serial, const DateTimeRecord* date, int mode) {
    if (serial && date) {
        *serial = CreateSerialDate(*date, mode).value_or(*serial);
    }
}

void WINAPI QGdecipherserialdate(const double* serial, DateTimeRecord* date, int mode) {
    if (serial && date) {
        DecipherSerialDate(*serial, *date, mode);
    }
}
