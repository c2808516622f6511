// Strings, cursors, bitmaps and dialog templates, and the user's international settings.
#pragma once

#include <windows.h>

#include <string>

#include "core/Intl.h"
#include "win/Handles.h"

namespace qg {

// The module that this code is linked into.
HINSTANCE LibraryInstance();

// Makes a module the first place to look for resources; what it lacks still comes from the library. It is
// loaded as data, so none of its code runs. False if there is no such module.
bool LoadResourceModule(const char* fileName);
void FreeResourceModule();

// Each gives an empty or null result for an unknown identifier.
std::string ResourceString(int id);
HCURSOR ResourceCursor(int id);  // shared: never destroyed
HICON ResourceIcon(int id);      // shared: never destroyed
UniqueBitmap ResourceBitmap(int id);
UniqueBitmap ResourceBitmap(const char* name);

// What a dialog template says of the dialog as a whole.
struct DialogOutline {
    std::wstring caption;
    Size size;  // dialog units
};
DialogOutline ResourceDialogOutline(int id);

// The module in which to find a resource, for calls that load it themselves.
HINSTANCE ModuleWithResource(const char* type, const char* name);

IntlSettings ReadIntlSettings();

}  // namespace qg
