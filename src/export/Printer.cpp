// Talks to the print spooler.
#include "export/Printer.h"

#include <qggraphs.h>

#include <array>

#include "core/Text.h"

namespace qg {
namespace {

// Finds the printers that Windows knows and opens one together with its settings. DefaultPrinter
// and InstalledPrinters supply names, and Printer::Open turns a name into a handle and a settings
// buffer filled by the driver. RunSetup edits that buffer in place. The paper and orientation
// queries and CreateContext all read it, so a choice made in the setup dialog reaches both the
// display and the printed page.
constexpr std::size_t kMaxProfileLine = 1024;
// Drivers return names in fields of fixed width, and a name that fills its field has no
// terminator. NameOf therefore steps and cuts by these lengths.
constexpr std::size_t kPaperNameLength = 64;
constexpr std::size_t kBinNameLength = 24;
// Some drivers write a little more than they announce.
constexpr std::size_t kSettingsSlack = 100;

// A std::string must not be built from a null pointer, and the spooler may leave a name null.
std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

PrinterName DefaultPrinter() {
    std::array<char, kMaxProfileLine> buffer{};
    GetProfileStringA("windows", "device", "", buffer.data(), kMaxProfileLine);

    // The line is "device,driver,port". The device is before the first comma and the port after the last, so
    // a line of two fields names no driver.
    const std::string_view line = FieldText(buffer);
    const std::size_t first = line.find(',');
    // No comma means no usable default printer. The empty name that results is refused by
    // Printer::Open.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = line.rfind(',');
    // In "Laser,winspool,LPT1:" the commas are at 5 and 14, so the driver is the 8 characters from
    // 6. In "Laser,LPT1:" both searches find the comma at 5, and the driver stays empty.
    const std::string_view driver =
        first < last ? line.substr(first + 1, last - first - 1) : std::string_view();
    return {std::string(line.substr(0, first)), std::string(driver), std::string(line.substr(last + 1))};
}

std::vector<PrinterName> InstalledPrinters() {
    constexpr DWORD kWhich = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    constexpr DWORD kInfoLevel = 2;
    DWORD size = 0;
    DWORD count = 0;
    // Asks only for the size and is expected to fail, so its result is ignored. A size of 0 leaves
    // the buffer empty and ends the listing below.
    EnumPrintersA(kWhich, nullptr, kInfoLevel, nullptr, 0, &size, &count);
    Bytes buffer(size);
    if (buffer.empty() || !EnumPrintersA(kWhich, nullptr, kInfoLevel, buffer.data(), size, &size, &count)) {
        return {};
    }
    std::vector<PrinterName> printers;
    for (const PRINTER_INFO_2A& info :
         std::span(reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data()), count)) {
        // The names in the records point into buffer, so they are copied into strings before it
        // goes.
        printers.push_back(
            {TextOrEmpty(info.pPrinterName), TextOrEmpty(info.pDriverName), TextOrEmpty(info.pPortName)});
    }
    return printers;
}

std::optional<Printer> Printer::Open(const PrinterName& name, int orientation) {
    HANDLE handle = nullptr;
    // An empty name would open the print server.
    if (name.device.empty() || !OpenPrinterA(const_cast<char*>(name.device.c_str()), &handle, nullptr)) {
        return std::nullopt;
    }
    // From here on the handle has an owner, so the early returns below need no cleanup of their
    // own.
    Printer printer(name, UniquePrinter(handle));
    // With a mode of 0 the driver returns the number of bytes that its settings need, private part
    // included.
    const LONG size = printer.ExchangeSettings(nullptr, 0);
    if (size <= 0) {
        return std::nullopt;
    }
    // At least a whole DEVMODEA, so that its fields can be accessed even if the driver announces
    // less.
    printer.m_settings.resize(std::max<std::size_t>(size + kSettingsSlack, sizeof(DEVMODEA)));
    if (printer.ExchangeSettings(nullptr, DM_OUT_BUFFER) < 0) {
        return std::nullopt;
    }
    // Comes after the driver has filled the buffer, which would otherwise overwrite it.
    // QGPO_PRINTER keeps the driver's own orientation.
    if (orientation != QGPO_PRINTER) {
        printer.Settings()->dmOrientation =
            orientation == QGPO_PORTRAIT ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    }
    return printer;
}

LONG Printer::ExchangeSettings(HWND owner, DWORD mode) {
    // The same buffer serves as input and output, and each pointer is passed only if the mode asks
    // for it. The size query in Open runs while the buffer is still empty and passes neither.
    return DocumentPropertiesA(owner, m_handle.Get(), m_name.device.data(),
                               mode & DM_OUT_BUFFER ? Settings() : nullptr,
                               mode & DM_IN_BUFFER ? Settings() : nullptr, mode);
}

bool Printer::RunSetup(HWND owner) {
    // Cancelling gives IDCANCEL and so false, which tells the dialog that there is nothing new to
    // show.
    return ExchangeSettings(owner, DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER) == IDOK;
}

int Printer::Capability(WORD capability, void* output) const {
    return DeviceCapabilitiesA(m_name.device.c_str(), m_name.port.c_str(), capability,
                               static_cast<char*>(output), Settings());
}

bool Printer::IsLandscape() const {
    // A driver that answers 0 has no landscape orientation, so dmOrientation is not consulted.
    return Capability(DC_ORIENTATION, nullptr) != 0 && Settings()->dmOrientation != DMORIENT_PORTRAIT;
}

// Looks a number up in one list of the driver, and gives the entry at that place in another.
std::optional<std::string> Printer::NameOf(int number, WORD numbers, WORD names,
                                           std::size_t nameLength) const {
    // The first calls ask for the counts alone. A failure is reported as -1, which is raised to 0
    // here because it would otherwise become an enormous vector size.
    std::vector<WORD> numberList(std::max(Capability(numbers, nullptr), 0));
    std::vector<char> nameList(std::max(Capability(names, nullptr), 0) * nameLength);
    if (numberList.empty() || nameList.empty()) {
        return std::nullopt;
    }
    Capability(numbers, numberList.data());
    Capability(names, nameList.data());
    const std::size_t place = std::ranges::find(numberList, static_cast<WORD>(number)) - numberList.begin();
    // A number that is not listed gives a place equal to the list's size. The second test is for a
    // driver whose list of names is shorter than its list of numbers.
    if (place >= numberList.size() || place >= nameList.size() / nameLength) {
        return std::nullopt;
    }
    // With fields of 64 characters, place 2 is read from characters 128 to 191.
    return std::string(FieldText(std::span(nameList).subspan(place * nameLength, nameLength)));
}

std::optional<std::string> Printer::PaperName() const {
    return NameOf(Settings()->dmPaperSize, DC_PAPERS, DC_PAPERNAMES, kPaperNameLength);
}

std::optional<std::string> Printer::PaperSourceName() const {
    return NameOf(Settings()->dmDefaultSource, DC_BINS, DC_BINNAMES, kBinNameLength);
}

UniqueDC Printer::CreateContext() const {
    // The spooler finds the driver of a device that was named without one.
    const char* driver = m_name.driver.empty() ? nullptr : m_name.driver.c_str();
    return UniqueDC(CreateDCA(driver, m_name.device.c_str(), m_name.port.c_str(), Settings()));
}

}  // namespace qg
