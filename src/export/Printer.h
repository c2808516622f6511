// The printers of the system, and the settings of one of them.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Archive.h"
#include "win/Handles.h"

namespace qg {

struct PrinterName {
    std::string device;
    std::string driver;
    std::string port;
};

// All empty when there is none.
PrinterName DefaultPrinter();
std::vector<PrinterName> InstalledPrinters();

class Printer {
public:
    // With the driver's present settings, turned as a QGPO_ `orientation` says. Nothing if it cannot be used.
    static std::optional<Printer> Open(const PrinterName& name, int orientation);

    // Lets the end user change the settings in the driver's own dialog; true after OK.
    bool RunSetup(HWND owner);

    bool IsLandscape() const;
    // Nothing when the driver has no name for its setting.
    std::optional<std::string> PaperName() const;
    std::optional<std::string> PaperSourceName() const;

    UniqueDC CreateContext() const;

private:
    using UniquePrinter = UniqueHandle<HANDLE, &::ClosePrinter>;

    Printer(PrinterName name, UniquePrinter handle) : m_name(std::move(name)), m_handle(std::move(handle)) {}

    DEVMODEA* Settings() { return reinterpret_cast<DEVMODEA*>(m_settings.data()); }
    const DEVMODEA* Settings() const { return reinterpret_cast<const DEVMODEA*>(m_settings.data()); }
    LONG ExchangeSettings(HWND owner, DWORD mode);
    int Capability(WORD capability, void* output) const;
    std::optional<std::string> NameOf(int number, WORD numbers, WORD names, std::size_t nameLength) const;

    PrinterName m_name;
    UniquePrinter m_handle;
    Bytes m_settings;  // a DEVMODE and the driver's own data
};

}  // namespace qg
