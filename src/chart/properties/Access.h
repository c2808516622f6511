// Gets and sets properties as the exported functions do: validation, diagnostics and the change mark.
#pragma once

#include <qggraphs.h>

namespace qg {

class RBaseEnt;

inline constexpr UINT kFirstPropertyId = 2100;
inline constexpr UINT kLastPropertyId = 4199;

// The answer of QGnget and QGvget for a handle or an identifier that they do not know.
inline constexpr int kNoSuchValue = -1;

// Whether charts of a type take an identifier. It goes by blocks, so it also passes numbers that are no
// property: hosts see "refused" and "unknown" as different results.
bool AcceptsProperty(int objectType, UINT id);
// The same, with the diagnostic of a refusal.
bool ValidateProperty(int objectType, UINT id);

// The properties that QGvset takes without data, to append empty points.
bool IsAppendProperty(UINT id);

bool SetNumber(RBaseEnt& chart, UINT id, int value);
int GetNumber(RBaseEnt& chart, UINT id);

bool SetText(RBaseEnt& chart, UINT id, const char* text);
bool GetText(RBaseEnt& chart, UINT id, char* buffer);

bool SetValue(RBaseEnt& chart, UINT id, const void* data, int count);
// 0 after copying; without a destination, the size in bytes.
int GetValue(RBaseEnt& chart, UINT id, void* destination);

bool SetRange(RBaseEnt& chart, UINT id, int start, int count, const void* data, const void* fill);
bool GetRange(RBaseEnt& chart, UINT id, int start, int count, void* destination);

// Cell -1 resizes the list.
bool SetCell(RBaseEnt& chart, UINT id, int cell, const void* value);
bool GetCell(RBaseEnt& chart, UINT id, int cell, void* value);
bool SetCell(RBaseEnt& chart, UINT id, int row, int column, const void* value);
bool GetCell(RBaseEnt& chart, UINT id, int row, int column, void* value);

// Gives large data arrays their full size at once, so that a host can fill them cell by cell cheaply.
void PresizeData(RBaseEnt& chart);

// Makes every property that a host can set equal to that of `fresh`, a new chart of the same type, but for
// those that tie the chart to its host. Meant to follow the load of that chart's stream, which leaves
// only the few that no stream carries.
void ResetUnstreamedProperties(RBaseEnt& chart, RBaseEnt& fresh);

}  // namespace qg
