// What the end user chose in the export dialog: its limits, its units, and the exporter that it selects.
#pragma once

#include <optional>
#include <string>

namespace qg {

class RBaseEnt;

// A code that names none of its constants stands for a group in which nothing is checked.
struct ExportChoice {
    int format = 0;       // QGEF_
    int destination = 0;  // QGED_
    int unit = 0;         // QGEU_
    float width = 0;      // in that unit
    float height = 0;
    std::string fileName;

    bool IsRaster() const;
};

// How many of a QGEU_ unit make an inch; nothing for one that is no length.
std::optional<float> UnitsPerInch(int unit);

// The string that names a QGEU_ unit.
int UnitNameId(int unit);

// The string that says what is wrong with the size, if anything is.
std::optional<int> SizeComplaint(const ExportChoice& choice);

// Takes a choice without a complaint. The exporters report their own failures.
void RunExport(RBaseEnt& chart, const ExportChoice& choice);

}  // namespace qg
